// The committed application icon: one 32 x 32 image in the 16 standard colours, a third of it transparent.
#include "structure_gif.h"
#include "ico_structure.h"
#include "palette_vga.h"

#include <gtest/gtest.h>

namespace hydrelle::tests {
namespace {

using namespace outils;

class IconeCommise : public ::testing::Test {
protected:
    // Each test parses the file afresh when the fixture is built, so a malformed icon fails there,
    // before any check.
    StructureIco ico = lireIco(lireFichier(HYDRELLE_ICON_FILE));
};

TEST_F(IconeCommise, OneImageOf32By32In16Colours) {
    EXPECT_EQ(ico.type, 1);
    EXPECT_EQ(ico.count, 1);
    EXPECT_EQ(ico.entryWidth, 32);
    EXPECT_EQ(ico.entryHeight, 32);
    EXPECT_EQ(ico.entryColours, 16);
    EXPECT_EQ(ico.entryBits, 4);
    EXPECT_EQ(ico.width, 32);
    // 32 colour rows plus 32 mask rows.
    EXPECT_EQ(ico.height, 64);
    EXPECT_EQ(ico.bitCount, 4);
    // The single image must end exactly at the end of the file.
    EXPECT_EQ(ico.imageOffset + ico.bytesInResource, ico.fileSize);
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(ico.palette[i].r, PaletteVga[i].r) << i;
        EXPECT_EQ(ico.palette[i].g, PaletteVga[i].g) << i;
        EXPECT_EQ(ico.palette[i].b, PaletteVga[i].b) << i;
    }
}

// France in blue, white and red from west to east, black rivers, a grey shadow; nothing else.
TEST_F(IconeCommise, ShowsTheBandsRiversAndShadowOnATransparentGround) {
    int transparent = 0;
    int count[16] = {};
    double sumX[16] = {};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const auto i = static_cast<std::size_t>(y * 32 + x);
            if (ico.transparent[i]) {
                ++transparent;
                // Transparent pixels must hold `Noir`; they are kept out of the colour tallies
                // below.
                EXPECT_EQ(ico.indices[i], Noir) << "a transparent pixel must not tint the desktop";
                continue;
            }
            ++count[ico.indices[i]];
            sumX[ico.indices[i]] += x;
        }
    }
    // Between a quarter and five twelfths of the 1024 pixels: more than 256 and fewer than 426.
    EXPECT_GT(transparent, 1024 / 4);
    EXPECT_LT(transparent, 1024 * 5 / 12);
    for (int colour = 0; colour < 16; ++colour) {
        // Exactly these five colours must each cover more than 10 pixels; every other colour must
        // cover none.
        const bool used = colour == Noir || colour == Gris || colour == BleuVif || colour == Blanc || colour == RougeVif;
        if (!used) {
            EXPECT_EQ(count[colour], 0) << "colour " << colour;
        } else {
            EXPECT_GT(count[colour], 10) << "colour " << colour;
        }
    }
    // Stops the test before the mean columns below could divide by a zero count.
    ASSERT_GT(count[BleuVif] * count[Blanc] * count[RougeVif], 0);
    // The mean column of each band rises from blue to white to red, that is, west to east.
    EXPECT_LT(sumX[BleuVif] / count[BleuVif], sumX[Blanc] / count[Blanc]);
    EXPECT_LT(sumX[Blanc] / count[Blanc], sumX[RougeVif] / count[RougeVif]);
}

}  // namespace
}  // namespace hydrelle::tests
