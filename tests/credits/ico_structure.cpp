// Byte-level reader of one-image 4-bit icon files for the tests.
#include "ico_structure.h"

#include <stdexcept>

namespace hydrelle::tests {

namespace {

// Little-endian cursor over a borrowed byte vector: it keeps a reference, so the vector must
// outlive it, and each read moves `pos_` forward by the bytes it took.
class Lecteur {
public:
    Lecteur(const std::vector<std::uint8_t>& bytes, std::size_t pos) : bytes_(bytes), pos_(pos) {}
    std::uint8_t u8() {
        // Any read past the end throws, so a file cut short anywhere makes `lireIco` fail rather
        // than read stray memory.
        if (pos_ >= bytes_.size()) {
            throw std::runtime_error("icon truncated");
        }
        return bytes_[pos_++];
    }
    std::uint32_t u16() {
        // The low byte is read in its own statement because the order in which the operands of `|`
        // are evaluated is unspecified; bytes 0x16 0x00 give 22.
        const std::uint32_t lo = u8();
        return lo | (std::uint32_t{u8()} << 8);
    }
    std::uint32_t u32() {
        // Two 16-bit halves, low half first, for the same reason of evaluation order.
        const std::uint32_t lo = u16();
        return lo | (u16() << 16);
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_;
};

}  // namespace

StructureIco lireIco(const std::vector<std::uint8_t>& bytes) {
    StructureIco s;
    s.fileSize = bytes.size();
    // The 6-byte directory header and one 16-byte entry, 22 bytes in all, are read from offset 0.
    Lecteur dir(bytes, 0);
    s.reserved = static_cast<int>(dir.u16());
    s.type = static_cast<int>(dir.u16());
    s.count = static_cast<int>(dir.u16());
    s.entryWidth = dir.u8();
    s.entryHeight = dir.u8();
    s.entryColours = dir.u8();
    s.entryReserved = dir.u8();
    s.entryPlanes = static_cast<int>(dir.u16());
    s.entryBits = static_cast<int>(dir.u16());
    s.bytesInResource = dir.u32();
    s.imageOffset = dir.u32();

    // A second cursor starts at the offset the directory gives, whatever lies between.
    Lecteur bmp(bytes, s.imageOffset);
    s.headerSize = bmp.u32();
    s.width = static_cast<int>(bmp.u32());
    s.height = static_cast<int>(bmp.u32());
    s.planes = static_cast<int>(bmp.u16());
    s.bitCount = static_cast<int>(bmp.u16());
    s.compression = bmp.u32();
    s.imageSize = bmp.u32();
    // Skips the two resolution fields here and the important-colours count after `coloursUsed`,
    // which ends the 40-byte header.
    bmp.u32();
    bmp.u32();
    s.coloursUsed = bmp.u32();
    bmp.u32();
    // The stored height counts the colour bitmap and the mask together, so at least 2 is needed
    // for one row of each.
    if (s.headerSize != 40 || s.bitCount != 4 || s.compression != 0 || s.width < 1 || s.height < 2) {
        throw std::runtime_error("not an uncompressed 4-bit icon image");
    }
    for (Bgra& c : s.palette) {
        // Braced initialisation evaluates left to right, so the four bytes land in b, g, r,
        // reserved order.
        c = Bgra{bmp.u8(), bmp.u8(), bmp.u8(), bmp.u8()};
    }
    const auto w = static_cast<std::size_t>(s.width);
    const auto h = static_cast<std::size_t>(s.height / 2);
    // Rows are padded to 32 bits: a width of 5 needs 20 bits, giving 4 bytes; a width of 33 gives
    // 20 bytes.
    const std::size_t colourStride = (w * 4 + 31) / 32 * 4;
    // One bit per pixel, padded the same way: a width of 5 gives 4 bytes; a width of 33 gives 8
    // bytes.
    const std::size_t maskStride = (w + 31) / 32 * 4;
    s.indices.assign(w * h, 0);
    s.transparent.assign(w * h, false);
    for (std::size_t row = 0; row < h; ++row) {
        // Rows are stored bottom-up, so the first row read becomes the last row of the output.
        const std::size_t y = h - 1 - row;
        std::vector<std::uint8_t> line;
        for (std::size_t i = 0; i < colourStride; ++i) {
            line.push_back(bmp.u8());
        }
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint8_t pair = line[x / 2];
            // Two pixels per byte with the high nibble first: byte 0x1F gives 1 at even x and 15
            // at odd x.
            s.indices[y * w + x] = static_cast<std::uint8_t>(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
    }
    // The AND mask follows the last colour row directly.
    for (std::size_t row = 0; row < h; ++row) {
        const std::size_t y = h - 1 - row;
        std::vector<std::uint8_t> line;
        for (std::size_t i = 0; i < maskStride; ++i) {
            line.push_back(bmp.u8());
        }
        for (std::size_t x = 0; x < w; ++x) {
            // Bits are taken from the most significant first: x = 9 reads bit 6 of `line[1]`.
            s.transparent[y * w + x] = ((line[x / 8] >> (7 - x % 8)) & 1) != 0;
        }
    }
    return s;
}

}  // namespace hydrelle::tests
