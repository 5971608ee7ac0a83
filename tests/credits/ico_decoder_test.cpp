// The program reads its icon itself: every pixel of what the icon writer makes comes back,
// with the mask as the transparent entry, and anything but a plain bitmap icon is refused.
#include "ico_structure.h"
#include "ico_writer.h"
#include "map/ico_decoder.h"
#include "palette_vga.h"
#include "structure_gif.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace hydrelle::tests {
namespace {

using namespace outils;

Icone16Couleurs motif(int width, int height) {
    Icone16Couleurs icone;
    icone.width = width;
    icone.height = height;
    for (std::size_t i = 0; i < 16; ++i) icone.palette[i] = PaletteVga[i];
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            icone.indices.push_back(static_cast<std::uint8_t>((x * 7 + y * 3) % 16));
            icone.transparent.push_back((x + 2 * y) % 5 == 0);
        }
    return icone;
}

// Colour of each pixel, or nothing where the desktop shows through.
void expectSamePixels(const Picture& p, const Icone16Couleurs& icone) {
    ASSERT_EQ(p.width, icone.width);
    ASSERT_EQ(p.height, icone.height);
    ASSERT_TRUE(p.transparentIndex);
    for (int y = 0; y < icone.height; ++y)
        for (int x = 0; x < icone.width; ++x) {
            const auto i = static_cast<std::size_t>(y * icone.width + x);
            const std::uint8_t index = p.pixels[i];
            if (icone.transparent[i]) {
                EXPECT_EQ(index, *p.transparentIndex) << x << "," << y;
                continue;
            }
            const Rgb c = icone.palette[icone.indices[i]];
            EXPECT_NE(index, *p.transparentIndex) << x << "," << y;
            EXPECT_EQ(p.pixel(x, y), rgb(c.r, c.g, c.b)) << x << "," << y;
        }
}

class IcoRoundTrip : public testing::TestWithParam<std::pair<int, int>> {};

// Widths that leave rows of either bitmap short of a 32-bit word check the padding.
TEST_P(IcoRoundTrip, GivesBackEveryPixelAndTheMask) {
    const auto [width, height] = GetParam();
    const Icone16Couleurs icone = motif(width, height);
    const auto p = decodeIco(ecrireIco(icone));
    ASSERT_TRUE(p);
    expectSamePixels(*p, icone);
}

INSTANTIATE_TEST_SUITE_P(Sizes, IcoRoundTrip,
                         testing::Values(std::pair{32, 32}, std::pair{5, 3}, std::pair{1, 1}, std::pair{33, 2},
                                         std::pair{256, 4}));

TEST(CarriedIcon, DecodesAsTheFileReaderSeesIt) {
    const std::vector<std::uint8_t> octets = lireFichier(HYDRELLE_ICON_FILE);
    const StructureIco ico = lireIco(octets);
    const auto p = decodeIco(octets);
    ASSERT_TRUE(p);
    Icone16Couleurs attendue;
    for (std::size_t i = 0; i < 16; ++i) attendue.palette[i] = {ico.palette[i].r, ico.palette[i].g, ico.palette[i].b};
    attendue.indices = ico.indices;
    attendue.transparent = ico.transparent;
    expectSamePixels(*p, attendue);
}

