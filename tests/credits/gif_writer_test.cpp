// The GIF writer: the format fields it promises, read back from the bytes, and its pixels through giflib.
#include "structure_gif.h"
#include "tools/gif/gif_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hydrelle::tests {
namespace {

using outils::FormatGif;
using outils::Rgb;
using outils::ecrireGif;

// Entry i is (i, 255-i, i*7 kept to 8 bits); entry 40, for example, is (40, 215, 24), because 280
// wraps to 24.
std::vector<Rgb> paletteDe(int entries) {
    std::vector<Rgb> palette;
    for (int i = 0; i < entries; ++i) {
        palette.push_back(Rgb{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                              static_cast<std::uint8_t>(i * 7)});
    }
    return palette;
}

// A pattern that touches every entry and leaves runs for the LZW coder to find.
std::vector<std::uint8_t> motif(int width, int height, int entries) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each index repeats over three columns and shifts by 5 per row; with 2 entries, (4,
            // 1) gives (1+5)%2 = 0.
            pixels.push_back(static_cast<std::uint8_t>(((x / 3) + y * 5) % entries));
        }
    }
    return pixels;
}

// resolution is the raw colour resolution field, codeSize the LZW minimum code size, and an empty
// transparent means an opaque picture.
struct CasFormat {
    const char* name;
    int width, height, entries, resolution, codeSize;
    bool graphicControl;
    std::optional<int> transparent;
};

void PrintTo(const CasFormat& cas, std::ostream* os) { *os << cas.name; }

class EcrireGifFormat : public ::testing::TestWithParam<CasFormat> {};

TEST_P(EcrireGifFormat, FieldsAndPixelsRoundTrip) {
    const CasFormat& cas = GetParam();
    const FormatGif format{cas.width, cas.height, paletteDe(cas.entries), cas.resolution, cas.codeSize,
                           cas.graphicControl, cas.transparent};
    const auto pixels = motif(cas.width, cas.height, cas.entries);
    const auto bytes = ecrireGif(format, pixels);

    const StructureGif s = lireStructure(bytes);
    EXPECT_EQ(ecartsImageUnique(s), std::vector<std::string>{});
    EXPECT_EQ(s.width, cas.width);
    EXPECT_EQ(s.height, cas.height);
    EXPECT_EQ(s.colourResolutionField, cas.resolution);
    // The table size field encodes entries as 2 << field: field 0 gives 2, field 3 gives 16, and
    // field 7 gives 256.
    EXPECT_EQ(2 << s.tableSizeField, cas.entries);
    ASSERT_EQ(s.globalTableBytes.size(), static_cast<std::size_t>(3 * cas.entries));
    for (int i = 0; i < cas.entries; ++i) {
        const Rgb& c = format.palette[static_cast<std::size_t>(i)];
        const auto at = static_cast<std::size_t>(3 * i);
        EXPECT_EQ(s.globalTableBytes[at], c.r) << "entry " << i;
        EXPECT_EQ(s.globalTableBytes[at + 1], c.g) << "entry " << i;
        EXPECT_EQ(s.globalTableBytes[at + 2], c.b) << "entry " << i;
    }

    if (cas.graphicControl) {
        ASSERT_EQ(s.graphicControls.size(), 1u);
        const ControleGraphique& g = s.graphicControls[0];
        EXPECT_EQ(g.disposal, 0);
        EXPECT_FALSE(g.userInput);
        EXPECT_EQ(g.delay, 0);
        // The transparency flag is set exactly when an index was given; with none, the index byte
        // reads 0.
        EXPECT_EQ(g.transparencyFlag, cas.transparent.has_value());
        EXPECT_EQ(g.transparentIndex, cas.transparent.value_or(0));
    } else {
        EXPECT_TRUE(s.graphicControls.empty());
    }
    // 0xF9 is the GIF graphic control extension label, so a picture without one must carry no
    // extension at all.
    EXPECT_EQ(s.extensionLabels, cas.graphicControl ? std::vector<int>{0xF9} : std::vector<int>{})
        << "no extension but the graphic control";

    ASSERT_EQ(s.images.size(), 1u);
    EXPECT_EQ(s.images[0].minCodeSize, cas.codeSize);

    const PixelsGif decoded = decoderPixels(bytes);
    EXPECT_EQ(decoded.width, cas.width);
    EXPECT_EQ(decoded.height, cas.height);
    EXPECT_EQ(decoded.indices, pixels);

    // Writing the same format and pixels a second time must give identical bytes.
    EXPECT_EQ(ecrireGif(format, pixels), bytes) << "same input, different bytes";
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EcrireGifFormat,
    ::testing::Values(
        // A large map-like picture: 256 entries, 8-bit resolution, no graphic control. Big enough
        // for the coder to fill its 4096-code dictionary and reset.
        CasFormat{"Table256Res7", 300, 200, 256, 7, 8, false, std::nullopt},
        CasFormat{"Opaque2Entries", 101, 16, 2, 0, 2, true, std::nullopt},
        CasFormat{"Transparent2Entries", 40, 9, 2, 0, 2, true, 1},
        CasFormat{"Transparent16Entries", 32, 32, 16, 3, 4, true, 15},
        CasFormat{"OnePixel", 1, 1, 4, 1, 2, false, std::nullopt}),
    [](const auto& cas) { return std::string(cas.param.name); });

