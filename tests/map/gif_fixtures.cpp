// Makes the test pictures, with giflib's encoder or byte by byte.
#include "gif_fixtures.h"

#include <gif_lib.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace hydrelle::tests {

namespace {

// Output callback given to EGifOpen: each chunk giflib encodes arrives here and is appended to the
// Bytes that writeGif passed as UserData. Returning the full length reports every byte as written.
int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Owns the giflib colour map for one table. An empty table leaves map null, which writeGif passes
// to giflib as no table at all.
struct ColourMap {
    ColorMapObject* map = nullptr;
    explicit ColourMap(const std::vector<Couleur>& table) {
        if (table.empty()) return;
        std::vector<GifColorType> colours;
        // A Couleur keeps red in its lowest byte, then green, then blue: 0x0000FF becomes red 255,
        // green 0, blue 0.
        for (Couleur c : table)
            colours.push_back({static_cast<GifByteType>(c & 0xFF), static_cast<GifByteType>((c >> 8) & 0xFF),
                               static_cast<GifByteType>((c >> 16) & 0xFF)});
        map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
        if (map == nullptr) throw std::invalid_argument("colour table size is not a power of two");
    }
    ~ColourMap() { GifFreeMapObject(map); }
    ColourMap(const ColourMap&) = delete;
    ColourMap& operator=(const ColourMap&) = delete;
};

// Turns a giflib failure into an exception naming the step, so writeGif's catch can close the
// handle.
void check(int result, const char* what) {
    if (result == GIF_ERROR) throw std::runtime_error(what);
}

// GIF stores sizes and positions as little-endian 16-bit fields: 300 gives 0x2C, then 0x01.
void put16(Bytes& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

// Codes packed low bit first.
class BitWriter {
public:
    // Places the code above the bits already held and flushes each complete byte. Afterwards fewer
    // than 8 bits stay held, so codes of up to 12 bits never overflow the 32-bit accumulator. The
    // code must fit in width bits, or its high bits would land in the next code. Writing 5 and
    // then 1, each at width 3, holds 001101 in six bits with no byte out yet.
    void write(int code, int width) {
        accumulator_ |= static_cast<std::uint32_t>(code) << held_;
        held_ += width;
        while (held_ >= 8) {
            bytes_.push_back(static_cast<std::uint8_t>(accumulator_ & 0xFF));
            accumulator_ >>= 8;
            held_ -= 8;
        }
    }
    Bytes finish() {
        // The last partial byte is padded with zero bits, and the writer is reset so it can be
        // used again.
        if (held_ > 0) bytes_.push_back(static_cast<std::uint8_t>(accumulator_ & 0xFF));
        held_ = 0;
        accumulator_ = 0;
        return std::move(bytes_);
    }

private:
    Bytes bytes_;
    std::uint32_t accumulator_ = 0;
    int held_ = 0;
};

// Smallest bit count, at least 1, whose power of two covers the entries: 2 gives 1, 3 and 4 give
// 2, and 256 gives 8.
int bitsFor(std::size_t entries) {
    int bits = 1;
    while ((std::size_t{1} << bits) < entries) ++bits;
    return bits;
}

std::vector<std::uint8_t> joined(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<std::uint8_t> padded(std::vector<std::uint8_t> v) {
    while (v.size() % LzwRow != 0) v.push_back(static_cast<std::uint8_t>(v.size() % 3));
    return v;
}

std::vector<std::uint8_t> noise(std::size_t n, int colours) {
    std::vector<std::uint8_t> v;
    // The fixed seed and multiply-add step give the same indices on every run; bits from 16 upward
    // are reduced modulo the colour count.
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        v.push_back(static_cast<std::uint8_t>((x >> 16) % static_cast<std::uint32_t>(colours)));
    }
    return v;
}

// A whole picture that fills the table.
LzwStreamCase filling(std::string name, LzwFixture lzw, std::vector<int> codesRead = {}) {
    // The image size is taken after padding, so the picture holds exactly the pixels the stream
    // encodes.
    lzw.pixels = padded(std::move(lzw.pixels));
    const std::size_t n = lzw.pixels.size();
    return {std::move(name), std::move(lzw), n, true, true, std::move(codesRead)};
}

}  // namespace

Bytes writeGif(const GifFixture& fixture) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (gif == nullptr) throw std::runtime_error("EGifOpen");
    // Asks giflib for the GIF89a signature, which the graphic control extension needs.
    EGifSetGifVersion(gif, true);
    try {
        const ColourMap global(fixture.globalTable);
        check(EGifPutScreenDesc(gif, fixture.width, fixture.height, 8, fixture.background, global.map),
              "screen descriptor");
        for (const ImageFixture& image : fixture.images) {
            if (image.graphicControl) {
                GraphicsControlBlock gcb{};
                gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
                // Only the transparent index is set; disposal stays unspecified.
                gcb.TransparentColor = *image.graphicControl;
                GifByteType extension[4];
                const auto length = EGifGCBToExtension(&gcb, extension);
                check(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
                      "graphic control");
            }
            const ColourMap local(image.localTable);
            check(EGifPutImageDesc(gif, image.left, image.top, image.width, image.height, image.interlaced,
                                   local.map),
                  "image descriptor");
            // giflib takes lines in stream order, so an interlaced image is fed in its four
            // passes: a height of 5 gives rows 0, 4, 2, 1, 3.
            std::vector<int> rows;
            if (image.interlaced) {
                for (auto [first, step] : {std::pair{0, 8}, std::pair{4, 8}, std::pair{2, 4}, std::pair{1, 2}})
                    for (int y = first; y < image.height; y += step) rows.push_back(y);
            } else {
                for (int y = 0; y < image.height; ++y) rows.push_back(y);
            }
            for (int y : rows) {
                std::vector<GifPixelType> line(image.pixels.begin() + y * image.width,
                                               image.pixels.begin() + (y + 1) * image.width);
                check(EGifPutLine(gif, line.data(), image.width), "pixels");
            }
        }
    } catch (...) {
        // Closes the handle so it is freed before the error is passed on. The close result is
        // ignored, so the first error is the one reported.
        EGifCloseFile(gif, &error);
        throw;
    }
    // The bytes are returned only after the close has finished the stream.
    check(EGifCloseFile(gif, &error), "close");
    return out;
}

