// Decoding of GIF pictures from memory: what a good picture yields, and that a bad one yields
// nothing without crashing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gif_fixtures.h"
#include "map/gif_decoder.h"

namespace hydrelle::tests {
namespace {

constexpr Couleur Bleu = 0x00FF0000;
constexpr Couleur Rouge = 0x000000FF;
constexpr Couleur Vert = 0x0000FF00;
// Noir is also what the palette holds past the end of a colour table, and so what pixel() answers
// for an index the table lacks.
constexpr Couleur Noir = 0x00000000;

// The palette answers the table, then black up to 256 entries.
void expectPalette(const Picture& p, const std::vector<Couleur>& table) {
    // The palette always has 256 entries, so any 8-bit index stays inside it; a two-entry table
    // gives its 2 colours and then 254 blacks.
    ASSERT_EQ(p.palette.size(), 256u);
    for (std::size_t i = 0; i < p.palette.size(); ++i)
        EXPECT_EQ(p.palette[i], i < table.size() ? table[i] : Noir) << "entry " << i;
}

// A fixture encoded with giflib and what decodeGif must give back: the canvas size, the table
// before black padding, row-major indices and the transparent index, if any.
struct DecodeCase {
    std::string name;
    GifFixture gif;
    int width, height;
    std::vector<Couleur> palette;
    std::vector<std::uint8_t> pixels;
    std::optional<int> transparent;
};

// Gives 0, 1, …, modulo - 1, 0, … for n values; ramp(300, 256) reaches every index of a full table
// and then wraps to 0..43.
std::vector<std::uint8_t> ramp(int n, int modulo) {
    std::vector<std::uint8_t> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<std::uint8_t>(i % modulo));
    return v;
}

std::vector<DecodeCase> decodeCases() {
    // duo is a two-entry table; p3x2 is a 3 x 2 image whose rows are {0, 1, 1} and {1, 0, 0}.
    const std::vector<Couleur> duo{Bleu, clWhite};
    const std::vector<std::uint8_t> p3x2{0, 1, 1, 1, 0, 0};
    // Every entry of grand differs in its first component, so a palette entry read from the wrong
    // slot fails expectPalette.
    std::vector<Couleur> grand(256);
    for (std::size_t i = 0; i < grand.size(); ++i) grand[i] = rgb(static_cast<std::uint8_t>(i), 7, 200);
    // In the 4 x 3 screen cases, the image at (1, 1) gives row 0 as 2 2 2 2, row 1 as 2 0 1 1 and
    // row 2 as 2 1 0 0; with transparency 1, the area outside the image takes 1 instead of
    // background 2. The 11-row interlaced image has rows in all four passes: 0 and 8; then 4; then
    // 2, 6 and 10; then the odd rows. The second image's graphic control must not reach the first.
    return {
        {"overlay_transparent_white",
         {.width = 3, .height = 2, .globalTable = duo, .images = {{.width = 3, .height = 2, .pixels = p3x2, .graphicControl = 1}}},
         3, 2, duo, p3x2, 1},
        {"graphic_control_with_flag_clear",
         {.width = 3, .height = 2, .globalTable = duo, .images = {{.width = 3, .height = 2, .pixels = p3x2, .graphicControl = -1}}},
         3, 2, duo, p3x2, std::nullopt},
        {"no_graphic_control",
         {.width = 3, .height = 2, .globalTable = duo, .images = {{.width = 3, .height = 2, .pixels = p3x2}}},
         3, 2, duo, p3x2, std::nullopt},
        {"full_table_of_256",
         {.width = 20, .height = 15, .globalTable = grand, .images = {{.width = 20, .height = 15, .pixels = ramp(300, 256)}}},
         20, 15, grand, ramp(300, 256), std::nullopt},
        {"local_table_wins_over_global",
         {.width = 3, .height = 2, .globalTable = duo,
          .images = {{.width = 3, .height = 2, .pixels = p3x2, .localTable = {Rouge, Vert}}}},
         3, 2, {Rouge, Vert}, p3x2, std::nullopt},
        {"local_table_only",
         {.width = 3, .height = 2, .images = {{.width = 3, .height = 2, .pixels = p3x2, .localTable = {Rouge, Vert}}}},
         3, 2, {Rouge, Vert}, p3x2, std::nullopt},
        {"interlaced_rows_back_in_place",
         {.width = 2, .height = 11, .globalTable = grand,
          .images = {{.width = 2, .height = 11, .pixels = ramp(22, 256), .interlaced = true}}},
         2, 11, grand, ramp(22, 256), std::nullopt},
        {"screen_smaller_than_image_is_enlarged",
         {.width = 1, .height = 1, .globalTable = duo, .images = {{.width = 3, .height = 2, .pixels = p3x2}}},
         3, 2, duo, p3x2, std::nullopt},
        {"screen_around_image_shows_background_index",
         {.width = 4, .height = 3, .globalTable = {Bleu, clWhite, Rouge, Vert}, .background = 2,
          .images = {{.left = 1, .top = 1, .width = 3, .height = 2, .pixels = p3x2}}},
         4, 3, {Bleu, clWhite, Rouge, Vert}, {2, 2, 2, 2, 2, 0, 1, 1, 2, 1, 0, 0}, std::nullopt},
        {"screen_around_image_is_transparent_when_it_can_be",
         {.width = 4, .height = 3, .globalTable = {Bleu, clWhite, Rouge, Vert}, .background = 2,
          .images = {{.left = 1, .top = 1, .width = 3, .height = 2, .pixels = p3x2, .graphicControl = 1}}},
         4, 3, {Bleu, clWhite, Rouge, Vert}, {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0}, 1},
        {"first_image_only_with_its_own_graphic_control",
         {.width = 3, .height = 2, .globalTable = duo,
          .images = {{.width = 3, .height = 2, .pixels = p3x2},
                     {.width = 3, .height = 2, .pixels = {1, 1, 1, 1, 1, 1}, .graphicControl = 0}}},
         3, 2, duo, p3x2, std::nullopt},
        {"last_graphic_control_before_the_image_counts",
         {.width = 3, .height = 2, .globalTable = duo,
          .images = {{.width = 3, .height = 2, .pixels = p3x2, .graphicControl = 0}}},
         3, 2, duo, p3x2, 0},
    };
}

// gtest prints a parameter with this in failure messages, showing the case's name instead of its
// bytes.
void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, YieldsSizePaletteIndicesAndTransparency) {
    const DecodeCase& c = GetParam();
    const auto picture = decodeGif(writeGif(c.gif));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    expectPalette(*picture, c.palette);
    EXPECT_EQ(picture->pixels, c.pixels);
    EXPECT_EQ(picture->transparentIndex, c.transparent);
}

