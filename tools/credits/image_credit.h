// Lays out a credit picture: a line of text underlined across the picture, like a link.
#pragma once

#include "texte_monochrome.h"

#include <cstdint>
#include <vector>

namespace hydrelle::outils {

// Colour-table indices of a credit picture.
inline constexpr std::uint8_t IndexTexte = 0;
inline constexpr std::uint8_t IndexFond = 1;

struct ImageCredit {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // row-major, IndexTexte or IndexFond
};

// Centres the text in a picture of the given size and draws the underline one row below the
// baseline, from the second column to the second last. Throws std::runtime_error when the text
// and its underline do not fit with a pixel of ground on every side.
ImageCredit composerCredit(const TexteMonochrome& texte, int width, int height);

}  // namespace hydrelle::outils