// Builds a GIF89a by hand around an already coded data stream, so the tests can feed codes that
// giflib's encoder never makes.
Bytes gifWithData(int width, int height, const std::vector<Couleur>& table, int minCodeSize, const Bytes& data,
                  std::optional<int> transparent) {
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, width);
    put16(out, height);
    const int bits = bitsFor(table.size());
    // Sets the global table flag and puts bits - 1 in both the colour resolution and the table
    // size fields. The size field declares 2^bits entries, so the table should hold a power of two
    // colours.
    out.push_back(static_cast<std::uint8_t>(0x80 | ((bits - 1) << 4) | (bits - 1)));
    out.push_back(0);  // background index
    out.push_back(0);  // aspect
    for (Couleur c : table) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
    }
    if (transparent) {
        // Graphic control extension: introducer, label and block size 4, then a packed byte whose
        // low bit marks a transparent index, and a zero delay. The index and the block terminator
        // follow.
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00});
        out.push_back(static_cast<std::uint8_t>(*transparent));
        out.push_back(0x00);
    }
    // The image descriptor sits at 0,0 and covers the whole screen; its zero packed byte means no
    // local table and no interlace.
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, width);
    put16(out, height);
    out.push_back(0x00);
    out.push_back(static_cast<std::uint8_t>(minCodeSize));
    // The data goes in sub-blocks of at most 255 bytes, each after its length: 600 bytes become
    // 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + n));
    }
    out.push_back(0x00);  // end of the image data
    out.push_back(0x3B);  // trailer
    return out;
}

