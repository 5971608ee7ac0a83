// Reads the first image of a GIF file as RGB pixels, through giflib.
#pragma once

#include "gif_writer.h"

#include <string>
#include <vector>

namespace hydrelle::outils {

struct ImageRgb {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;  // row-major

    const Rgb& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// Throws std::runtime_error when the file cannot be read or decoded.
ImageRgb lireGifRgb(const std::string& path);

}  // namespace hydrelle::outils
