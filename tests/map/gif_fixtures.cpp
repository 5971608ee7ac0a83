// Makes the test pictures, with giflib's encoder or byte by byte.
#include "gif_fixtures.h"

#include <gif_lib.h>

#include <stdexcept>

namespace hydrelle::tests {

namespace {

int appendBytes(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

struct ColourMap {
    ColorMapObject* map = nullptr;
    explicit ColourMap(const std::vector<Couleur>& table) {
        if (table.empty()) return;
        std::vector<GifColorType> colours;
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

void check(int result, const char* what) {
    if (result == GIF_ERROR) throw std::runtime_error(what);
}

void put16(Bytes& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

int bitsFor(std::size_t entries) {
    int bits = 1;
    while ((std::size_t{1} << bits) < entries) ++bits;
    return bits;
}

}  // namespace

Bytes writeGif(const GifFixture& fixture) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, appendBytes, &error);
    if (gif == nullptr) throw std::runtime_error("EGifOpen");
    EGifSetGifVersion(gif, true);
    try {
        const ColourMap global(fixture.globalTable);
        check(EGifPutScreenDesc(gif, fixture.width, fixture.height, 8, fixture.background, global.map),
              "screen descriptor");
        for (const ImageFixture& image : fixture.images) {
            if (image.graphicControl) {
                GraphicsControlBlock gcb{};
                gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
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
        EGifCloseFile(gif, &error);
        throw;
    }
    check(EGifCloseFile(gif, &error), "close");
    return out;
}

Bytes handGif(const HandGif& g) {
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, g.width);
    put16(out, g.height);
    const int bits = bitsFor(g.table.size());
    out.push_back(static_cast<std::uint8_t>(0x80 | ((bits - 1) << 4) | (bits - 1)));
    out.push_back(0);  // background index
    out.push_back(0);  // aspect
    for (Couleur c : g.table) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 8) & 0xFF));
        out.push_back(static_cast<std::uint8_t>((c >> 16) & 0xFF));
    }
    if (g.transparent) {
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00});
        out.push_back(static_cast<std::uint8_t>(*g.transparent));
        out.push_back(0x00);
    }
    out.push_back(0x2C);
    put16(out, 0);
    put16(out, 0);
    put16(out, g.width);
    put16(out, g.height);
    out.push_back(0x00);
    out.push_back(static_cast<std::uint8_t>(g.minCodeSize));

    // Literal codes only; a clear code before every pair keeps the code width at
    // minCodeSize + 1, since two literals add a single table entry.
    const int clear = 1 << g.minCodeSize;
    const int width = g.minCodeSize + 1;
    Bytes data;
    std::uint32_t accumulator = 0;
    int held = 0;
    auto emit = [&](int code) {
        accumulator |= static_cast<std::uint32_t>(code) << held;
        held += width;
        while (held >= 8) {
            data.push_back(static_cast<std::uint8_t>(accumulator & 0xFF));
            accumulator >>= 8;
            held -= 8;
        }
    };
    for (std::size_t i = 0; i < g.pixels.size(); ++i) {
        if (i % 2 == 0) emit(clear);
        emit(g.pixels[i]);
    }
    if (g.endCode) emit(clear + 1);
    if (held > 0) data.push_back(static_cast<std::uint8_t>(accumulator & 0xFF));

    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        out.push_back(static_cast<std::uint8_t>(n));
        out.insert(out.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + n));
    }
    out.push_back(0x00);  // end of the image data
    out.push_back(0x3B);  // trailer
    return out;
}

Bytes overlayGif(int width, int height, const std::vector<bool>& stroke, Couleur strokeColour) {
    ImageFixture image{.width = width, .height = height, .graphicControl = 1};
    for (bool s : stroke) image.pixels.push_back(s ? 0 : 1);
    return writeGif({.width = width, .height = height, .globalTable = {strokeColour, clWhite}, .images = {image}});
}

}  // namespace hydrelle::tests