Bytes handGif(const HandGif& g) {
    // Literal codes only; a clear code before every pair keeps the code width at
    // minCodeSize + 1, since two literals add a single table entry.
    const int clear = 1 << g.minCodeSize;
    BitWriter writer;
    const int width = g.minCodeSize + 1;
    // Pixels 3, 1, 2 with minCodeSize 2 give clear, 3, 1, clear, 2, all at 3 bits.
    for (std::size_t i = 0; i < g.pixels.size(); ++i) {
        if (i % 2 == 0) writer.write(clear, width);
        writer.write(g.pixels[i], width);
    }
    if (g.endCode) writer.write(clear + 1, width);
    return gifWithData(g.width, g.height, g.table, g.minCodeSize, writer.finish(), g.transparent);
}

// Greedy LZW encoder that also returns the codes it wrote, so a test can compare them with what a
// decoder reads.
LzwData lzwData(const LzwFixture& f) {
    constexpr int Entries = 4096;
    const int clear = 1 << f.minCodeSize;
    const int end = clear + 1;
    BitWriter writer;
    LzwData out;
    // The width follows the decoder's count: one more for every code read, the width growing
    // when that count passes the largest code of the current width, up to 12 bits.
    int running = clear + 2, bits = f.minCodeSize + 1;
    // Each code is written at the current width before the count moves on, so a widening takes
    // effect from the next code. With minCodeSize 2, running restarts at 6 and the width at 3. The
    // third code after the clear brings running to 9, which is more than 8, so later codes take 4
    // bits.
    auto emit = [&](int code) {
        if (code >= (1 << bits)) throw std::logic_error("code wider than its width");
        writer.write(code, bits);
        out.codes.push_back(code);
        // running stops at 4097, so once the table is full the count stays put and the width stays
        // at 12.
        if (running < Entries + 1 && ++running > (1 << bits) && bits < 12) ++bits;
        if (code == clear) {
            running = clear + 2;
            bits = f.minCodeSize + 1;
        }
    };
    // The index sits in the low 8 bits; it is below clear, which is at most 256 when minCodeSize
    // is at most 8.
    std::unordered_map<int, int> table;  // (prefix code << 8 | index) -> code
    int next = clear + 2;
    int whenFull = 0;
    auto restart = [&] {
        emit(clear);
        table.clear();
        next = clear + 2;
        whenFull = 0;
    };
    restart();
    // prefix is the code of the longest string matched so far; -1 means no string has started.
    int prefix = -1;
    for (std::size_t i = 0; i < f.pixels.size(); ++i) {
        const int index = f.pixels[i];
        if (index >= clear) throw std::invalid_argument("index beyond the code size");
        // At pixel endAfter the current string is flushed and an end code written, then a clear
        // and a fresh table. The pixels after it are still coded behind the end code.
        if (f.endAfter && i == *f.endAfter) {
            emit(prefix);
            emit(end);
            restart();
            prefix = -1;
        }
        if (prefix < 0) {
            prefix = index;
            continue;
        }
        const auto found = table.find(prefix << 8 | index);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        // With no entry for prefix plus index, the prefix's code goes out and that string takes
        // the next entry. Once 4096 entries exist, nothing is added and whenFull counts the codes
        // written since.
        emit(prefix);
        if (next < Entries)
            table[prefix << 8 | index] = next++;
        else
            ++whenFull;
        // When codesWhenFull is set, a clear follows that many codes after the table fills; when
        // it is unset, the full table is kept to the end.
        if (next == Entries && f.codesWhenFull && whenFull >= *f.codesWhenFull) restart();
        prefix = index;
    }
    // The last string is flushed. An end code is added only when endAfter has not already written
    // one.
    if (prefix >= 0) emit(prefix);
    if (!f.endAfter) emit(end);
    out.bytes = writer.finish();
    return out;
}

std::vector<std::uint8_t> everyPairOnce() {
    // The words of one or two letters without a smaller rotation, in order: a, then a b for b > a.
    std::vector<std::uint8_t> s;
    for (int a = 0; a < 256; ++a) {
        s.push_back(static_cast<std::uint8_t>(a));
        for (int b = a + 1; b < 256; ++b) {
            s.push_back(static_cast<std::uint8_t>(a));
            s.push_back(static_cast<std::uint8_t>(b));
        }
    }
    return s;
}

