// Writes a single-image 16-colour icon file (.ico) with a 1-bit transparency mask.
#pragma once

#include "gif_writer.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hydrelle::outils {

struct Icone16Couleurs {
    int width = 32, height = 32;
    std::array<Rgb, 16> palette{};
    std::vector<std::uint8_t> indices;  // row-major from the top, 0..15
    std::vector<bool> transparent;      // row-major from the top; true where the desktop shows through
};

// One 4-bit device-independent bitmap, bottom-up, followed by its AND mask. Transparent pixels
// get colour index 0 in the colour bitmap, so that readers which combine the mask by AND then
// XOR leave the desktop untouched there. Throws std::invalid_argument on a size outside 1..256,
// a pixel or mask count that does not match, or an index above 15.
std::vector<std::uint8_t> ecrireIco(const Icone16Couleurs& icone);

}  // namespace hydrelle::outils
