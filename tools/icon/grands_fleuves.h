// Marks on the background map's grid the courses of the four long rivers, from their blue overlays.
#pragma once

#include <string>
#include <vector>

namespace hydrelle::outils {

// The rivers the game names twice on the map (the four long ones), read from <stem>_B.gif in the
// picture directory and placed at their layers' corners. Row-major, width * height. Throws
// std::runtime_error when an overlay cannot be read.
std::vector<bool> masqueGrandsFleuves(const std::string& picturesDirectory, int width, int height);

}  // namespace hydrelle::outils
