// Reads the first image of a GIF held in memory with giflib's record loop, so that nothing
// after that image (further frames, trailing bytes) can make a good picture fail.
#include "map/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace hydrelle {

namespace {

constexpr std::size_t PaletteSize = 256;

struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// A short count tells giflib the data has run out.
int readBytes(GifFileType* gif, GifByteType* destination, int wanted) {
    auto* source = static_cast<Source*>(gif->UserData);
    const std::size_t left = source->bytes.size() - source->position;
    const std::size_t count = std::min(left, static_cast<std::size_t>(std::max(wanted, 0)));
    if (count > 0) std::memcpy(destination, source->bytes.data() + source->position, count);
    source->position += count;
    return static_cast<int>(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// Reads one extension to its end; a graphic control extension sets (or clears) the
// transparent entry for the image that follows.
bool readExtension(GifFileType* gif, std::optional<int>& transparent) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr) {
        GraphicsControlBlock gcb{};
        // A malformed block is ignored rather than refused: the image itself is still good.
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK) {
            transparent.reset();
            if (gcb.TransparentColor != NO_TRANSPARENT_COLOR) transparent = gcb.TransparentColor;
        }
    }
    while (block != nullptr)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    return true;
}

// Rows in the order the image stores them: top to bottom, or the four interlace passes.
std::vector<int> storedRowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr std::array<std::pair<int, int>, 4> passes{{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};
    for (auto [first, step] : passes)
        for (int y = first; y < height; y += step) rows.push_back(y);
    return rows;
}

std::shared_ptr<const Picture> readImage(GifFileType* gif, std::optional<int> transparent) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) return nullptr;
    const GifImageDesc& desc = gif->Image;
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0) return nullptr;
    const ColorMapObject* table = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    if (table == nullptr || table->ColorCount <= 0 || table->Colors == nullptr) return nullptr;

    const long width = std::max<long>(gif->SWidth, long{desc.Left} + desc.Width);
    const long height = std::max<long>(gif->SHeight, long{desc.Top} + desc.Height);
    if (width * height > MaxPicturePixels) return nullptr;

    Picture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.transparentIndex = transparent;
    picture.palette.assign(PaletteSize, rgb(0, 0, 0));
    const auto entries = std::min(static_cast<std::size_t>(table->ColorCount), PaletteSize);
    for (std::size_t i = 0; i < entries; ++i) {
        const GifColorType& c = table->Colors[i];
        picture.palette[i] = rgb(c.Red, c.Green, c.Blue);
    }

    // Screen outside the image: see-through when the picture has a transparent entry,
    // otherwise the screen's background colour, as a viewer would show it.
    const auto ground = static_cast<std::uint8_t>(transparent ? *transparent : gif->SBackGroundColor);
    const auto w = static_cast<std::size_t>(width);
    picture.pixels.assign(w * static_cast<std::size_t>(height), ground);

    for (int row : storedRowOrder(desc.Height, desc.Interlace)) {
        const std::size_t start = static_cast<std::size_t>(desc.Top + row) * w + static_cast<std::size_t>(desc.Left);
        if (DGifGetLine(gif, picture.pixels.data() + start, desc.Width) == GIF_ERROR) return nullptr;
    }
    return std::make_shared<const Picture>(std::move(picture));
}

}  // namespace

std::shared_ptr<const Picture> decodeGif(std::span<const std::uint8_t> bytes) {
    try {
        Source source{bytes};
        int error = 0;
        GifHandle gif(DGifOpen(&source, readBytes, &error));
        if (!gif) return nullptr;

        std::optional<int> transparent;
        for (;;) {
            GifRecordType type = UNDEFINED_RECORD_TYPE;
            if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return nullptr;
            switch (type) {
                case EXTENSION_RECORD_TYPE:
                    if (!readExtension(gif.get(), transparent)) return nullptr;
                    break;
                case IMAGE_DESC_RECORD_TYPE:
                    return readImage(gif.get(), transparent);
                default:  // the trailer before any image, or a record giflib does not know
                    return nullptr;
            }
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace hydrelle
