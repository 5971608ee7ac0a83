// Finds the mainland on the background map: the largest 4-connected piece of land.
#pragma once

#include "lire_gif_rgb.h"

#include <vector>

namespace hydrelle::outils {

// True for the pixels of the largest 4-connected region of land colours (white and river),
// row-major at the map's size. Empty when the map holds no land.
std::vector<bool> masqueContinent(const ImageRgb& fond);

}  // namespace hydrelle::outils
