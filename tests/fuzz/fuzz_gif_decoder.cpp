// libFuzzer entry point for the GIF decoder: any bytes must either decode into a picture
// whose fields agree with each other, or yield nothing; never crash, leak or read astray.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "map/gif_decoder.h"

namespace {

// abort() so that libFuzzer keeps the input as a crash, like a sanitizer report.
void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto picture = hydrelle::decodeGif(std::span(data, size));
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
    return 0;
}
