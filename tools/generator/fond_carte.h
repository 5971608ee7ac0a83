// The background map before its rivers: sea, lakes, France, its neighbours, black lines.
#pragma once

#include <cstdint>
#include <vector>

#include "extraits.h"
#include "projection.h"
#include "trame.h"

namespace hydrelle::outils {

inline constexpr int LargeurCarte = 582;
inline constexpr int HauteurCarte = 604;
inline constexpr int EpaisseurCadre = 2;

// What a pixel of the background shows; several kinds share a colour.
enum class Terrain : std::uint8_t { France, Voisin, Mer, Lac, Cote, Frontiere, Rive, Cadre, Riviere };

struct DonneesFond {
    std::vector<Trace> cotes;      // GSHHS shorelines
    std::vector<Trace> lacs;       // closed lake polygons
    std::vector<Trace> frontieres; // national borders
    std::vector<Trace> france;     // DCW polygons of France
};

struct Fond {
    Grille<Terrain> terrain{LargeurCarte, HauteurCarte, Terrain::France};
    std::vector<Point> leman;  // inside of Lake Geneva, through which the Rhone flows
    Rect encartCorse;          // the framed inset that holds Corsica
};

Fond construireFond(const DonneesFond& donnees, const ProjectionCarte& projection);

// True for the pixels that the inside of the 2-pixel frame holds.
bool dansCadre(Point p);

}  // namespace hydrelle::outils
