// Builds the background in layers: coast lines, the sea flooded from known sea points,
// lakes, borders, then each stretch of land coloured after the country most of it lies in.
#include "fond_carte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace hydrelle::outils {

namespace {

// Corsica lies east of the map's edge: it is drawn in an inset, at the map's scale.
constexpr Rect EncartCorse{516, 484, 64, 118};
bool estCorse(const Trace& t) {
    return std::all_of(t.points.begin(), t.points.end(),
                       [](LonLat p) { return p.lon > 8.3 && p.lon < 9.8 && p.lat > 41.3 && p.lat < 43.1; });
}

// Points well out at sea: the Atlantic, the Channel, the North Sea, the Mediterranean.
constexpr LonLat GrainesMer[] = {{-4.0, 46.5}, {-1.5, 50.2}, {2.3, 51.15}, {5.0, 42.6}, {7.5, 42.8}};

// Lakes smaller than this many pixels would be a blot of black.
constexpr double AireMinimaleLac = 15.0;
constexpr LonLat CentreLeman{6.55, 46.45};

std::vector<PointF> projeter(const Trace& t, const ProjectionCarte& projection, int echelle) {
    std::vector<PointF> sortie;
    for (const LonLat p : t.points) sortie.push_back(versEchelle(projection.pixel(p), echelle));
    return sortie;
}

template <typename Condition>
void tracer(Grille<Terrain>& g, const std::vector<PointF>& ligne, Terrain t, Condition sur) {
    for (const Point p : pixelsLigne(ligne))
        if (g.dedans(p) && sur(g[p])) g[p] = t;
}

// Each stretch of land between black lines goes to the country most of its pixels lie in.
void colorierPays(Grille<Terrain>& g, const Grille<std::uint8_t>& france) {
    Grille<std::uint8_t> fait(g.largeur, g.hauteur, 0);
    for (int y = 0; y < g.hauteur; ++y) {
        for (int x = 0; x < g.largeur; ++x) {
            if (fait[{x, y}] || g[{x, y}] != Terrain::France) continue;
            const auto zone = remplissage({x, y}, g.largeur, g.hauteur,
                                          [&](Point p) { return g[p] == Terrain::France && !fait[p]; });
            std::size_t enFrance = 0;
            for (const Point p : zone) {
                fait[p] = 1;
                enFrance += france[p];
            }
            const bool estFrance = 2 * enFrance >= zone.size();
            const std::size_t minorite = estFrance ? zone.size() - enFrance : enFrance;
            if (minorite > 50 && minorite * 50 > zone.size())
                std::fprintf(stderr, "warning: land at (%d,%d) is %zu px, %zu of them on the other side\n", x, y,
                             zone.size(), minorite);
            for (const Point p : zone) g[p] = estFrance ? Terrain::France : Terrain::Voisin;
        }
    }
}

}  // namespace

PointF versEchelle(PointF p, int echelle) {
    const double e = echelle, decalage = (e - 1) / 2;
    return {p.x * e + decalage, p.y * e + decalage};
}

bool dansCadre(Point p, int echelle) {
    const int bord = EpaisseurCadre * echelle;
    return p.x >= bord && p.y >= bord && p.x < LargeurCarte * echelle - bord && p.y < HauteurCarte * echelle - bord;
}