std::vector<LzwStreamCase> lzwStreamCases() {
    const std::vector<std::uint8_t> pairs = everyPairOnce();
    const auto from = [&](std::size_t first, std::size_t count) {
        return std::vector<std::uint8_t>(pairs.begin() + static_cast<long>(first),
                                         pairs.begin() + static_cast<long>(first + count));
    };
    // Coded from pair 195 on, entry 4,095 (the last) is pair (8, 8): a third 8 makes the code
    // that follows it the very entry it defines, at the table's last place.
    const std::vector<std::uint8_t> toLastEntry = from(195, 3839);
    const std::vector<std::uint8_t> lastEntryItself = joined(joined(toLastEntry, {8}), from(4034, 2000));
    // After the table is full: single indices at 12 bits, the last entry read after another
    // one, then the entries themselves.
    const std::vector<std::uint8_t> deferred = joined(joined(lastEntryItself, {1, 8, 8, 1}), toLastEntry);

    std::vector<std::uint8_t> ramp;
    for (int i = 0; i < 2 * LzwRow; ++i) ramp.push_back(static_cast<std::uint8_t>(i % 4));

    return {
        filling("ClearAsSoonAsTheTableIsFull", {.minCodeSize = 8, .pixels = from(0, 6000)}),
        filling("ClearOneCodeAfterTheTableIsFull", {.minCodeSize = 8, .pixels = from(0, 6000), .codesWhenFull = 1}),
        filling("ClearLongAfterTheTableIsFull", {.minCodeSize = 8, .pixels = deferred, .codesWhenFull = 700}, {4095}),
        filling("DeferredClear", {.minCodeSize = 8, .pixels = deferred, .codesWhenFull = std::nullopt}, {4095}),
        filling("DeferredClearFourColours", {.minCodeSize = 2, .pixels = noise(60000, 4), .codesWhenFull = std::nullopt},
                {4095}),
        filling("DeferredClearTwoColours", {.minCodeSize = 1, .pixels = noise(40000, 2), .codesWhenFull = std::nullopt}),
        // A run of one index grows its strings one index at a time, so the last one reaches
        // past the image's last pixel: that part is dropped.
        {"CodesPastTheLastPixelAreIgnored",
         {.minCodeSize = 2, .pixels = std::vector<std::uint8_t>(4 * LzwRow + 37, 1)}, 4 * LzwRow, true},
        {"EndCodeBeforeTheLastPixel", {.minCodeSize = 2, .pixels = ramp, .endAfter = ramp.size() - 1}, ramp.size(),
         false},
        {"EndCodeHalfway", {.minCodeSize = 2, .pixels = ramp, .endAfter = LzwRow}, ramp.size(), false},
    };
}

Bytes lzwGif(const LzwStreamCase& c, const LzwData& data) {
    // The table has 2^minCodeSize colours and at least two, each its index times a fixed step. The
    // picture is LzwRow wide and pixelsInImage / LzwRow rows high.
    std::vector<Couleur> table(std::size_t{1} << std::max(c.lzw.minCodeSize, 1));
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<Couleur>(i * 0x010305);
    return gifWithData(LzwRow, static_cast<int>(c.pixelsInImage / LzwRow), table, c.lzw.minCodeSize, data.bytes);
}

Bytes overlayGif(int width, int height, const std::vector<bool>& stroke, Couleur strokeColour) {
    ImageFixture image{.width = width, .height = height, .graphicControl = 1};
    // Stroke points take index 0 in strokeColour and the rest take index 1, white. The graphic
    // control marks index 1 transparent, so only the stroke is opaque.
    for (bool s : stroke) image.pixels.push_back(s ? 0 : 1);
    return writeGif({.width = width, .height = height, .globalTable = {strokeColour, clWhite}, .images = {image}});
}

}  // namespace hydrelle::tests