// An icon of 8 bits per pixel, written byte by byte: `entries` colours in the table, the
// header's colour count `coloursUsed` (0 stands for all 256), every pixel a different entry
// and every third one left to the desktop.
std::vector<std::uint8_t> icone8Bits(int entries, std::uint32_t coloursUsed) {
    constexpr std::uint32_t Side = 16, PixelBytes = Side * Side, MaskBytes = Side * 4;
    const auto n = static_cast<std::uint32_t>(entries);
    std::vector<std::uint8_t> o;
    // Little-endian fields of 1, 2 or 4 bytes.
    const auto put = [&o](std::initializer_list<std::pair<std::uint32_t, int>> fields) {
        for (const auto& [v, bytes] : fields)
            for (int i = 0; i < bytes; ++i) o.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put({{0, 2}, {1, 2}, {1, 2}});  // directory: an icon, one image
    put({{Side, 1}, {Side, 1}, {0, 1}, {0, 1}, {1, 2}, {8, 2}, {40 + 4 * n + PixelBytes + MaskBytes, 4}, {22, 4}});
    put({{40, 4}, {Side, 4}, {2 * Side, 4}, {1, 2}, {8, 2}, {0, 4}, {PixelBytes + MaskBytes, 4}, {0, 4}, {0, 4},
         {coloursUsed, 4}, {0, 4}});  // bitmap header
    for (std::uint32_t i = 0; i < n; ++i) put({{i, 1}, {0x80, 1}, {255 - i, 1}, {0, 1}});  // blue, green, red
    for (std::uint32_t row = Side; row-- > 0;)  // bottom row first
        for (std::uint32_t x = 0; x < Side; ++x) put({{(row * Side + x) % n, 1}});
    for (std::uint32_t row = Side; row-- > 0;) {
        std::uint32_t mask = 0;
        for (std::uint32_t x = 0; x < Side; ++x)
            if ((row * Side + x) % 3 == 0) mask |= 0x8000u >> x;
        put({{mask >> 8, 1}, {mask, 1}, {0, 2}});
    }
    return o;
}

// Eight bits hold 256 entries, but the transparent entry follows the table: a table of 255
// leaves it the last one; a full table of 256, whether the header counts it or leaves 0 for
// all, leaves it none and is refused.
TEST(Ico8Bits, TheTransparentEntryNeedsRoomAfterTheTable) {
    const auto p = decodeIco(icone8Bits(255, 255));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->transparentIndex, 255);
    for (int i = 0; i < 16 * 16; ++i) {
        const auto index = p->pixels[static_cast<std::size_t>(i)];
        if (i % 3 == 0) {
            EXPECT_EQ(index, 255) << i;
        } else {
            EXPECT_EQ(index, i % 255) << i;
            EXPECT_EQ(p->palette[index], rgb(static_cast<std::uint8_t>(255 - index), 0x80, index)) << i;
        }
    }
    EXPECT_FALSE(decodeIco(icone8Bits(256, 256)));
    EXPECT_FALSE(decodeIco(icone8Bits(256, 0)));
}

struct Refus {
    const char* nom;
    std::function<void(std::vector<std::uint8_t>&)> abimer;
};

void PrintTo(const Refus& r, std::ostream* os) { *os << r.nom; }

class IcoRefused : public testing::TestWithParam<Refus> {};

TEST_P(IcoRefused, GivesNoPicture) {
    std::vector<std::uint8_t> octets = ecrireIco(motif(32, 32));
    GetParam().abimer(octets);
    EXPECT_FALSE(decodeIco(octets));
}

// Offsets: the directory's type at 2 and count at 4, the image at 22; in the bitmap header
// the height at 8, the bits per pixel at 14, the compression at 16.
INSTANTIATE_TEST_SUITE_P(
    Ico, IcoRefused,
    testing::Values(Refus{"Empty", [](auto& o) { o.clear(); }},
                    Refus{"DirectoryOnly", [](auto& o) { o.resize(22); }},
                    Refus{"MaskCutShort", [](auto& o) { o.pop_back(); }},
                    Refus{"Cursor", [](auto& o) { o[2] = 2; }},
                    Refus{"NoImage", [](auto& o) { o[4] = 0; }},
                    Refus{"ImageOffsetPastTheEnd", [](auto& o) { o[18] = 0xFF; o[19] = 0xFF; }},
                    Refus{"Png", [](auto& o) { o[22] = 0x89; o[23] = 'P'; o[24] = 'N'; o[25] = 'G'; }},
                    Refus{"Compressed", [](auto& o) { o[22 + 16] = 2; }},
                    Refus{"TrueColour", [](auto& o) { o[22 + 14] = 24; }},
                    Refus{"OddHeight", [](auto& o) { o[22 + 8] = 63; }}),
    [](const auto& p) { return std::string(p.param.nom); });

}  // namespace
}  // namespace hydrelle::tests
