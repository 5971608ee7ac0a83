// The icon writer: directory and header fields, bottom-up rows, nibble order, mask bits and row padding.
#include "ico_structure.h"
#include "ico_writer.h"
#include "palette_vga.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hydrelle::tests {
namespace {

using outils::Icone16Couleurs;

// Every pixel different from its neighbours and from its mirror images, so a flipped, shifted
// or nibble-swapped row shows; odd widths exercise the row padding of both bitmaps.
Icone16Couleurs motif(int width, int height) {
    Icone16Couleurs icone;
    icone.width = width;
    icone.height = height;
    icone.palette = outils::PaletteVga;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The indices run from 1 to 15 and are never 0, so the 0 expected under transparent
            // pixels cannot match by chance.
            icone.indices.push_back(static_cast<std::uint8_t>(1 + (x + 3 * y) % 15));
            // For example, (0, 0) and (1, 1) are transparent, since 7·x + 3·y is a multiple of 5
            // there.
            icone.transparent.push_back((x * 7 + y * 3) % 5 == 0);
        }
    }
    return icone;
}

// Each parameter is a (width, height) pair.
class EcrireIco : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EcrireIco, ReadsBackFieldsPixelsAndMask) {
    const auto [width, height] = GetParam();
    const Icone16Couleurs icone = motif(width, height);
    const StructureIco s = lireIco(outils::ecrireIco(icone));

    EXPECT_EQ(s.reserved, 0);
    EXPECT_EQ(s.type, 1);
    EXPECT_EQ(s.count, 1);
    // The directory entry holds the size in one byte, so 256 is stored as 0.
    EXPECT_EQ(s.entryWidth, width % 256);
    EXPECT_EQ(s.entryHeight, height % 256);
    EXPECT_EQ(s.entryColours, 16);
    EXPECT_EQ(s.entryReserved, 0);
    EXPECT_EQ(s.entryPlanes, 1);
    EXPECT_EQ(s.entryBits, 4);
    // The image follows directly after the 6-byte header and the single 16-byte entry.
    EXPECT_EQ(s.imageOffset, 22u);
    // The resource must run exactly to the end of the file.
    EXPECT_EQ(s.imageOffset + s.bytesInResource, s.fileSize);
    EXPECT_EQ(s.width, width);
    // The stored height counts the colour rows and the mask rows.
    EXPECT_EQ(s.height, 2 * height);
    EXPECT_EQ(s.planes, 1);
    // The image size excludes the 40-byte header and the 64-byte palette of 16 four-byte entries.
    EXPECT_EQ(s.imageSize, s.bytesInResource - 40 - 64);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(s.palette[i].r, icone.palette[i].r) << i;
        EXPECT_EQ(s.palette[i].g, icone.palette[i].g) << i;
        EXPECT_EQ(s.palette[i].b, icone.palette[i].b) << i;
        EXPECT_EQ(s.palette[i].reserved, 0) << i;
    }
    EXPECT_EQ(s.transparent, icone.transparent);
    for (std::size_t i = 0; i < icone.indices.size(); ++i) {
        // Where the mask is set, the colour index is expected to be 0 whatever the source held.
        EXPECT_EQ(s.indices[i], icone.transparent[i] ? 0 : icone.indices[i]) << "pixel " << i;
    }
}

// 32 needs no row padding; 5 and 33 pad both bitmaps; 256 checks the 0 stored in the directory.
INSTANTIATE_TEST_SUITE_P(Tailles, EcrireIco,
                         ::testing::Values(std::pair{32, 32}, std::pair{5, 3}, std::pair{33, 2}, std::pair{256, 256}));

TEST(EcrireIcoRefus, ThrowsOnBadInput) {
    Icone16Couleurs index16 = motif(4, 4);
    // 16 does not fit in 4 bits.
    index16.indices[5] = 16;
    EXPECT_THROW(outils::ecrireIco(index16), std::invalid_argument);

    Icone16Couleurs maskShort = motif(4, 4);
    // The mask is one entry shorter than the indices.
    maskShort.transparent.pop_back();
    EXPECT_THROW(outils::ecrireIco(maskShort), std::invalid_argument);

    Icone16Couleurs tooWide = motif(4, 4);
    // Wider than a directory byte can record.
    tooWide.width = 257;
    EXPECT_THROW(outils::ecrireIco(tooWide), std::invalid_argument);
}

}  // namespace
}  // namespace hydrelle::tests