// The lambda makes each case's name the test's suffix, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gif, Decode, testing::ValuesIn(decodeCases()),
                         [](const auto& p) { return p.param.name; });

// Two graphic control extensions ahead of one image: the nearer one decides, also when it
// clears the transparency the earlier one set.
TEST(DecodeGif, NearestGraphicControlDecidesTheTransparency) {
    // nearer 1 makes the image's own extension set index 1; nearer -1 gives it an extension with
    // the flag clear, which must undo the earlier one's index 0.
    for (auto [nearer, expected] : {std::pair{1, std::optional<int>{1}}, std::pair{-1, std::optional<int>{}}}) {
        Bytes bytes = writeGif({.width = 2, .height = 1, .globalTable = {Bleu, clWhite},
                                .images = {{.width = 2, .height = 1, .pixels = {0, 1}, .graphicControl = nearer}}});
        // 13 bytes of signature and screen descriptor, plus 6 for the two-entry global table: the
        // earlier extension goes straight after the table, ahead of the image's own.
        const std::size_t afterTable = 13 + 6;
        // Introducer, graphic control label, block size 4, packed field with the transparency flag
        // set, two delay bytes, index 0 and the block terminator.
        const Bytes earlier{0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00};  // transparent index 0
        bytes.insert(bytes.begin() + afterTable, earlier.begin(), earlier.end());
        const auto picture = decodeGif(bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->transparentIndex, expected) << "nearer " << nearer;
    }
}

