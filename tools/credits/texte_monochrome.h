// Renders one line of text in 1-bit pixels (no antialiasing) from a font file, through FreeType.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hydrelle::outils {

// A line of text as ink pixels. Row 0 is the top of the highest glyph; x 0 is the pen's start.
struct TexteMonochrome {
    int width = 0;               // from the pen's start to the right of the last ink column or the last advance
    int height = 0;              // from the highest ink row to the lowest
    int baseline = 0;            // row index of the baseline (the row just below ink that sits on it)
    int inkLeft = 0, inkRight = 0;  // first and one-past-last column holding ink
    int underlineOffset = 1;     // rows below the baseline where the font puts its underline
    int underlineThickness = 1;  // in rows, at least 1
    std::vector<bool> ink;       // width * height, row-major

    bool encre(int x, int y) const {
        return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// Monochrome hinting, hinted advances, no kerning: the letters sit on whole pixels as a system
// font of small size would. Each char is one character code (ASCII). Throws std::runtime_error
// when the font cannot be read or a glyph is missing.
TexteMonochrome rendreTexteMonochrome(const std::string& fontFile, int pixelSize, std::string_view text);

}  // namespace hydrelle::outils
