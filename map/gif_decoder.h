// Decoding of a GIF picture held in memory into an indexed Picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "map/picture.h"

namespace hydrelle {

// The largest canvas a picture may ask for: 2048 x 1024 pixels. The largest picture the game
// carries, the background map drawn at twice the resolution for dense screens, is 1164 x 1208
// (1,406,112 pixels), so this leaves room for redrawn artwork while a corrupt or hostile
// header, whose 13 bytes can declare a 65535 x 65535 screen, is refused before anything is
// allocated or filled.
inline constexpr std::int64_t MaxPicturePixels = std::int64_t{2048} * 1024;

// The first image of the GIF, on a logical screen enlarged if need be to cover it; the
// transparent entry is the one named by the graphic control extension ahead of that image.
// The palette always has 256 entries (the colour table, then black), so that no index a
// corrupt image holds can reach past it. Empty for anything that cannot be decoded, and for
// a canvas of more than MaxPicturePixels.
std::shared_ptr<const Picture> decodeGif(std::span<const std::uint8_t> bytes);

// Whether two GIFs are byte for byte the same but for the colours of their global colour
// table: then they decode to the same indices, and differ at most in their palette.
bool sameButGlobalColours(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b);

// The GIF `image` in the colours of the global table of `couleurs`: its bytes with that table
// in place of its own. Empty when either has no global table or the two tables differ in size.
std::vector<std::uint8_t> withGlobalColoursOf(std::span<const std::uint8_t> image, std::span<const std::uint8_t> couleurs);

// decodeGif for a picture that may be `like` in other colours. When `bytes` and `likeBytes`
// are the same but for their global colours (and `like` decoded), only the colour tables are
// read: the picture shares the indices of `like` rather than decoding its own. Otherwise the
// bytes are decoded in full, as decodeGif does.
std::shared_ptr<const Picture> decodeGifLike(std::span<const std::uint8_t> bytes,
                                             std::span<const std::uint8_t> likeBytes,
                                             const std::shared_ptr<const Picture>& like);

}  // namespace hydrelle
