// One-image GIF89a encoder on giflib, writing to a byte vector.
#include "gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace hydrelle::outils {

namespace {

// giflib calls this for each chunk it encodes. UserData is the vector given to EGifOpen. Returning
// the full length reports every byte as written.
int appendToVector(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

// Closes the handle when an exception leaves ecrireGif early. The error code is dropped, since a
// failure is already being reported.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};

struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// GifErrorString can return null for a code it does not know, hence the fallback text.
[[noreturn]] void giflibFailed(const char* step, int error) {
    const char* text = GifErrorString(error);
    throw std::runtime_error(std::string("giflib: ") + step + ": " + (text != nullptr ? text : "unknown error"));
}

// n & (n - 1) clears the lowest set bit, so it is zero only for a single set bit: 8 & 7 is 0, but
// 12 & 11 is 8.
bool isPowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

void checkFormat(const FormatGif& format, const std::vector<std::uint8_t>& pixels) {
    const std::size_t entries = format.palette.size();
    if (entries < 2 || entries > 256 || !isPowerOfTwo(entries)) {
        throw std::invalid_argument("GIF colour table must hold a power of two of 2 to 256 entries");
    }
    // The screen and image descriptors hold the width and height in 16 bits.
    if (format.width < 1 || format.width > 0xFFFF || format.height < 1 || format.height > 0xFFFF) {
        throw std::invalid_argument("GIF size out of range");
    }
    if (format.colourResolutionField < 0 || format.colourResolutionField > 7) {
        throw std::invalid_argument("GIF colour resolution field must be 0..7");
    }
    // The caller's field must equal what giflib will really write, so the stated format matches
    // the bytes produced.
    if (format.minCodeSize != tailleCodeMinimale(entries)) {
        throw std::invalid_argument("giflib writes LZW minimum code size " + std::to_string(tailleCodeMinimale(entries)) +
                                    " for a table of " + std::to_string(entries) + " entries");
    }
    if (format.transparentIndex &&
        (*format.transparentIndex < 0 || static_cast<std::size_t>(*format.transparentIndex) >= entries)) {
        throw std::invalid_argument("GIF transparent index outside the colour table");
    }
    // Both sides are widened before multiplying, so 65535 × 65535 cannot overflow int.
    const auto area = static_cast<std::size_t>(format.width) * static_cast<std::size_t>(format.height);
    if (pixels.size() != area) {
        throw std::invalid_argument("GIF pixel count does not match the size");
    }
    // giflib would silently mask an out-of-range index to the code size; refuse it instead.
    if (std::any_of(pixels.begin(), pixels.end(), [entries](std::uint8_t p) { return p >= entries; })) {
        throw std::invalid_argument("GIF pixel index outside the colour table");
    }
}

}  // namespace

// This is the smallest bit count whose power of two holds every entry, raised to 2 when lower: 2
// entries give 2, 16 give 4, 256 give 8. checkFormat admits only powers of two, so this is log2
// there.
int tailleCodeMinimale(std::size_t entreesPalette) {
    int bits = 1;
    while ((std::size_t{1} << bits) < entreesPalette) {
        ++bits;
    }
    return std::max(2, bits);
}

std::vector<std::uint8_t> ecrireGif(const FormatGif& format, const std::vector<std::uint8_t>& pixels) {
    checkFormat(format, pixels);

    std::vector<std::uint8_t> out;
    int error = 0;
    // out is declared before gif, so the vector outlives the handle that writes into it.
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&out, appendToVector, &error));
    if (!gif) {
        giflibFailed("open", error);
    }
    EGifSetGifVersion(gif.get(), true);  // giflib stamps GIF87a unless told otherwise
    // An aspect byte of 0 gives no pixel aspect ratio.
    gif->AspectByte = 0;

    const int entries = static_cast<int>(format.palette.size());
    // The table starts empty and is filled from the palette below. MapFreer releases it on every
    // path out of the function.
    std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(entries, nullptr));
    if (!map) {
        throw std::runtime_error("giflib: out of memory for the colour table");
    }
    for (int i = 0; i < entries; ++i) {
        const Rgb& c = format.palette[static_cast<std::size_t>(i)];
        map->Colors[i] = GifColorType{c.r, c.g, c.b};
    }

    // giflib stores ColorRes - 1 in the packed field, so the field value goes in plus one.
    if (EGifPutScreenDesc(gif.get(), format.width, format.height, format.colourResolutionField + 1, 0, map.get()) ==
        GIF_ERROR) {
        giflibFailed("screen descriptor", gif->Error);
    }

    // The four bytes are the packed flags (bit 0 set means transparent), a two-byte delay, then
    // the transparent colour index.
    if (format.graphicControl) {
        // Written by hand: giflib's own helper stores the index of an opaque picture as 0xFF,
        // where the index must read 0 when the flag is clear.
        const std::array<GifByteType, 4> block{
            static_cast<GifByteType>(format.transparentIndex ? 0x01 : 0x00),  // disposal 0, no user input
            0x00, 0x00,                                                        // delay 0
            static_cast<GifByteType>(format.transparentIndex.value_or(0)),
        };
        if (EGifPutExtension(gif.get(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(block.size()), block.data()) ==
            GIF_ERROR) {
            giflibFailed("graphic control extension", gif->Error);
        }
    }

    // false means not interlaced; nullptr means no local table, so the global one applies.
    if (EGifPutImageDesc(gif.get(), 0, 0, format.width, format.height, false, nullptr) == GIF_ERROR) {
        giflibFailed("image descriptor", gif->Error);
    }
    // EGifPutLine masks the row it is handed in place, hence the copy.
    std::vector<GifPixelType> row(static_cast<std::size_t>(format.width));
    for (int y = 0; y < format.height; ++y) {
        // Rows are taken from the row-major input at y × width.
        const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(y) * format.width;
        std::copy(start, start + format.width, row.begin());
        if (EGifPutLine(gif.get(), row.data(), format.width) == GIF_ERROR) {
            giflibFailed("image data", gif->Error);
        }
    }

    // Released first so the GifCloser cannot close the handle a second time, whatever the result.
    // Closing writes the trailer.
    GifFileType* raw = gif.release();
    if (EGifCloseFile(raw, &error) == GIF_ERROR) {
        giflibFailed("trailer", error);
    }
    return out;
}

}  // namespace hydrelle::outils
