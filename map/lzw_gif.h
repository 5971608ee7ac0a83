// Expansion of a GIF image's LZW-coded data into palette indices.
#pragma once

#include <cstdint>
#include <span>

namespace hydrelle {

// Expands the image data (`data`: the sub-blocks' bytes joined, codes packed low bit first,
// `minCodeSize` the size the image states) into exactly out.size() indices; codes past the
// last pixel are ignored. False when the data or an end code comes before every pixel is had,
// or a code names no entry of the table yet.
bool expandLzw(std::span<const std::uint8_t> data, int minCodeSize, std::span<std::uint8_t> out);

}  // namespace hydrelle