// Some encoders stop the image data after the last pixel without writing the end code; the
// image is complete all the same.
TEST(DecodeGif, ImageWithoutEndCodeDecodesCompletely) {
    // 24 pixels in rows of 1 0 1: a stroke down the middle column, on transparent index 1.
    HandGif gif{.width = 3, .height = 8, .table = {Bleu, clWhite}, .transparent = 1, .pixels = {}};
    for (int i = 0; i < 24; ++i) gif.pixels.push_back(i % 3 == 1 ? 0 : 1);
    // The same pixels must come back whether or not the stream ends with the end code.
    for (bool endCode : {true, false}) {
        gif.endCode = endCode;
        const auto picture = decodeGif(handGif(gif));
        ASSERT_TRUE(picture) << "end code " << endCode;
        EXPECT_EQ(picture->width, 3);
        EXPECT_EQ(picture->height, 8);
        EXPECT_EQ(picture->pixels, gif.pixels) << "end code " << endCode;
        EXPECT_EQ(picture->transparentIndex, 1);
    }
}

// A corrupt picture may hold indices past its colour table; reading such a pixel must stay
// inside the palette.
TEST(DecodeGif, IndexBeyondTheColourTableAnswersBlack) {
    // With two table entries, hand coding still stores indices 2 and 3; the palette's black
    // padding answers them.
    const auto picture =
        decodeGif(handGif({.width = 4, .height = 1, .table = {Bleu, clWhite}, .pixels = {0, 1, 2, 3}}));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->pixel(0, 0), Bleu);
    EXPECT_EQ(picture->pixel(1, 0), clWhite);
    EXPECT_EQ(picture->pixel(2, 0), Noir);
    EXPECT_EQ(picture->pixel(3, 0), Noir);
}

// The canvas, screen and image together, may reach the bound and no further; a picture that
// would pass it is refused, however few bytes it has.
TEST(DecodeGif, CanvasUpToTheBoundDecodesAndNoLarger) {
    struct Case {
        const char* name;
        int screenWidth, screenHeight, imageLeft;
        bool decodes;
    };
    // The bound is 2,097,152 pixels, and the canvas counts the image as well as the screen.
    static_assert(MaxPicturePixels == 2048 * 1024);
    // 2049 x 1024 = 2,098,176 is over the bound; a 2-pixel image at left 2047 reaches column 2049;
    // 32 x 65535 = 2,097,120 fits but 33 x 65535 = 2,162,655 does not; 65535² = 4,294,836,225 is
    // beyond a signed 32-bit int.
    const Case cases[] = {
        {"screen_at_the_bound", 2048, 1024, 0, true},
        {"screen_one_column_over", 2049, 1024, 0, false},
        {"image_widening_the_screen_past_it", 2048, 1024, 2047, false},
        {"tall_screen_within_it", 32, 65535, 0, true},
        {"tall_screen_over", 33, 65535, 0, false},
        // Its area overflows 32 bits: refused by the bound, not by a failed allocation.
        {"largest_screen_a_header_can_declare", 65535, 65535, 0, false},
    };
    for (const Case& c : cases) {
        const auto picture = decodeGif(writeGif({.width = c.screenWidth, .height = c.screenHeight,
                                                 .globalTable = {Bleu, clWhite},
                                                 .images = {{.left = c.imageLeft, .width = 2, .height = 1,
                                                             .pixels = {0, 1}}}}));
        // The 2 x 1 image fits inside each screen that decodes, so the canvas keeps the screen's
        // size.
        EXPECT_EQ(picture != nullptr, c.decodes) << c.name;
        if (picture) {
            EXPECT_EQ(picture->width, c.screenWidth) << c.name;
            EXPECT_EQ(picture->height, c.screenHeight) << c.name;
        }
    }
}

