// Decoding of an icon file (.ico) held in memory into an indexed Picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "map/picture.h"

namespace hydrelle {

// The first image of the icon, when it is an uncompressed bitmap of 1, 4 or 8 bits per pixel
// with its colour table. The palette is that table followed by one more entry, the picture's
// transparent entry, which every pixel the AND mask leaves to the desktop takes. Empty for
// anything else (an image stored as PNG, a truncated or malformed file).
std::shared_ptr<const Picture> decodeIco(std::span<const std::uint8_t> bytes);

}  // namespace hydrelle
