// Small GIF pictures made in memory for the tests: through giflib's encoder, or byte by byte
// where a test needs what giflib's encoder never writes (no end code, indices beyond the colour
// table, a table that fills up without a clear, an end code before the last pixel).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "map/couleurs.h"

namespace hydrelle::tests {

using Bytes = std::vector<std::uint8_t>;

struct ImageFixture {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels{};        // row-major, top to bottom whatever the interlace
    std::vector<Couleur> localTable{};         // none when empty
    bool interlaced = false;
    // Graphic control extension ahead of the image: none, flag clear (-1) or this index.
    std::optional<int> graphicControl{};
};

struct GifFixture {
    int width = 0, height = 0;               // logical screen
    std::vector<Couleur> globalTable{};        // none when empty; sizes are powers of two
    int background = 0;
    std::vector<ImageFixture> images{};
};

// Encoded with giflib.
Bytes writeGif(const GifFixture& gif);

// One image as large as the screen with a global table, its data coded by hand as literal
// codes with a clear code every two pixels, so any index of the code size can be stored.
struct HandGif {
    int width = 0, height = 0;
    std::vector<Couleur> table{};             // power of two, 2..256
    std::optional<int> transparent{};
    int minCodeSize = 2;
    std::vector<std::uint8_t> pixels{};
    bool endCode = true;
};
Bytes handGif(const HandGif& gif);

// Image data coded by a plain LZW encoder of the tests' own, each code at the width a decoder
// reads it with, so that a stream can do what giflib's encoder never does.
struct LzwFixture {
    int minCodeSize = 2;
    std::vector<std::uint8_t> pixels{};
    // What the encoder does once its table holds all 4,096 entries: write this many more codes
    // (12 bits, adding nothing) and then a clear. 0 clears as soon as it fills, as giflib's
    // encoder does; none never clears (a deferred clear), other encoders' way.
    std::optional<int> codesWhenFull = 0;
    // The end code after the codes of this many pixels, before a clear and the codes of the
    // rest; none: after the last pixel.
    std::optional<std::size_t> endAfter{};
};

struct LzwData {
    Bytes bytes;             // packed low bit first, as the image's sub-blocks hold them joined
    std::vector<int> codes;  // every code written, clears and end code included
};
LzwData lzwData(const LzwFixture& lzw);

// The 65,536 indices of a de Bruijn sequence: every ordered pair of indices follows once, so
// an encoder adds one table entry (a pair) for every code it writes, each one a single index,
// until its table is full. Pair k is (s[k], s[k + 1]); (a, a) starts at 512a - a².
std::vector<std::uint8_t> everyPairOnce();

// One image as large as the screen with a global table, around image data coded elsewhere.
Bytes gifWithData(int width, int height, const std::vector<Couleur>& table, int minCodeSize, const Bytes& data,
                  std::optional<int> transparent = {});

// Hand-made streams in pictures of 64-pixel rows, for the decoder's tests and the fuzzer's
// seeds: tables that fill up and go on, clears at either moment, end codes too early.
struct LzwStreamCase {
    std::string name;
    LzwFixture lzw;
    std::size_t pixelsInImage;  // what the descriptor promises, a multiple of LzwRow
    bool decodes;
    // What the stream must hold, or the case shows nothing: a run of codes between clears that
    // fills the table, and these codes.
    bool fillsTable = false;
    std::vector<int> codesRead{};
};
inline constexpr int LzwRow = 64;
std::vector<LzwStreamCase> lzwStreamCases();
Bytes lzwGif(const LzwStreamCase& c, const LzwData& data);

// A blue-stroke overlay as the artwork has them: entry 0 the stroke, entry 1 white and
// transparent; `stroke` marks the pixels of entry 0.
Bytes overlayGif(int width, int height, const std::vector<bool>& stroke, Couleur strokeColour);

}  // namespace hydrelle::tests
