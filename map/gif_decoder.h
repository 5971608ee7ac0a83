// Decoding of a GIF picture held in memory into an indexed Picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "map/picture.h"

namespace hydrelle {

// The first image of the GIF, on a logical screen enlarged if need be to cover it; the
// transparent entry is the one named by the graphic control extension ahead of that image.
// The palette always has 256 entries (the colour table, then black), so that no index a
// corrupt image holds can reach past it. Empty for anything that cannot be decoded.
std::shared_ptr<const Picture> decodeGif(std::span<const std::uint8_t> bytes);

}  // namespace hydrelle
