// Drawing the icon from a small map: bands west to east, rivers, shadow, and only the mainland.
#include "dessin_icone.h"
#include "palette_vga.h"

#include <gtest/gtest.h>

namespace hydrelle::tests {
namespace {

using namespace outils;

constexpr Rgb Mer{166, 202, 240};
constexpr Rgb Terre{255, 255, 255};
constexpr Rgb Riviere{128, 160, 192};
constexpr Rgb Trait{0, 0, 0};

// 80 x 60 map: sea, a land block of 60 x 30 at (5, 5) framed by a black coast line, a river
// line down its middle, and a smaller island in the bottom right corner that must be left out.
ImageRgb carte() {
    ImageRgb map;
    map.width = 80;
    map.height = 60;
    map.pixels.assign(80 * 60, Mer);
    auto set = [&map](int x, int y, Rgb c) { map.pixels[static_cast<std::size_t>(y * 80 + x)] = c; };
    for (int y = 4; y <= 35; ++y) {
        for (int x = 4; x <= 65; ++x) {
            const bool edge = y == 4 || y == 35 || x == 4 || x == 65;
            set(x, y, edge ? Trait : (x == 35 ? Riviere : Terre));
        }
    }
    for (int y = 45; y < 58; ++y) {
        for (int x = 68; x < 78; ++x) {
            set(x, y, Terre);
        }
    }
    return map;
}

TEST(DessinerIcone, BandsRiverShadowAndInset) {
    ReglagesIcone reglages;
    reglages.taille = 32;
    reglages.decalageOmbre = 2;
    // Only the masked river is drawn: the one at x 35 is in the map's colour, the one at x 51 in
    // the mask alone, and the mask's line across the sea must not show.
    std::vector<bool> rivieres(80 * 60, false);
    for (int y = 0; y < 60; ++y) {
        rivieres[static_cast<std::size_t>(y * 80 + 51)] = true;
    }
    const Icone16Couleurs icone = dessinerIcone(carte(), rivieres, reglages);
    ASSERT_EQ(icone.indices.size(), 32u * 32u);
    auto index = [&](int x, int y) { return icone.indices[static_cast<std::size_t>(y * 32 + x)]; };
    auto clair = [&](int x, int y) { return icone.transparent[static_cast<std::size_t>(y * 32 + x)]; };

    // The 60 x 30 block fills the 30 columns left for it; 15 rows, centred in 30.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool land = x < 30 && y >= 7 && y < 22;
            const bool shadow = !land && x >= 2 && y >= 9 && y < 24;
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            if (land) {
                ASSERT_FALSE(clair(x, y));
                const std::uint8_t expected = x == 23 ? Noir : x < 10 ? BleuVif : x < 20 ? Blanc : RougeVif;
                EXPECT_EQ(index(x, y), expected);
            } else if (shadow) {
                ASSERT_FALSE(clair(x, y));
                EXPECT_EQ(index(x, y), Gris);
            } else {
                EXPECT_TRUE(clair(x, y));
            }
        }
    }
}

// With the outline on, the land never meets the transparent ground or its shadow directly, and
// the shadow still lies right of and below the whole outlined shape.
TEST(DessinerIcone, OutlineRingsTheLand) {
    ReglagesIcone reglages;
    reglages.contour = true;
    reglages.decalageOmbre = 1;
    const Icone16Couleurs icone = dessinerIcone(carte(), std::vector<bool>(80 * 60, false), reglages);
    auto at = [&](int x, int y) { return static_cast<std::size_t>(y * 32 + x); };
    auto land = [&](int x, int y) {
        return x >= 0 && x < 32 && y >= 0 && y < 32 && !icone.transparent[at(x, y)] &&
               icone.indices[at(x, y)] != Noir && icone.indices[at(x, y)] != Gris;
    };
    int outline = 0, shadow = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            bool nextToLand = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    nextToLand = nextToLand || land(x + dx, y + dy);
                }
            }
            if (!land(x, y) && nextToLand) {
                ASSERT_FALSE(icone.transparent[at(x, y)]);
                EXPECT_EQ(icone.indices[at(x, y)], Noir);
                ++outline;
            }
            if (!icone.transparent[at(x, y)] && icone.indices[at(x, y)] == Gris) {
                EXPECT_FALSE(land(x - 1, y - 1)) << "shadow directly under land";
                EXPECT_FALSE(icone.transparent[at(x - 1, y - 1)]) << "shadow not under the shape";
                ++shadow;
            }
        }
    }
    EXPECT_GT(outline, 0);
    EXPECT_GT(shadow, 0);
}

TEST(DessinerIcone, MapWithoutLandThrows) {
    ImageRgb mer;
    mer.width = 4;
    mer.height = 4;
    mer.pixels.assign(16, Mer);
    EXPECT_THROW(dessinerIcone(mer, std::vector<bool>(16, false), ReglagesIcone{}), std::runtime_error);
}

}  // namespace
}  // namespace hydrelle::tests