Fond construireFond(const DonneesFond& donnees, const ProjectionCarte& projection, int echelle) {
    Fond fond(echelle);
    const int s = echelle;
    auto& g = fond.terrain;
    const auto libre = [](Terrain t) { return t == Terrain::France; };

    for (const Trace& t : donnees.cotes)
        if (!estCorse(t)) tracer(g, projeter(t, projection, s), Terrain::Cote, libre);

    for (const LonLat graine : GrainesMer) {
        const Point p = arrondi(versEchelle(projection.pixel(graine), s));
        if (!g.dedans(p) || (g[p] != Terrain::France && g[p] != Terrain::Mer)) throw std::runtime_error("a sea seed is not on open water");
        for (const Point q : remplissage(p, g.largeur, g.hauteur, [&](Point r) { return g[r] == Terrain::France; }))
            g[q] = Terrain::Mer;
    }

    const Point leman = arrondi(versEchelle(projection.pixel(CentreLeman), s));
    for (const Trace& lac : donnees.lacs) {
        const auto poly = projeter(lac, projection, s);
        if (aire(poly) < AireMinimaleLac * s * s) continue;
        const auto dedans = interieur(g.largeur, g.hauteur, {poly});
        const bool estLeman = g.dedans(leman) && dedans[leman];
        for (int y = 0; y < g.hauteur; ++y)
            for (int x = 0; x < g.largeur; ++x)
                if (dedans[{x, y}] && g[{x, y}] == Terrain::France) g[{x, y}] = Terrain::Lac;
        tracer(g, poly, Terrain::Rive, [](Terrain t) { return t == Terrain::France || t == Terrain::Lac; });
        if (estLeman)
            fond.leman = remplissage(leman, g.largeur, g.hauteur, [&](Point p) { return g[p] == Terrain::Lac; });
    }
    if (fond.leman.empty()) throw std::runtime_error("Lake Geneva is missing from the lakes");

    for (const Trace& t : donnees.frontieres) tracer(g, projeter(t, projection, s), Terrain::Frontiere, libre);

    std::vector<std::vector<PointF>> france;
    for (const Trace& t : donnees.france) france.push_back(projeter(t, projection, s));
    colorierPays(g, interieur(g.largeur, g.hauteur, france));

    // Corsica's inset: open sea in a black frame one panel pixel wide, the island centred in it
    // as on the panel-sized map.
    const Rect e{EncartCorse.left * s, EncartCorse.top * s, EncartCorse.width * s, EncartCorse.height * s};
    std::size_t couverts = 0;
    for (int y = e.top; y < e.top + e.height; ++y) {
        for (int x = e.left; x < e.left + e.width; ++x) {
            const bool bord = x < e.left + s || y < e.top + s || x >= e.left + e.width - s || y >= e.top + e.height - s;
            couverts += g[{x, y}] != Terrain::Mer;
            g[{x, y}] = bord ? Terrain::Cadre : Terrain::Mer;
        }
    }
    std::vector<std::vector<PointF>> corse;
    PointF bas{1e9, 1e9}, haut{-1e9, -1e9};
    for (const Trace& t : donnees.cotes) {
        if (!estCorse(t)) continue;
        corse.push_back(projeter(t, projection, 1));
        for (const PointF p : corse.back()) {
            bas = {std::min(bas.x, p.x), std::min(bas.y, p.y)};
            haut = {std::max(haut.x, p.x), std::max(haut.y, p.y)};
        }
    }
    // The shift is worked out in panel pixels, so that every scale moves the island alike.
    const Rect e1 = EncartCorse;
    const PointF decalage{std::round(e1.left + e1.width / 2.0 - (bas.x + haut.x) / 2),
                          std::round(e1.top + e1.height / 2.0 - (bas.y + haut.y) / 2)};
    for (auto& poly : corse)
        for (PointF& p : poly) p = versEchelle({p.x + decalage.x, p.y + decalage.y}, s);
    const auto ile = interieur(g.largeur, g.hauteur, corse);
    for (int y = e.top + s; y < e.top + e.height - s; ++y)
        for (int x = e.left + s; x < e.left + e.width - s; ++x)
            if (ile[{x, y}]) g[{x, y}] = Terrain::France;
    for (const auto& poly : corse) tracer(g, poly, Terrain::Cote, [](Terrain t) { return t != Terrain::Cadre; });
    if (s == 1)
        std::fprintf(stderr, "Corsica: %.0f x %.0f px; the inset covers %zu px of the map that were not sea\n",
                     haut.x - bas.x, haut.y - bas.y, couverts);
    fond.encartCorse = e;

    for (int y = 0; y < g.hauteur; ++y)
        for (int x = 0; x < g.largeur; ++x)
            if (!dansCadre({x, y}, s)) g[{x, y}] = Terrain::Cadre;
    return fond;
}

}  // namespace hydrelle::outils
