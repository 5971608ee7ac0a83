// One line of text rasterised by FreeType in monochrome mode.
#include "texte_monochrome.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace hydrelle::outils {

namespace {

// Deleters that let unique_ptr release the library and the face on every exit, including a throw
// from check; face is declared after lib, so it is released first.
struct LibraryCloser {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

void check(FT_Error error, const std::string& what) {
    if (error != 0) {
        throw std::runtime_error("FreeType: " + what + " (error " + std::to_string(error) + ")");
    }
}

// 26.6 fixed point to whole pixels, rounding to nearest.
int pixels26_6(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

// One glyph unpacked to a bool per pixel, copied out of the slot because the next FT_Load_Glyph
// overwrites it.
struct GlyphBits {
    int left, top;  // ink origin relative to the pen, top counted upwards from the baseline
    int width, rows;
    std::vector<bool> bits;
};

}  // namespace

// Two passes: the first renders each glyph and records its pen position; the second, once the
// ink's extent is known, copies every glyph into one bitmap of that size.
TexteMonochrome rendreTexteMonochrome(const std::string& fontFile, int pixelSize, std::string_view text) {
    FT_Library rawLib = nullptr;
    check(FT_Init_FreeType(&rawLib), "init");
    std::unique_ptr<FT_LibraryRec_, LibraryCloser> lib(rawLib);
    FT_Face rawFace = nullptr;
    check(FT_New_Face(lib.get(), fontFile.c_str(), 0, &rawFace), "cannot open " + fontFile);
    std::unique_ptr<FT_FaceRec_, FaceCloser> face(rawFace);
    check(FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize)), "size");

    std::vector<GlyphBits> glyphs;
    std::vector<int> pens;
    int pen = 0;
    for (char c : text) {
        // Casting through unsigned char keeps bytes above 127 as codes 128 to 255; index 0 means
        // the font has no glyph for the code.
        const FT_UInt index = FT_Get_Char_Index(face.get(), static_cast<unsigned char>(c));
        if (index == 0) {
            throw std::runtime_error(std::string("FreeType: no glyph for '") + c + "' in " + fontFile);
        }
        check(FT_Load_Glyph(face.get(), index, FT_LOAD_TARGET_MONO), "load glyph");
        check(FT_Render_Glyph(face.get()->glyph, FT_RENDER_MODE_MONO), "render glyph");
        const FT_GlyphSlot slot = face.get()->glyph;
        const FT_Bitmap& bm = slot->bitmap;
        GlyphBits g{slot->bitmap_left, slot->bitmap_top, static_cast<int>(bm.width), static_cast<int>(bm.rows), {}};
        g.bits.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows));
        for (int y = 0; y < g.rows; ++y) {
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            for (int x = 0; x < g.width; ++x) {
                // Mono bitmaps pack eight pixels per byte, highest bit first, and pitch is the
                // byte length of a row: x 10 reads bit 5 of byte 1.
                const bool on = ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0;
                g.bits[static_cast<std::size_t>(y * g.width + x)] = on;
            }
        }
        glyphs.push_back(std::move(g));
        pens.push_back(pen);
        // The advance is 26.6 fixed point, rounded to whole pixels: 479 gives 7 and 480 gives 8.
        pen += pixels26_6(slot->advance.x);
    }

    int top = INT_MIN, bottom = INT_MAX;  // in rows above the baseline: top exclusive edge, bottom inclusive
    int inkLeft = INT_MAX, inkRight = INT_MIN;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphBits& g = glyphs[i];
        // Glyphs with no ink, such as a space, still moved the pen but do not widen the extent.
        if (g.width == 0 || g.rows == 0) {
            continue;
        }
        top = std::max(top, g.top);
        // g.top - g.rows is the height of the row just below the glyph: top 10 with 13 rows gives
        // -3.
        bottom = std::min(bottom, g.top - g.rows);
        inkLeft = std::min(inkLeft, pens[i] + g.left);
        inkRight = std::max(inkRight, pens[i] + g.left + g.width);
    }
    if (top == INT_MIN) {
        throw std::runtime_error("FreeType: the text has no ink");
    }

    TexteMonochrome t;
    // Ink left of the pen's start moves every column right by -inkLeft, so the bitmap still starts
    // at column 0.
    const int shift = std::min(0, inkLeft);  // a glyph reaching left of the pen's start
    t.width = std::max(inkRight, pen) - shift;
    t.height = top - bottom;
    t.baseline = top;
    t.inkLeft = inkLeft - shift;
    t.inkRight = inkRight - shift;
    t.ink.assign(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height), false);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphBits& g = glyphs[i];
        for (int y = 0; y < g.rows; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (g.bits[static_cast<std::size_t>(y * g.width + x)]) {
                    const int px = pens[i] + g.left + x - shift;
                    // py counts down from the highest ink: a glyph whose top is 2 rows lower
                    // starts at row 2.
                    const int py = top - g.top + y;
                    t.ink[static_cast<std::size_t>(py) * static_cast<std::size_t>(t.width) +
                          static_cast<std::size_t>(px)] = true;
                }
            }
        }
    }

    // The font's underline metrics are in font units, position negative below the baseline.
    const FT_Fixed scale = face.get()->size->metrics.y_scale;
    // Negated because the position is negative below the baseline; both values are kept at least
    // 1, so the line never lands on the baseline row and never vanishes.
    t.underlineOffset = std::max(1, pixels26_6(-FT_MulFix(face.get()->underline_position, scale)));
    t.underlineThickness = std::max(1, pixels26_6(FT_MulFix(face.get()->underline_thickness, scale)));
    return t;
}

}  // namespace hydrelle::outils