// b is taken by value, so `good` stays intact for the other cases; `at` must lie inside b.
Bytes withByte(Bytes b, std::size_t at, std::uint8_t value) {
    b[at] = value;
    return b;
}

struct BadCase {
    std::string name;
    Bytes bytes;
};

std::vector<BadCase> badCases() {
    const Bytes good = writeGif({.width = 3, .height = 2, .globalTable = {Bleu, clWhite},
                                 .images = {{.width = 3, .height = 2, .pixels = {0, 1, 1, 1, 0, 0}, .graphicControl = 1}}});
    Bytes garbage;
    // 500 bytes below 251, the same on every run.
    for (int i = 0; i < 500; ++i) garbage.push_back(static_cast<std::uint8_t>((i * 7919 + 13) % 251));
    Bytes gifGarbage{'G', 'I', 'F', '8', '9', 'a'};
    gifGarbage.insert(gifGarbage.end(), garbage.begin(), garbage.end());
    // Header, screen and table are kept (19 bytes) and the trailer follows: a well-formed file
    // that has no image.
    Bytes noData = good;
    noData.resize(13 + 6);
    noData.push_back(0x3B);  // trailer straight after the colour table
    // Screen and image each declare 65,535 x 65,535 pixels, over four billion, in 35 bytes, so
    // only the size bound can refuse it.
    Bytes huge{'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0, 255, 255, 255, 255,
               0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 2, 0x4C, 0x01, 0, 0x3B};
    // giflib refuses to write a picture without a colour table: drop the global one by hand.
    Bytes noColourTable = handGif({.width = 2, .height = 1, .table = {Bleu, clWhite}, .pixels = {0, 1}});
    // Byte 10 is the screen's packed field; clearing it drops the global table flag, and the six
    // table bytes at 13..18 go, so the image descriptor follows the screen descriptor.
    noColourTable[10] = 0x00;
    noColourTable.erase(noColourTable.begin() + 13, noColourTable.begin() + 19);
    // Offsets in `good` follow giflib's layout: 19 bytes up to the table's end, the 8-byte graphic
    // control, then the image descriptor at 27, whose width bytes are 32 and 33; byte 37 is the
    // minimum code size; byte 19 becomes a record type that is neither extension, image nor
    // trailer.
    return {
        {"empty", {}},
        {"signature_only", {'G', 'I', 'F', '8', '9', 'a'}},
        {"not_a_gif", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0}},
        {"garbage", garbage},
        {"garbage_after_signature", gifGarbage},
        {"no_image", noData},
        {"no_colour_table", noColourTable},
        {"image_of_zero_width", withByte(withByte(good, 19 + 8 + 5, 0), 19 + 8 + 6, 0)},
        {"screen_of_four_billion_pixels", huge},
        {"code_size_beyond_eight", withByte(good, 19 + 8 + 10, 12)},
        {"unknown_record", withByte(good, 19, 0x55)},
    };
}

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class DecodeFails : public testing::TestWithParam<BadCase> {};

// Each case must yield null rather than a partial picture or a crash.
TEST_P(DecodeFails, YieldsNothing) { EXPECT_FALSE(decodeGif(GetParam().bytes)); }

INSTANTIATE_TEST_SUITE_P(Gif, DecodeFails, testing::ValuesIn(badCases()),
                         [](const auto& p) { return p.param.name; });

