// Reads a one-image 4-bit icon file field by field, for the tests.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace hydrelle::tests {

struct Bgra {
    std::uint8_t b, g, r, reserved;
};

struct StructureIco {
    int reserved = 0, type = 0, count = 0;
    // Directory entry.
    int entryWidth = 0, entryHeight = 0, entryColours = 0, entryReserved = 0, entryPlanes = 0, entryBits = 0;
    std::uint32_t bytesInResource = 0, imageOffset = 0;
    // Bitmap header.
    std::uint32_t headerSize = 0;
    int width = 0, height = 0;  // height as stored: colour bitmap plus mask
    int planes = 0, bitCount = 0;
    std::uint32_t compression = 0, imageSize = 0, coloursUsed = 0;
    std::array<Bgra, 16> palette{};
    std::vector<std::uint8_t> indices;  // width * (height / 2), top row first
    std::vector<bool> transparent;      // same layout, from the AND mask
    std::size_t fileSize = 0;
};

// Throws std::runtime_error on a truncated file or one that is not a single 4-bit image.
StructureIco lireIco(const std::vector<std::uint8_t>& bytes);

}  // namespace hydrelle::tests
