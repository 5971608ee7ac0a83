// Reads the one bitmap a small icon holds directly, so that showing the program's icon needs
// no image plugin: directory entry, bitmap header, colour table, colour bits, then the mask.
#include "map/ico_decoder.h"

#include <cstring>

namespace hydrelle {

namespace {

constexpr std::size_t DirectorySize = 6;
constexpr std::size_t EntrySize = 16;
constexpr std::size_t InfoHeaderSize = 40;
constexpr int MaxSide = 256;

std::uint32_t le16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8);
}

std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

// Bitmap rows are padded to whole 32-bit words.
std::size_t stride(int width, std::uint32_t bits) {
    return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
}

}  // namespace

std::shared_ptr<const Picture> decodeIco(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < DirectorySize + EntrySize) return nullptr;
    if (le16(bytes, 0) != 0 || le16(bytes, 2) != 1 || le16(bytes, 4) == 0) return nullptr;
    const std::size_t offset = le32(bytes, DirectorySize + 12);
    if (offset > bytes.size() || bytes.size() - offset < InfoHeaderSize) return nullptr;
    const auto image = bytes.subspan(offset);

    const std::uint32_t headerSize = le32(image, 0);
    const auto width = static_cast<std::int32_t>(le32(image, 4));
    const auto doubleHeight = static_cast<std::int32_t>(le32(image, 8));  // colour bitmap and mask
    const std::uint32_t planes = le16(image, 12);
    const std::uint32_t bits = le16(image, 14);
    const std::uint32_t compression = le32(image, 16);
    const std::uint32_t coloursUsed = le32(image, 32);
    // A PNG image starts with its signature, which no bitmap header size matches.
    if (headerSize < InfoHeaderSize || headerSize > image.size()) return nullptr;
    if (width < 1 || width > MaxSide || doubleHeight < 2 || doubleHeight > 2 * MaxSide || doubleHeight % 2 != 0)
        return nullptr;
    if (planes != 1 || compression != 0 || (bits != 1 && bits != 4 && bits != 8)) return nullptr;
    const std::uint32_t colours = coloursUsed != 0 ? coloursUsed : 1u << bits;
    // The transparent entry comes after the table, so a full table of 256 leaves it no room.
    if (colours > (1u << bits) || colours > 255) return nullptr;

    const int height = doubleHeight / 2;
    const std::size_t colourStride = stride(width, bits);
    const std::size_t maskStride = stride(width, 1);
    const std::size_t table = headerSize;
    const std::size_t colourBits = table + 4 * std::size_t{colours};
    const std::size_t maskBits = colourBits + colourStride * static_cast<std::size_t>(height);
    if (maskBits + maskStride * static_cast<std::size_t>(height) > image.size()) return nullptr;

    Picture picture;
    picture.width = width;
    picture.height = height;
    for (std::uint32_t i = 0; i < colours; ++i) {
        const std::size_t at = table + 4 * std::size_t{i};  // blue, green, red, reserved
        picture.palette.push_back(rgb(image[at + 2], image[at + 1], image[at]));
    }
    const auto transparent = static_cast<std::uint8_t>(colours);
    // The transparent entry, then black: every index the bits can hold stays inside the table,
    // whatever colour count the header claims.
    picture.palette.resize(256, rgb(0, 0, 0));
    picture.transparentIndex = transparent;

    const auto w = static_cast<std::size_t>(width);
    picture.pixels.resize(w * static_cast<std::size_t>(height));
    const std::uint32_t mask = (1u << bits) - 1;
    for (int row = 0; row < height; ++row) {
        // Both bitmaps are stored bottom row first.
        const std::size_t y = static_cast<std::size_t>(height - 1 - row);
        const auto colour = image.subspan(colourBits + colourStride * static_cast<std::size_t>(row), colourStride);
        const auto clear = image.subspan(maskBits + maskStride * static_cast<std::size_t>(row), maskStride);
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t bit = x * bits;
            const auto index = static_cast<std::uint8_t>((unsigned{colour[bit / 8]} >> (8 - bits - bit % 8)) & mask);
            const bool seeThrough = (unsigned{clear[x / 8]} >> (7 - x % 8)) & 1u;
            picture.pixels[y * w + x] = seeThrough ? transparent : index;
        }
    }
    return std::make_shared<const Picture>(std::move(picture));
}

}  // namespace hydrelle
