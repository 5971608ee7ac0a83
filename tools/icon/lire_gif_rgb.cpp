// Decodes a GIF's first image to RGB with giflib's DGifSlurp.
#include "lire_gif_rgb.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>

namespace hydrelle::outils {

namespace {

// Deleter for unique_ptr, so the giflib handle is closed on every exit, the throws below included.
// The close's error code is ignored.
struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

}  // namespace

ImageRgb lireGifRgb(const std::string& path) {
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(path.c_str(), &error));
    if (!gif) {
        throw std::runtime_error("cannot open " + path + ": " + GifErrorString(error));
    }
    // DGifSlurp reads every image into SavedImages. A file that decodes but holds no image is
    // rejected as well.
    if (DGifSlurp(gif.get()) == GIF_ERROR || gif->ImageCount < 1) {
        throw std::runtime_error("cannot decode " + path);
    }
    const SavedImage& image = gif->SavedImages[0];
    // A local colour table takes precedence over the global one.
    const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    if (map == nullptr) {
        throw std::runtime_error(path + " has no colour table");
    }
    ImageRgb rgb;
    // The size is the first image's own frame size. Its Left/Top offset within the logical screen
    // is not applied.
    rgb.width = image.ImageDesc.Width;
    rgb.height = image.ImageDesc.Height;
    const std::size_t area = static_cast<std::size_t>(rgb.width) * static_cast<std::size_t>(rgb.height);
    rgb.pixels.reserve(area);
    for (std::size_t i = 0; i < area; ++i) {
        const int index = image.RasterBits[i];
        // Guards the Colors lookup, since a raster index at or beyond ColorCount would read past
        // the table.
        if (index >= map->ColorCount) {
            throw std::runtime_error(path + ": pixel index outside the colour table");
        }
        const GifColorType& c = map->Colors[index];
        rgb.pixels.push_back(Rgb{c.Red, c.Green, c.Blue});
    }
    return rgb;
}

}  // namespace hydrelle::outils
