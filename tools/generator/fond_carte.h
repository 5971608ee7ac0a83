// The background map before its rivers: sea, lakes, France, its neighbours, black lines.
#pragma once

#include <cstdint>
#include <vector>

#include "extraits.h"
#include "map/carte.h"
#include "projection.h"
#include "trame.h"

namespace hydrelle::outils {

using hydrelle::HauteurCarte;
using hydrelle::LargeurCarte;
inline constexpr int EpaisseurCadre = 2;

// What a pixel of the background shows; several kinds share a colour.
enum class Terrain : std::uint8_t { France, Voisin, Mer, Lac, Cote, Frontiere, Rive, Cadre, Riviere };

struct DonneesFond {
    std::vector<Trace> cotes;      // GSHHS shorelines
    std::vector<Trace> lacs;       // closed lake polygons
    std::vector<Trace> frontieres; // national borders
    std::vector<Trace> france;     // DCW polygons of France
};

// The map at `echelle` device pixels per panel pixel: 1 for the pictures the game reads, 2 for
// the rendition drawn on screens of that pixel ratio. Lines stay one device pixel wide.
struct Fond {
    explicit Fond(int e = 1) : echelle(e), terrain(LargeurCarte * e, HauteurCarte * e, Terrain::France) {}
    int echelle;
    Grille<Terrain> terrain;
    std::vector<Point> leman;  // inside of Lake Geneva, through which the Rhone flows
    Rect encartCorse;          // the framed inset that holds Corsica, in device pixels
};

Fond construireFond(const DonneesFond& donnees, const ProjectionCarte& projection, int echelle = 1);

// A point of the projection (panel pixels, centres on integers) in device pixels of that
// scale, centres on integers too: panel pixel k covers device pixels k*e to k*e + e - 1.
PointF versEchelle(PointF p, int echelle);

// True for the pixels that the inside of the 2-pixel frame holds.
bool dansCadre(Point p, int echelle = 1);

}  // namespace hydrelle::outils