// Cut anywhere before the image data ends, a picture yields nothing; only the trailer may go.
TEST(DecodeGif, TruncatedPictureYieldsNothingWhereverItIsCut) {
    HandGif hand{.width = 40, .height = 30, .table = {Bleu, clWhite}, .transparent = 1, .pixels = {}};
    // 1,200 pixels, every fifth one index 0.
    for (int i = 0; i < 1200; ++i) hand.pixels.push_back(i % 5 == 0 ? 0 : 1);
    // The same pixels go through both the hand coder and giflib, so cuts fall at each encoder's
    // block boundaries.
    for (const Bytes& full : {handGif(hand), writeGif({.width = 40, .height = 30, .globalTable = {Bleu, clWhite},
                                                       .images = {{.width = 40, .height = 30, .pixels = hand.pixels,
                                                                   .graphicControl = 1}}})}) {
        // Every prefix from 0 to size - 2 bytes loses more than the trailer and must fail.
        for (std::size_t n = 0; n + 1 < full.size(); ++n)
            EXPECT_FALSE(decodeGif(std::span(full.data(), n))) << "cut at " << n << " of " << full.size();
        // Only the final byte, the trailer, is dropped; the image must still decode in full.
        const auto withoutTrailer = decodeGif(std::span(full.data(), full.size() - 1));
        ASSERT_TRUE(withoutTrailer);
        EXPECT_EQ(withoutTrailer->pixels, hand.pixels);
    }
}

// Pictures large enough for the code table to fill up and start again, in the kinds of data
// that exercise each way a code is read: noise (short strings, many clears), long runs (codes
// that name the entry they define), and repeating ramps (long strings).
struct LargeCase {
    std::string name;
    int colours;
    std::function<std::uint8_t(int i)> pixel;
};

void PrintTo(const LargeCase& c, std::ostream* os) { *os << c.name; }

class DecodeLarge : public testing::TestWithParam<LargeCase> {};

TEST_P(DecodeLarge, GivesBackEveryIndex) {
    // 77,357 pixels, enough for the code table to fill and restart many times within one image.
    constexpr int Width = 301, Height = 257;
    const LargeCase& c = GetParam();
    std::vector<Couleur> table;
    for (int i = 0; i < c.colours; ++i) table.push_back(static_cast<Couleur>(i * 0x010203));
    std::vector<std::uint8_t> pixels;
    // Each index is reduced to the table's size, so every pixel has a colour.
    for (int i = 0; i < Width * Height; ++i) pixels.push_back(static_cast<std::uint8_t>(c.pixel(i) % c.colours));
    const auto p = decodeGif(writeGif(
        {.width = Width, .height = Height, .globalTable = table, .images = {{.width = Width, .height = Height, .pixels = pixels}}}));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pixels, pixels);
}

// A fixed multiplicative hash of i, keeping its top 8 bits: the same noise on every run.
std::uint8_t noise(int i) {
    std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u;
    x ^= x >> 13;
    return static_cast<std::uint8_t>(x * 2246822519u >> 24);
}

// Runs changes index every 997 pixels and cycles through 16 values; Ramp repeats every 251 pixels,
// a period that matches neither the row of 301 nor the table of 256.
INSTANTIATE_TEST_SUITE_P(
    Gif, DecodeLarge,
    testing::Values(LargeCase{"Noise256", 256, noise}, LargeCase{"Noise4", 4, noise}, LargeCase{"Noise2", 2, noise},
                    LargeCase{"Runs", 16, [](int i) { return static_cast<std::uint8_t>(i / 997); }},
                    LargeCase{"OneColour", 2, [](int) { return std::uint8_t{0}; }},
                    LargeCase{"Ramp", 256, [](int i) { return static_cast<std::uint8_t>(i % 251); }}),
    [](const auto& p) { return p.param.name; });

// A picture in other colours shares the indices of the one it is like only when nothing but
// the global colours differs; whatever it shares, it reads as a decoding of its own bytes would.
struct LikeCase {
    std::string name;
    GifFixture other;
    bool shares;
    std::optional<GifFixture> like{};  // a blue stroke when none is given
};

