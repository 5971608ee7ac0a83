// The river strokes redrawn for a screen of several device pixels per panel pixel: one device
// pixel wide, following the projected course as closely as the panel-sized stroke allows, and
// only ever inside the blocks of device pixels that show that stroke's own pixels, so that a
// device pixel of a drawn line always lies over a panel pixel that lights its river.
#pragma once

#include <array>
#include <vector>

#include "fond_carte.h"
#include "traits_rivieres.h"

namespace hydrelle::outils {

struct TraitFin {
    std::vector<Point> chemin;  // device pixels, source to mouth
    std::vector<Point> lac;     // device pixels of Lake Geneva the overlay fills (the Rhone's)
};

// Draws every stroke at the scale of `fondFin` (2; built from the same extracts as `fond`)
// and paints it onto `fondFin` wherever `fond` shows the river line. `traits` are the
// panel-sized strokes painted on `fond`.
std::array<TraitFin, NbRivieresCatalogue> tracerTraitsFins(Fond& fondFin, const Fond& fond,
                                                          const std::array<TraitRiviere, NbRivieresCatalogue>& traits);

}  // namespace hydrelle::outils