struct CasRefus {
    const char* name;
    FormatGif format;
    std::vector<std::uint8_t> pixels;
};

void PrintTo(const CasRefus& cas, std::ostream* os) { *os << cas.name; }

class EcrireGifRefus : public ::testing::TestWithParam<CasRefus> {};

TEST_P(EcrireGifRefus, Throws) {
    EXPECT_THROW(ecrireGif(GetParam().format, GetParam().pixels), std::invalid_argument);
}

// A valid 2 by 2 picture with two entries, code size 2 and a graphic control, which each refusal
// case breaks in one respect.
FormatGif deuxSurDeux() { return FormatGif{2, 2, paletteDe(2), 0, 2, true, std::nullopt}; }

// The captureless lambdas below convert to this function pointer, and each changes one field of
// the valid base.
FormatGif avec(void (*changer)(FormatGif&)) {
    FormatGif f = deuxSurDeux();
    changer(f);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, EcrireGifRefus,
    ::testing::Values(
        CasRefus{"ThreeEntries", avec([](FormatGif& f) { f.palette = paletteDe(3); }), {0, 1, 1, 0}},
        CasRefus{"OneEntry", avec([](FormatGif& f) { f.palette = paletteDe(1); }), {0, 0, 0, 0}},
        CasRefus{"TooManyEntries", avec([](FormatGif& f) { f.palette = paletteDe(512); }), {0, 1, 1, 0}},
        CasRefus{"ResolutionEight", avec([](FormatGif& f) { f.colourResolutionField = 8; }), {0, 1, 1, 0}},
        CasRefus{"CodeSizeGiflibCannotWrite", avec([](FormatGif& f) { f.minCodeSize = 8; }), {0, 1, 1, 0}},
        CasRefus{"TransparentOutsideTable", avec([](FormatGif& f) { f.transparentIndex = 2; }), {0, 1, 1, 0}},
        CasRefus{"ZeroWidth", avec([](FormatGif& f) { f.width = 0; }), {}},
        CasRefus{"PixelCountShort", deuxSurDeux(), {0, 1, 1}},
        CasRefus{"PixelOutsideTable", deuxSurDeux(), {0, 1, 2, 0}}),
    [](const auto& cas) { return std::string(cas.param.name); });

// Four entries still give 2 rather than 1, because of the floor of two; above that the result is
// log2 of the entry count, as 16 gives 4 and 256 gives 8.
TEST(TailleCodeMinimale, FollowsTableSizeWithFloorOfTwo) {
    EXPECT_EQ(outils::tailleCodeMinimale(2), 2);
    EXPECT_EQ(outils::tailleCodeMinimale(4), 2);
    EXPECT_EQ(outils::tailleCodeMinimale(16), 4);
    EXPECT_EQ(outils::tailleCodeMinimale(256), 8);
}

}  // namespace
}  // namespace hydrelle::tests
