// River strokes. Main stems are drawn first; a tributary ends just before the first pixel
// that its receiving river already holds, so strokes touch at confluences but never share
// a pixel, and a river is only ever shortened at its downstream end (or trimmed at its
// source where the course leaves the layers the window gives it).
#include "traits_rivieres.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "tailles_images.h"

namespace hydrelle::outils {

namespace {

// Receiving rivers before their tributaries.
constexpr std::string_view OrdreDeTrace[] = {
    "Rhin", "Meuse", "Moselle", "Loire", "Seine", "Rhone", "Garonne", "Dordogne", "Saone", "Allier",
    "Vienne", "Maine", "Cher", "Indre", "Marne", "Oise", "Yonne", "Eure", "Isere", "Durance",
    "Lot", "Tarn", "Aisne", "Doubs", "Creuse", "Sarthe", "Mayenne", "Loir", "Meurthe", "Isle",
    "Ariege", "Baise", "Adour", "GaveDePau", "Somme", "Vilaine", "Aude"};

// Local nudges of the courses, in pixels, fading with distance (Gaussian, RayonCorrection).
// The layers the window gives each river fix where its stroke may lie; at these confluences
// they stop a tributary a few pixels short of where the projection puts its receiving river,
// or the river itself strays out of its layer.
struct Correction {
    LonLat lieu;
    PointF decalage;
};
constexpr Correction Corrections[] = {
    {{0.60, 47.00}, {4, 0}},    // Port-de-Piles: Creuse into Vienne
    {{-0.56, 47.50}, {4, 0}},   // Angers: Loir into Sarthe, Sarthe and Mayenne into Maine
    {{2.41, 48.82}, {3, 0}},    // Charenton: Marne into Seine
    {{1.08, 49.30}, {0, 4}},    // Pont-de-l'Arche: Eure into Seine
    {{-0.55, 45.03}, {2, 0}},   // Bec d'Ambes: Dordogne and Garonne
    {{8.46, 49.49}, {-5, 0}},   // Mannheim: the Rhine's bend east of its layer
};
constexpr double RayonCorrection = 12;

PointF corriger(PointF p, const ProjectionCarte& projection) {
    PointF q = p;
    for (const Correction& c : Corrections) {
        const PointF centre = projection.pixel(c.lieu);
        const double d2 = (p.x - centre.x) * (p.x - centre.x) + (p.y - centre.y) * (p.y - centre.y);
        const double poids = std::exp(-d2 / (RayonCorrection * RayonCorrection));
        q.x += poids * c.decalage.x;
        q.y += poids * c.decalage.y;
    }
    return q;
}

// Rivers that end at the sea or beyond the map's edge; every other one ends on its receiving river.
constexpr std::string_view SansConfluent[] = {"Adour", "Aude", "Garonne", "Loire", "Meuse", "Rhin", "Rhone", "Seine", "Somme", "Vilaine"};

// A tributary whose course stops short of its receiving river is carried on to it, up to this far.
constexpr int EcartMaximalConfluent = 4;

// Extends the path in a straight line to the nearest pixel of another river, stopping beside it.
void raccorder(std::vector<Point>& chemin, const Grille<int>& occupe, TraitRiviere& trait) {
    const Rect zone = trait.zone;
    const Point fin = chemin.back();
    Point cible{};
    int meilleur = EcartMaximalConfluent + 1;
    for (int dy = -EcartMaximalConfluent; dy <= EcartMaximalConfluent; ++dy)
        for (int dx = -EcartMaximalConfluent; dx <= EcartMaximalConfluent; ++dx) {
            const Point p{fin.x + dx, fin.y + dy};
            if (occupe.dedans(p) && occupe[p] != 0 && dx * dx + dy * dy < meilleur * meilleur) {
                meilleur = static_cast<int>(std::ceil(std::hypot(dx, dy)));
                cible = p;
            }
        }
    if (meilleur > EcartMaximalConfluent) {
        trait.ecartConfluent = -1;
        return;
    }
    const std::size_t avant = chemin.size();
    for (const Point p : pixelsLigne({{double(fin.x), double(fin.y)}, {double(cible.x), double(cible.y)}})) {
        if (occupe[p] != 0 || !zone.contient(p)) break;
        if (!(p == fin)) chemin.push_back(p);
    }
    chemin = amincir(chemin);
    trait.ecartConfluent = static_cast<int>(chemin.size()) - static_cast<int>(avant);
    // Still apart (the layers stop it): say how far.
    if (ecart(chemin.back(), cible) > 1) trait.ecartConfluent = -ecart(chemin.back(), cible);
}

int indiceDe(std::string_view radical) {
    for (const Riviere& r : catalogue())
        if (r.radical == radical) return r.index;
    throw std::runtime_error("unknown river " + std::string(radical));
}

Rect intersection(Rect a, Rect b) {
    const int l = std::max(a.left, b.left), t = std::max(a.top, b.top);
    const int r = std::min(a.left + a.width, b.left + b.width), bo = std::min(a.top + a.height, b.top + b.height);
    return {l, t, std::max(0, r - l), std::max(0, bo - t)};
}

// How far outside its layers the end of a course may lie and still be pushed in, not cut.
constexpr int MargePoussee = 3;

// The path from its first to its last pixel near `zone`: the ends beyond are cut, and
// whatever strays out in between is pushed back onto the zone's edge.
std::vector<Point> ajuster(const std::vector<Point>& chemin, Rect zone, TraitRiviere& trait) {
    const Rect proche{zone.left - MargePoussee, zone.top - MargePoussee, zone.width + 2 * MargePoussee,
                      zone.height + 2 * MargePoussee};
    std::size_t debut = 0, fin = chemin.size();
    while (debut < fin && !proche.contient(chemin[debut])) ++debut;
    while (fin > debut && !proche.contient(chemin[fin - 1])) --fin;
    trait.coupesSource = static_cast<int>(debut);
    trait.coupesEmbouchure = static_cast<int>(chemin.size() - fin);
    std::vector<Point> sortie;
    for (std::size_t i = debut; i < fin; ++i) {
        const Point p = chemin[i];
        const Point q{std::clamp(p.x, zone.left, zone.left + zone.width - 1),
                      std::clamp(p.y, zone.top, zone.top + zone.height - 1)};
        if (!(p == q)) {
            ++trait.pousses;
            trait.poussee = std::max(trait.poussee, ecart(p, q));
        }
        sortie.push_back(q);
    }
    return amincir(sortie);
}

}  // namespace

std::array<std::vector<Trace>, NbRivieresCatalogue> coursParRiviere(const std::vector<Trace>& traces) {
    std::array<std::vector<Trace>, NbRivieresCatalogue> cours;
    for (const Trace& t : traces) {
        const std::string radical = t.entete.substr(0, t.entete.find(' '));
        cours[static_cast<std::size_t>(indiceDe(radical) - 1)].push_back(t);
    }
    for (std::size_t i = 0; i < cours.size(); ++i)
        if (cours[i].empty()) throw std::runtime_error("no course for " + std::string(catalogue()[i].radical));
    return cours;
}

std::array<TraitRiviere, NbRivieresCatalogue> tracerRivieres(
    Fond& fond, const std::array<std::vector<Trace>, NbRivieresCatalogue>& cours, const ProjectionCarte& projection) {
    std::array<TraitRiviere, NbRivieresCatalogue> traits;
    Grille<int> occupe(LargeurCarte, HauteurCarte, 0);
    auto& terrain = fond.terrain;
    const Rect interieurCadre{EpaisseurCadre, EpaisseurCadre, LargeurCarte - 2 * EpaisseurCadre,
                              HauteurCarte - 2 * EpaisseurCadre};
    const int rhone = indiceDe("Rhone");

    int rang = 0;
    for (const std::string_view radical : OrdreDeTrace) {
        const int index = indiceDe(radical);
        const auto i = static_cast<std::size_t>(index - 1);
        const Riviere& riviere = catalogue()[i];
        TraitRiviere& trait = traits[i];
        trait.rang = rang++;
        trait.zone = intersection(zoneTrait(riviere, TaillesImages[i].taille), interieurCadre);

        std::vector<PointF>& corrige = trait.corrige;
        for (const Trace& morceau : cours[i])
            for (const LonLat p : morceau.points) {
                trait.cours.push_back(projection.pixel(p));
                corrige.push_back(corriger(trait.cours.back(), projection));
            }
        auto chemin = ajuster(amincir(pixelsLigne(corrige)), trait.zone, trait);

        // The mouth: stop before the coast's black line or the open sea.
        std::size_t fin = 0;
        while (fin < chemin.size()) {
            const Terrain t = terrain[chemin[fin]];
            if (t == Terrain::Mer || t == Terrain::Cote || t == Terrain::Cadre) break;
            ++fin;
        }
        trait.coupesEmbouchure += static_cast<int>(chemin.size() - fin);
        chemin.resize(fin);

        // The confluence: stop before the receiving river.
        fin = 0;
        while (fin < chemin.size() && occupe[chemin[fin]] == 0) ++fin;
        trait.coupesConfluent = static_cast<int>(chemin.size() - fin);
        chemin.resize(fin);

        if (std::find(std::begin(SansConfluent), std::end(SansConfluent), radical) == std::end(SansConfluent) &&
            trait.coupesConfluent == 0 && !chemin.empty())
            raccorder(chemin, occupe, trait);

        if (chemin.size() < 2 || !estAmincie(chemin))
            throw std::runtime_error("the stroke of " + std::string(radical) + " is not a thin line");
        for (const Point p : chemin) {
            occupe[p] = index;
            Terrain& t = terrain[p];
            // The Rhone keeps Lake Geneva and its shore as they are; its overlays fill the lake.
            const bool leman = index == rhone && (t == Terrain::Lac || t == Terrain::Rive);
            if (!leman) t = Terrain::Riviere;
        }
        if (index == rhone) {
            for (const Point p : fond.leman) {
                if (occupe[p] != 0 && occupe[p] != rhone)
                    throw std::runtime_error("a river runs into Lake Geneva");
                if (occupe[p] == 0) trait.lac.push_back(p);
                occupe[p] = rhone;
            }
        }
        trait.chemin = std::move(chemin);
        for (const Point p : trait.chemin)
            if (!trait.zone.contient(p)) throw std::runtime_error("the stroke of " + std::string(radical) + " leaves its layers");
        for (const Point p : trait.lac)
            if (!trait.zone.contient(p)) throw std::runtime_error("Lake Geneva leaves the Rhone's layers");
    }
    return traits;
}

}  // namespace hydrelle::outils
