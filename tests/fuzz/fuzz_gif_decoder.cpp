// libFuzzer entry point for the GIF decoder: any bytes must either decode into a picture
// whose fields agree with each other, or yield nothing; never crash, leak or read astray. And
// the decoder is held to giflib's own on every input: what it gives is what giflib decodes
// from the same bytes, index for index, and what giflib decodes it does not refuse.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "map/gif_decoder.h"
#include "tests/fuzz/giflib_reference.h"

namespace {

// abort() so that libFuzzer keeps the input as a crash, like a sanitizer report.
void require(bool condition) {
    if (!condition) std::abort();
}

// The same bytes with every colour of the global table changed: a look-alike of the input.
std::vector<std::uint8_t> inOtherColours(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    if (copy.size() < 13 || !(copy[10] & 0x80)) return copy;
    const std::size_t end = std::min(copy.size(), std::size_t{13} + 3 * (std::size_t{2} << (copy[10] & 7)));
    for (std::size_t i = 13; i < end; ++i) copy[i] = static_cast<std::uint8_t>(~copy[i]);
    return copy;
}

// The decoder against giflib's decoding of the first image. Where the two are meant to differ,
// nothing is compared:
// - only the first image counts: the reference is decoded from the bytes up to that image's
//   end, so that a broken or missing rest (a second frame cut short, stray bytes, no trailer),
//   which makes DGifSlurp fail on the whole file, does not count;
// - a canvas beyond MaxPicturePixels is refused whatever giflib makes of it;
// - an image with no colour table, global or local, is refused: it has no colours to show;
// - a code naming no entry of the table yet is refused, where giflib makes up a string from
//   the previous one and a stray index.
// The palette giflib gives is padded here with black to the decoder's 256 entries, and the
// transparent entry is the nearest well-formed graphic control extension's, as the decoder
// documents (giflib's own helper takes the first).
void compareWithGiflib(std::span<const std::uint8_t> bytes, const hydrelle::Picture* p) {
    const auto r = hydrelle::fuzz::giflibFirstImage(bytes, hydrelle::MaxPicturePixels);
    const bool comparable = r && r->width * r->height <= hydrelle::MaxPicturePixels && r->hasColourTable;
    if (p == nullptr) {
        require(!comparable || r->codeNamingNoEntry);
        return;
    }
    require(comparable && !r->codeNamingNoEntry);
    require(p->width == r->width && p->height == r->height);
    require(p->palette == r->palette);
    require(p->transparentIndex == r->transparentIndex);
    require(p->pixels == r->pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = hydrelle::decodeGif(std::span(data, size));
    compareWithGiflib(std::span(data, size), picture.get());
    if (!picture) return 0;
    const auto& p = *picture;
    require(p.width > 0 && p.height > 0);
    require(long{p.width} * p.height <= hydrelle::MaxPicturePixels);
    require(p.pixels.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
    require(p.palette.size() == 256);
    require(!p.transparentIndex || (*p.transparentIndex >= 0 && *p.transparentIndex < 256));
    // Every corner and one step beyond each goes through the pixel query's own bounds check.
    for (int y : {-1, 0, p.height - 1, p.height})
        for (int x : {-1, 0, p.width - 1, p.width}) (void)p.pixel(x, y);

    // A look-alike decoded through the shared indices reads exactly as its own full decoding.
    // Checked on pictures up to the map's size: the two further decodings of a larger canvas
    // would cost the campaign most of its pace and meet no code a smaller one does not.
    if (long{p.width} * p.height > 582L * 604L) return 0;
    const auto other = inOtherColours(std::span(data, size));
    const auto shared = hydrelle::decodeGifLike(other, std::span(data, size), picture);
    const auto full = hydrelle::decodeGif(other);
    require((shared == nullptr) == (full == nullptr));
    if (!shared) return 0;
    require(shared->width == full->width && shared->height == full->height);
    require(shared->palette == full->palette && shared->transparentIndex == full->transparentIndex);
    require(shared->indices() == full->indices());
    return 0;
}
