// Reads the long rivers' blue overlays and lays their strokes on the map's grid.
#include "grands_fleuves.h"

#include "couleurs_fond.h"
#include "game/catalogue.h"
#include "lire_gif_rgb.h"

namespace hydrelle::outils {

namespace {

// Only overlay pixels that memeCouleur matches to this pure blue become part of the mask.
constexpr Rgb Trait{0, 0, 255};

}  // namespace

std::vector<bool> masqueGrandsFleuves(const std::string& picturesDirectory, int width, int height) {
    std::vector<bool> mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), false);
    for (const Riviere& riviere : catalogue()) {
        // Rivers with fewer than two labels are skipped, so only the ones the game names twice are
        // read.
        if (riviere.nbEtiquettes < 2) {
            continue;
        }
        const ImageRgb overlay = lireGifRgb(picturesDirectory + "/" + std::string(riviere.radical) + "_B.gif");
        for (int y = 0; y < overlay.height; ++y) {
            for (int x = 0; x < overlay.width; ++x) {
                const int mx = riviere.bleue.left + x;
                const int my = riviere.bleue.top + y;
                // The overlay's top-left sits at the river's bleue corner. Strokes that land
                // outside the map's width x height are dropped, not wrapped into a neighbouring
                // row.
                if (memeCouleur(overlay.at(x, y), Trait) && mx >= 0 && mx < width && my >= 0 && my < height) {
                    mask[static_cast<std::size_t>(my) * static_cast<std::size_t>(width) + static_cast<std::size_t>(mx)] = true;
                }
            }
        }
    }
    return mask;
}

}  // namespace hydrelle::outils
