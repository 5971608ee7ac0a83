// giflib's own decoding of a GIF's first image, laid out as the game's decoder documents its
// pictures, for the fuzzer to hold that decoder to.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "map/couleurs.h"

namespace hydrelle::fuzz {

struct ReferencePicture {
    // The logical screen enlarged to cover the image, as width * height pixels.
    std::int64_t width = 0, height = 0;
    bool hasColourTable = false;  // a local or a global one
    std::vector<Couleur> palette;  // the table, then black up to 256 entries
    std::optional<int> transparentIndex;
    // The image's indices in place; around it the transparent entry, or else the screen's
    // background colour. Left empty for a canvas beyond the decoder's bound.
    std::vector<std::uint8_t> pixels;
    // Whether, before the last pixel, the image data holds a code that names no entry of the
    // table yet (one beyond the entry being defined).
    bool codeNamingNoEntry = false;
};

// The first image as giflib's DGifSlurp decodes it when it is the file's only one: the bytes
// up to that image's end, then a trailer. Nothing when giflib cannot read that image through,
// with its data blocks, or refuses it, and for an image itself larger than `maxPixels`.
std::optional<ReferencePicture> giflibFirstImage(std::span<const std::uint8_t> bytes, std::int64_t maxPixels);

}  // namespace hydrelle::fuzz
