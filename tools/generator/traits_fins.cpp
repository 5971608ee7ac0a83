// Each fine stroke is a polyline through the panel-sized stroke's pixels, in their order: a
// pixel whose centre lies within reach of the course stands for the course's nearest point,
// the others (where the stroke was pushed into its layers, carried to its confluence or cut
// at the coast) for their own centre. Rasterised at device resolution, the polyline keeps the
// course's curves that the panel pixels round off, and cannot leave the panel-sized stroke.
#include "traits_fins.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hydrelle::outils {

namespace {

// How far (in panel pixels, either axis) a stroke pixel's centre may lie from the course for
// the course to stand in for it. Below half a pixel the course would be followed only where
// the pixels already match it; much above, a fine stroke could reach two pixels away.
constexpr double PorteeCours = 0.75;

// Course segments searched around the last match: the course is followed in its order, so a
// meander passing close by later does not capture a pixel.
constexpr std::size_t ReculMax = 3, AvanceMax = 80;

PointF plusProche(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return {a.x + t * dx, a.y + t * dy};
}

double distance2(PointF a, PointF b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

std::vector<PointF> polyligne(const TraitRiviere& trait) {
    const auto& cours = trait.corrige;
    std::vector<PointF> sortie;
    std::size_t dernier = 0;
    bool trouve = false;
    for (const Point c : trait.chemin) {
        const PointF centre{double(c.x), double(c.y)};
        const std::size_t debut = trouve ? (dernier > ReculMax ? dernier - ReculMax : 0) : 0;
        const std::size_t fin = trouve ? std::min(cours.size(), dernier + AvanceMax) : cours.size();
        double meilleur = 1e18;
        PointF q = centre;
        std::size_t segment = dernier;
        for (std::size_t k = debut; k + 1 < fin; ++k) {
            const PointF r = plusProche(centre, cours[k], cours[k + 1]);
            const double d = distance2(centre, r);
            if (d < meilleur) meilleur = d, q = r, segment = k;
        }
        if (std::abs(q.x - centre.x) <= PorteeCours && std::abs(q.y - centre.y) <= PorteeCours) {
            sortie.push_back(q);
            dernier = segment;
            trouve = true;
        } else {
            sortie.push_back(centre);
        }
    }
    return sortie;
}

Point versPanneau(Point p, int echelle) {
    const auto bas = [echelle](int v) { return v >= 0 ? v / echelle : -((-v + echelle - 1) / echelle); };
    return {bas(p.x), bas(p.y)};
}

// True when every pixel of `fins` lies within one panel pixel of a pixel of `panneau` and
// every pixel of `panneau` has one of `fins` within one panel pixel.
bool proches(const std::vector<Point>& fins, const std::vector<Point>& panneau, int echelle) {
    Grille<std::uint8_t> marque(LargeurCarte, HauteurCarte, 0), atteint(LargeurCarte, HauteurCarte, 0);
    for (const Point p : panneau) marque[p] = 1;
    for (const Point f : fins) {
        const Point p = versPanneau(f, echelle);
        bool ok = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Point q{p.x + dx, p.y + dy};
                if (!marque.dedans(q)) continue;
                atteint[q] = 1;
                ok = ok || marque[q];
            }
        if (!ok) return false;
    }
    return std::all_of(panneau.begin(), panneau.end(), [&](Point p) { return atteint[p] != 0; });
}

}  // namespace

std::array<TraitFin, NbRivieresCatalogue> tracerTraitsFins(Fond& fond, const std::array<TraitRiviere, NbRivieresCatalogue>& traits) {
    const int s = fond.echelle;
    std::array<TraitFin, NbRivieresCatalogue> fins;
    Grille<int> occupe(fond.terrain.largeur, fond.terrain.hauteur, 0);
    std::size_t rhone = traits.size();
    for (std::size_t i = 0; i < traits.size(); ++i) {
        const TraitRiviere& trait = traits[i];
        if (!trait.lac.empty()) rhone = i;
        std::vector<PointF> ligne;
        for (const PointF p : polyligne(trait)) ligne.push_back(versEchelle(p, s));
        const Rect z = trait.zone;
        std::vector<Point> chemin;
        for (const Point p : amincir(pixelsLigne(ligne)))
            chemin.push_back({std::clamp(p.x, z.left * s, (z.left + z.width) * s - 1),
                              std::clamp(p.y, z.top * s, (z.top + z.height) * s - 1)});
        chemin = amincir(chemin);
        const std::string nom(catalogue()[i].radical);
        if (!proches(chemin, trait.chemin, s)) throw std::runtime_error("the fine stroke of " + nom + " strays from its stroke");
        for (const Point p : chemin) occupe[p] = static_cast<int>(i) + 1;
        fins[i].chemin = std::move(chemin);
    }
    for (std::size_t i = 0; i < traits.size(); ++i) {
        for (const Point p : fins[i].chemin) {
            Terrain& t = fond.terrain[p];
            const bool leman = i == rhone && (t == Terrain::Lac || t == Terrain::Rive);
            if (!leman) t = Terrain::Riviere;
        }
    }
    if (rhone < traits.size()) {
        for (const Point p : fond.leman)
            if (occupe[p] == 0) fins[rhone].lac.push_back(p);
        std::vector<Point> tout = fins[rhone].chemin, panneau = traits[rhone].chemin;
        tout.insert(tout.end(), fins[rhone].lac.begin(), fins[rhone].lac.end());
        panneau.insert(panneau.end(), traits[rhone].lac.begin(), traits[rhone].lac.end());
        if (!proches(tout, panneau, s)) throw std::runtime_error("Lake Geneva's fine pixels stray from its pixels");
    }
    return fins;
}

}  // namespace hydrelle::outils
