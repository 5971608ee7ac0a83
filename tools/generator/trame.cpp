// Raster operations on integer pixel grids.
#include "trame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hydrelle::outils {

// std::lround rounds halves away from zero, so (2.5, -2.5) becomes (3, -3).
Point arrondi(PointF p) {
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

int ecart(Point a, Point b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

std::vector<Point> pixelsLigne(const std::vector<PointF>& ligne) {
    std::vector<Point> sortie;
    // Two vertices that round to the same pixel, or a segment that starts where the last one
    // ended, add that pixel only once.
    auto ajouter = [&](Point p) {
        if (sortie.empty() || !(sortie.back() == p)) sortie.push_back(p);
    };
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        const Point b = arrondi(ligne[i]);
        if (sortie.empty()) {
            ajouter(b);
            continue;
        }
        // Bresenham from the last pixel to b.
        Point a = sortie.back();
        // The usual all-octant form: dx is positive, dy negative, and erreur tracks the step's
        // offset from the ideal line. From (0,0) to (3,1): erreur starts at 2 and the steps give
        // (1,0), (2,1), (3,1). The middle step moves both axes, which keeps the path 8-connected.
        const int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
        const int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
        int erreur = dx + dy;
        while (!(a == b)) {
            const int e2 = 2 * erreur;
            if (e2 >= dy) {
                erreur += dy;
                a.x += sx;
            }
            if (e2 <= dx) {
                erreur += dx;
                a.y += sy;
            }
            ajouter(a);
        }
    }
    return sortie;
}

// Each new pixel scans the kept ones from the start, so the cost is quadratic. For
// (0,0),(1,0),(2,0),(2,1),(1,1): at (2,1) the earliest touching pixel is (1,0), so (2,0) goes; at
// (1,1) it is (0,0), so (1,0) and (2,1) go. The result is (0,0),(1,1).
std::vector<Point> amincir(const std::vector<Point>& chemin) {
    std::vector<Point> sortie;
    for (const Point p : chemin) {
        // The earliest kept pixel that p touches: everything after it is a detour.
        std::size_t garde = sortie.size();
        for (std::size_t k = 0; k < sortie.size(); ++k) {
            if (ecart(sortie[k], p) <= 1) {
                garde = k;
                break;
            }
        }
        if (garde < sortie.size()) {
            // When p falls on a kept pixel, cutting the path right after that pixel already ends
            // it at p, so p is not pushed a second time.
            const bool memePixel = sortie[garde] == p;
            sortie.resize(garde + 1);
            if (memePixel) continue;
        }
        sortie.push_back(p);
    }
    return sortie;
}

// Checks every pair, so the cost is quadratic. An empty or one-pixel path passes.
bool estAmincie(const std::vector<Point>& chemin) {
    for (std::size_t i = 0; i < chemin.size(); ++i)
        for (std::size_t j = i + 1; j < chemin.size(); ++j)
            if ((ecart(chemin[i], chemin[j]) <= 1) != (j == i + 1)) return false;
    return true;
}

Grille<std::uint8_t> interieur(int largeur, int hauteur, const std::vector<std::vector<PointF>>& polygones) {
    Grille<std::uint8_t> masque(largeur, hauteur, 0);
    std::vector<double> croisements;
    for (int y = 0; y < hauteur; ++y) {
        croisements.clear();
        const double yc = y;
        for (const auto& poly : polygones) {
            for (std::size_t i = 0; i < poly.size(); ++i) {
                // The modulo closes each polygon. The half-open test counts a vertex lying exactly
                // on the row once. It also skips horizontal edges, so the division never has b.y
                // equal to a.y.
                const PointF a = poly[i], b = poly[(i + 1) % poly.size()];
                if ((a.y <= yc) != (b.y <= yc))
                    croisements.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        }
        std::sort(croisements.begin(), croisements.end());
        // Crossings from all polygons are paired in sorted order, so a polygon inside another
        // comes out as a hole. Pixel centres sit at whole numbers: crossings 1.2 and 4.0 fill x =
        // 2 to 4.
        for (std::size_t i = 0; i + 1 < croisements.size(); i += 2) {
            const int x0 = std::max(0, static_cast<int>(std::ceil(croisements[i])));
            const int x1 = std::min(largeur - 1, static_cast<int>(std::floor(croisements[i + 1])));
            for (int x = x0; x <= x1; ++x) masque[{x, y}] = 1;
        }
    }
    return masque;
}

std::vector<Point> remplissage(Point graine, int largeur, int hauteur, const std::function<bool(Point)>& passe) {
    Grille<std::uint8_t> vu(largeur, hauteur, 0);
    std::vector<Point> sortie, pile;
    // A seed off the grid or one that `passe` rejects gives an empty result.
    if (!vu.dedans(graine) || !passe(graine)) return sortie;
    // Pixels are marked when pushed, not when popped, so none enters the stack twice.
    vu[graine] = 1;
    pile.push_back(graine);
    while (!pile.empty()) {
        const Point p = pile.back();
        pile.pop_back();
        sortie.push_back(p);
        for (const Point d : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            const Point q{p.x + d.x, p.y + d.y};
            if (vu.dedans(q) && !vu[q] && passe(q)) {
                vu[q] = 1;
                pile.push_back(q);
            }
        }
    }
    // The stack order depends on the search, so the pixels are sorted by row, then by column.
    std::sort(sortie.begin(), sortie.end(), [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    return sortie;
}

}  // namespace hydrelle::outils
