// Draws the application icon from the background map: France in three bands, its rivers, a shadow.
#pragma once

#include "ico_writer.h"
#include "lire_gif_rgb.h"

namespace hydrelle::outils {

struct ReglagesIcone {
    int taille = 32;
    int decalageOmbre = 1;           // the shadow lies this many pixels right and down of the land
    bool contour = false;            // a black line round the land, inside the icon's edge
    double partTerre = 0.5;          // share of a cell's area that must be land for the cell to be land
    int pixelsRiviere = 1;           // river pixels a land cell needs to show a river
};

// Land is the map's white and river colours; every other colour is sea, lakes, neighbours or
// lines. The rivers drawn are those of the mask (map-sized, row-major), so the caller chooses
// which: all 37 would blot out the bands at this size. Only the largest piece of land is drawn, the mainland: islands and the Corsica inset
// would be specks at this size. It is scaled to fill the icon less the shadow's offset, and
// centred. Throws std::runtime_error when the map holds no land.
Icone16Couleurs dessinerIcone(const ImageRgb& fond, const std::vector<bool>& rivieres, const ReglagesIcone& reglages);

}  // namespace hydrelle::outils
