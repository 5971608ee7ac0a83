// Writes a one-image GIF89a picture to memory, with the format fields chosen by the caller.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace hydrelle::outils {

struct Rgb {
    std::uint8_t r, g, b;
};

struct FormatGif {
    int width, height;
    std::vector<Rgb> palette;             // global colour table; size a power of two 2..256
    int colourResolutionField;            // 0..7, written into the logical screen descriptor
    int minCodeSize;                      // LZW minimum code size
    bool graphicControl;                  // write a graphic control extension ahead of the image (delay 0, disposal 0)
    std::optional<int> transparentIndex;  // with graphicControl: flag set and this index; unset: flag clear, index 0
};

// Encodes one image at (0,0) of the screen's size, not interlaced, global table only, no other
// extension, ends with the trailer. GIF89a always. Returns the bytes.
//
// The LZW minimum code size giflib writes follows from the table size: max(2, log2(entries)).
// Any other minCodeSize is refused, as are a table size that is not a power of two in 2..256,
// a resolution field outside 0..7, a transparent index outside the table, a size outside
// 1..65535, a pixel count that does not match, or a pixel index outside the table; all with
// std::invalid_argument. A giflib failure throws std::runtime_error.
std::vector<std::uint8_t> ecrireGif(const FormatGif& format, const std::vector<std::uint8_t>& pixels /* row-major indices */);

// The LZW minimum code size giflib writes for a global table of this many entries.
int tailleCodeMinimale(std::size_t entreesPalette);

}  // namespace hydrelle::outils
