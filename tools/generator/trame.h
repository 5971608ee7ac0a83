// Pixel grids and the few raster operations the map needs: lines, polygon fill, flood fill.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "map/geometrie.h"
#include "projection.h"

namespace hydrelle::outils {

// A grid of small values, row-major.
template <typename T>
struct Grille {
    int largeur = 0;
    int hauteur = 0;
    std::vector<T> valeurs;

    Grille(int l, int h, T v) : largeur(l), hauteur(h), valeurs(static_cast<std::size_t>(l) * static_cast<std::size_t>(h), v) {}
    bool dedans(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < largeur && p.y < hauteur; }
    T& operator[](Point p) { return valeurs[indice(p)]; }
    const T& operator[](Point p) const { return valeurs[indice(p)]; }

private:
    std::size_t indice(Point p) const {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(p.x);
    }
};

Point arrondi(PointF p);

// Chebyshev distance: 1 for the eight neighbours of a pixel.
int ecart(Point a, Point b);

// Pixels of a polyline, 8-connected, rounded vertices joined by Bresenham segments,
// without consecutive repeats.
std::vector<Point> pixelsLigne(const std::vector<PointF>& ligne);

// Makes an 8-connected pixel path one pixel thin: whenever a pixel comes back next to (or
// onto) an earlier one, the pixels between are dropped. Afterwards consecutive pixels are
// neighbours and no other two pixels are: no corners, no loops, no touching meanders.
std::vector<Point> amincir(const std::vector<Point>& chemin);

// True when consecutive pixels are neighbours and no two others touch.
bool estAmincie(const std::vector<Point>& chemin);

// Pixel centres inside the polygons, even-odd rule over all of them.
Grille<std::uint8_t> interieur(int largeur, int hauteur, const std::vector<std::vector<PointF>>& polygones);

// 4-connected flood fill from a seed over the pixels that `passe` accepts; returns the pixels.
std::vector<Point> remplissage(Point graine, int largeur, int hauteur, const std::function<bool(Point)>& passe);

}  // namespace hydrelle::outils
