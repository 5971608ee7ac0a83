// Byte layout of a one-image, 4-bit icon file: directory, bitmap header, palette, colour bits, mask bits.
#include "ico_writer.h"

#include <algorithm>
#include <stdexcept>

namespace hydrelle::outils {

namespace {

// Writes the low 16 bits of v little-endian, low byte first, as every multi-byte field of the icon
// format is stored.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
std::size_t strideBytes(int width, int bitsPerPixel) {
    // E.g. width 32 at 4 bits gives (128 + 31) / 32 * 4 = 16 bytes, and at 1 bit (32 + 31) / 32 *
    // 4 = 4 bytes. So even a 1-pixel-wide mask row takes 4 bytes.
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

}  // namespace

std::vector<std::uint8_t> ecrireIco(const Icone16Couleurs& icone) {
    // Sides above 256 cannot be stored in the one-byte directory fields. Every check comes before
    // any byte is built, so a rejected icon produces no partial output.
    if (icone.width < 1 || icone.width > 256 || icone.height < 1 || icone.height > 256) {
        throw std::invalid_argument("icon size out of range");
    }
    const auto w = static_cast<std::size_t>(icone.width);
    const auto h = static_cast<std::size_t>(icone.height);
    if (icone.indices.size() != w * h || icone.transparent.size() != w * h) {
        throw std::invalid_argument("icon pixel count does not match its size");
    }
    // An index above 15 would not fit in a nibble and would spill into the neighbouring pixel when
    // OR-ed in below.
    if (std::any_of(icone.indices.begin(), icone.indices.end(), [](std::uint8_t i) { return i > 15; })) {
        throw std::invalid_argument("icon colour index above 15");
    }

    const std::size_t colourStride = strideBytes(icone.width, 4);
    const std::size_t maskStride = strideBytes(icone.width, 1);
    const std::size_t headerSize = 40;
    const std::size_t paletteSize = 16 * 4;
    // For the default 32 x 32, (16 + 4) * 32 = 640 bytes of bits, so imageSize = 40 + 64 + 640 =
    // 744. The image starts at offset 22, right after the 6-byte header and the single 16-byte
    // entry.
    const std::size_t bitsSize = (colourStride + maskStride) * h;
    const auto imageSize = static_cast<std::uint32_t>(headerSize + paletteSize + bitsSize);
    const std::uint32_t directorySize = 6 + 16;

    std::vector<std::uint8_t> out;
    out.reserve(directorySize + imageSize);
    // Directory: reserved, type 1 (icon), one image.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    // Its entry; a side of 256 is written as 0.
    out.push_back(static_cast<std::uint8_t>(icone.width & 0xFF));
    out.push_back(static_cast<std::uint8_t>(icone.height & 0xFF));
    out.push_back(16);  // colours in the palette
    out.push_back(0);
    put16(out, 1);  // planes
    put16(out, 4);  // bits per pixel
    put32(out, imageSize);
    put32(out, directorySize);

    // Bitmap header; the height counts the colour bitmap and the mask together.
    put32(out, static_cast<std::uint32_t>(headerSize));
    put32(out, static_cast<std::uint32_t>(icone.width));
    put32(out, static_cast<std::uint32_t>(2 * icone.height));
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // uncompressed
    put32(out, static_cast<std::uint32_t>(bitsSize));
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);  // all 16 colours used
    put32(out, 0);
    // Each of the 16 palette entries is stored blue, green, red, then a zero byte.
    for (const Rgb& c : icone.palette) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }

    auto at = [w](std::size_t x, std::size_t y) { return y * w + x; };
    for (std::size_t row = 0; row < h; ++row) {
        // Output row 0 is the image's last row, as a positive bitmap height declares a bottom-up
        // image.
        const std::size_t y = h - 1 - row;  // bottom-up
        std::vector<std::uint8_t> line(colourStride, 0);
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint8_t index = icone.transparent[at(x, y)] ? 0 : icone.indices[at(x, y)];
            // Two pixels per byte, the even x in the high nibble: indices 3 and 10 at x = 0 and 1
            // give 0x3A.
            line[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    // The mask follows all the colour rows, also bottom-up. A set bit marks a transparent pixel.
    for (std::size_t row = 0; row < h; ++row) {
        const std::size_t y = h - 1 - row;
        std::vector<std::uint8_t> line(maskStride, 0);
        for (std::size_t x = 0; x < w; ++x) {
            if (icone.transparent[at(x, y)]) {
                // The leftmost pixel of each byte is its most significant bit: x = 9 sets 0x40 in
                // byte 1.
                line[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

}  // namespace hydrelle::outils
