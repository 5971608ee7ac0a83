// The river strokes redrawn for a screen of several device pixels per panel pixel: one device
// pixel wide, following the projected course wherever the panel-sized stroke does, and never
// straying more than a panel pixel from that stroke, so that a lit river on screen lies where
// the game looks for it.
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

// Draws every stroke at the scale of `fond` (built from the same extracts) and paints them
// onto it, in catalogue order. `traits` are the panel-sized strokes of the same extracts.
std::array<TraitFin, NbRivieresCatalogue> tracerTraitsFins(Fond& fond, const std::array<TraitRiviere, NbRivieresCatalogue>& traits);

}  // namespace hydrelle::outils