// A 6 x 4 picture of index 1 with index 0 at `at` and at `at` + 6, the pixel below it: at 5 that
// is (5, 0) and (5, 1); at 7 it is (1, 1) and (1, 2).
GifFixture stroke(std::vector<Couleur> table, std::uint8_t at = 5, std::optional<int> transparent = 1) {
    std::vector<std::uint8_t> pixels(24, 1);
    pixels[at] = 0;
    pixels[at + 6] = 0;
    return {.width = 6, .height = 4, .globalTable = std::move(table),
            .images = {{.width = 6, .height = 4, .pixels = std::move(pixels), .graphicControl = transparent}}};
}

// The local table replaces the global one for the image, so the global colours no longer reach any
// pixel.
GifFixture withOwnTable(GifFixture g) {
    g.images[0].localTable = {Vert, clWhite};
    return g;
}

// Only OtherColours, SameBytes and OwnTable differ from their model in the global table's colours
// alone; moved pixels, another transparent entry or a table of another size rule sharing out.
std::vector<LikeCase> likeCases() {
    return {
        {"OtherColours", stroke({Rouge, clWhite}), true},
        {"OtherPixels", stroke({Rouge, clWhite}, 7), false},
        {"OtherTransparentEntry", stroke({Rouge, clWhite}, 5, 0), false},
        {"LargerTable", stroke({Rouge, clWhite, Vert, Noir}), false},
        {"SameBytes", stroke({Bleu, clWhite}), true},
        // With a table of its own, an image takes no colour from the global table.
        {"OwnTable", withOwnTable(stroke({Rouge, clWhite})), true, withOwnTable(stroke({Bleu, clWhite}))},
    };
}

void PrintTo(const LikeCase& c, std::ostream* os) { *os << c.name; }

class DecodeLike : public testing::TestWithParam<LikeCase> {};

TEST_P(DecodeLike, SharesOnlyWhatTheColoursLeaveAlike) {
    const Bytes likeBytes = writeGif(GetParam().like.value_or(stroke({Bleu, clWhite})));
    const auto like = decodeGif(likeBytes);
    ASSERT_TRUE(like);
    const Bytes bytes = writeGif(GetParam().other);
    const auto own = decodeGif(bytes);
    ASSERT_TRUE(own);

    // Sharing is shown by the returned picture pointing at the very object `like`, not an equal
    // copy.
    const auto p = decodeGifLike(bytes, likeBytes, like);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->sharedIndices == like, GetParam().shares);
    // A sharing picture keeps no pixels of its own; indices() must still give the full row-major
    // indices.
    EXPECT_EQ(p->pixels.empty(), GetParam().shares);
    EXPECT_EQ(p->width, own->width);
    EXPECT_EQ(p->height, own->height);
    EXPECT_EQ(p->palette, own->palette);
    EXPECT_EQ(p->transparentIndex, own->transparentIndex);
    EXPECT_EQ(p->indices(), own->indices());
    // The loops run one pixel past each edge, so the answers outside the picture must match too.
    for (int y = -1; y <= p->height; ++y)
        for (int x = -1; x <= p->width; ++x) EXPECT_EQ(p->pixel(x, y), own->pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Gif, DecodeLike, testing::ValuesIn(likeCases()), [](const auto& p) { return p.param.name; });

TEST(DecodeGifLike, WithoutAPictureToShareDecodesInFull) {
    const Bytes likeBytes = writeGif(stroke({Bleu, clWhite}));
    const Bytes bytes = writeGif(stroke({Rouge, clWhite}));
    // With no decoded picture to share, the bytes are decoded in full, even though they match
    // likeBytes except in colour.
    const auto p = decodeGifLike(bytes, likeBytes, nullptr);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->sharedIndices);
    EXPECT_EQ(p->pixels, decodeGif(bytes)->pixels);
    // Broken bytes stay broken, even when they match the other picture's.
    const Bytes cut(bytes.begin(), bytes.begin() + 20);
    // Both inputs are cut to the same 20 bytes, yet a match with a good picture must not make a
    // broken one decode.
    EXPECT_FALSE(decodeGifLike(cut, std::span(likeBytes.data(), 20), decodeGif(likeBytes)));
}

}  // namespace
}  // namespace hydrelle::tests
