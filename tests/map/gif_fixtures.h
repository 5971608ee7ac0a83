// Small GIF pictures made in memory for the tests: through giflib's encoder, or byte by byte
// where a test needs what no encoder writes (no end code, indices beyond the colour table).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "map/couleurs.h"

namespace hydrelle::tests {

using Bytes = std::vector<std::uint8_t>;

struct ImageFixture {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels{};        // row-major, top to bottom whatever the interlace
    std::vector<Couleur> localTable{};         // none when empty
    bool interlaced = false;
    // Graphic control extension ahead of the image: none, flag clear (-1) or this index.
    std::optional<int> graphicControl{};
};

struct GifFixture {
    int width = 0, height = 0;               // logical screen
    std::vector<Couleur> globalTable{};        // none when empty; sizes are powers of two
    int background = 0;
    std::vector<ImageFixture> images{};
};

// Encoded with giflib.
Bytes writeGif(const GifFixture& gif);

// One image as large as the screen with a global table, its data coded by hand as literal
// codes with a clear code every two pixels, so any index of the code size can be stored.
struct HandGif {
    int width = 0, height = 0;
    std::vector<Couleur> table{};             // power of two, 2..256
    std::optional<int> transparent{};
    int minCodeSize = 2;
    std::vector<std::uint8_t> pixels{};
    bool endCode = true;
};
Bytes handGif(const HandGif& gif);

// A blue-stroke overlay as the artwork has them: entry 0 the stroke, entry 1 white and
// transparent; `stroke` marks the pixels of entry 0.
Bytes overlayGif(int width, int height, const std::vector<bool>& stroke, Couleur strokeColour);

}  // namespace hydrelle::tests
