// Reads the first image of a GIF held in memory with giflib's record loop, so that nothing
// after that image (further frames, trailing bytes) can make a good picture fail.
#include "map/gif_decoder.h"

#include "map/lzw_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstdint>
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

// With `like`, the pixels are not read: the picture shares the indices of `like`.
std::shared_ptr<const Picture> readImage(GifFileType* gif, std::optional<int> transparent,
                                         const std::shared_ptr<const Picture>& like) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) return nullptr;
    const GifImageDesc& desc = gif->Image;
    if (desc.Width <= 0 || desc.Height <= 0 || desc.Left < 0 || desc.Top < 0) return nullptr;
    const ColorMapObject* table = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    if (table == nullptr || table->ColorCount <= 0 || table->Colors == nullptr) return nullptr;

    // In 64 bits on every target: `long` is 32 bits on some (WebAssembly among them), where a
    // 65535 x 65535 screen would overflow past the bound below.
    const std::int64_t width = std::max<std::int64_t>(gif->SWidth, std::int64_t{desc.Left} + desc.Width);
    const std::int64_t height = std::max<std::int64_t>(gif->SHeight, std::int64_t{desc.Top} + desc.Height);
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

    if (like) {
        if (like->width != picture.width || like->height != picture.height) return nullptr;
        picture.sharedIndices = like->sharedIndices ? like->sharedIndices : like;
        return std::make_shared<const Picture>(std::move(picture));
    }

    // giflib reads the blocks; the codes are expanded by our own, faster loop.
    int codeSize = 0;
    GifByteType* block = nullptr;
    if (DGifGetCode(gif, &codeSize, &block) == GIF_ERROR) return nullptr;
    std::vector<std::uint8_t> data;
    while (block != nullptr) {
        data.insert(data.end(), block + 1, block + 1 + block[0]);
        if (DGifGetCodeNext(gif, &block) == GIF_ERROR) return nullptr;
    }
    const auto w = static_cast<std::size_t>(width);
    // An image that fills the screen row after row (the map, every overlay) is expanded where
    // it lies: no second buffer, no screen to paint first and then cover.
    if (!desc.Interlace && desc.Left == 0 && desc.Top == 0 && desc.Width == width && desc.Height == height) {
        picture.pixels.resize(w * static_cast<std::size_t>(height));
        if (!expandLzw(data, codeSize, picture.pixels)) return nullptr;
        return std::make_shared<const Picture>(std::move(picture));
    }

    // Screen outside the image: see-through when the picture has a transparent entry,
    // otherwise the screen's background colour, as a viewer would show it.
    const auto ground = static_cast<std::uint8_t>(transparent ? *transparent : gif->SBackGroundColor);
    picture.pixels.assign(w * static_cast<std::size_t>(height), ground);
    const auto imageWidth = static_cast<std::size_t>(desc.Width);
    std::vector<std::uint8_t> stored(imageWidth * static_cast<std::size_t>(desc.Height));
    if (!expandLzw(data, codeSize, stored)) return nullptr;
    const std::uint8_t* line = stored.data();
    for (int row : storedRowOrder(desc.Height, desc.Interlace)) {
        const std::size_t start = static_cast<std::size_t>(desc.Top + row) * w + static_cast<std::size_t>(desc.Left);
        std::memcpy(picture.pixels.data() + start, line, imageWidth);
        line += imageWidth;
    }
    return std::make_shared<const Picture>(std::move(picture));
}

std::shared_ptr<const Picture> decode(std::span<const std::uint8_t> bytes, const std::shared_ptr<const Picture>& like) {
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
                    return readImage(gif.get(), transparent, like);
                default:  // the trailer before any image, or a record giflib does not know
                    return nullptr;
            }
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Header (6 bytes) and logical screen descriptor (7), whose last-but-two byte sizes the table.
constexpr std::size_t ScreenEnd = 13;

std::size_t globalEntries(std::span<const std::uint8_t> bytes) {
    const std::uint8_t flags = bytes[10];
    return (flags & 0x80) ? std::size_t{2} << (flags & 7) : 0;
}

// Whether the first image has a colour table of its own, found by walking the extensions
// ahead of it; nothing when the blocks end or hold something else first.
std::optional<bool> hasLocalColours(std::span<const std::uint8_t> bytes) {
    std::size_t at = ScreenEnd + 3 * globalEntries(bytes);
    while (at < bytes.size()) {
        if (bytes[at] == 0x2C) {
            if (bytes.size() - at < 10) return std::nullopt;
            return (bytes[at + 9] & 0x80) != 0;
        }
        if (bytes[at] != 0x21) return std::nullopt;
        at += 2;  // introducer and label, then sub-blocks up to an empty one
        while (at < bytes.size() && bytes[at] != 0) at += std::size_t{bytes[at]} + 1;
        ++at;
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<const Picture> decodeGif(std::span<const std::uint8_t> bytes) { return decode(bytes, nullptr); }

bool sameButGlobalColours(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    if (a.size() != b.size() || a.size() < ScreenEnd || !std::equal(a.begin(), a.begin() + ScreenEnd, b.begin()))
        return false;
    const std::size_t tableEnd = ScreenEnd + 3 * globalEntries(a);
    return tableEnd <= a.size() && std::equal(a.begin() + static_cast<std::ptrdiff_t>(tableEnd), a.end(),
                                              b.begin() + static_cast<std::ptrdiff_t>(tableEnd));
}

std::vector<std::uint8_t> withGlobalColoursOf(std::span<const std::uint8_t> image, std::span<const std::uint8_t> couleurs) {
    if (image.size() < ScreenEnd || couleurs.size() < ScreenEnd) return {};
    const std::size_t entries = globalEntries(image);
    const std::size_t tableEnd = ScreenEnd + 3 * entries;
    if (entries == 0 || (image[10] & 7) != (couleurs[10] & 7) || globalEntries(couleurs) != entries ||
        image.size() < tableEnd || couleurs.size() < tableEnd)
        return {};
    std::vector<std::uint8_t> sortie(image.begin(), image.end());
    std::copy(couleurs.begin() + ScreenEnd, couleurs.begin() + static_cast<std::ptrdiff_t>(tableEnd),
              sortie.begin() + ScreenEnd);
    return sortie;
}

std::shared_ptr<const Picture> decodeGifLike(std::span<const std::uint8_t> bytes,
                                             std::span<const std::uint8_t> likeBytes,
                                             const std::shared_ptr<const Picture>& like) {
    // Identical bytes after the table hold the same image data, extensions and descriptor:
    // the same indices, transparent entry and size, whatever the colours.
    if (!like || !sameButGlobalColours(bytes, likeBytes)) return decodeGif(bytes);
    const std::optional<bool> local = hasLocalColours(bytes);
    // Where the blocks cannot be walked, giflib reads the header and tables as for any picture.
    if (!local) return decode(bytes, like);
    Picture picture;
    picture.width = like->width;
    picture.height = like->height;
    picture.transparentIndex = like->transparentIndex;
    picture.palette = like->palette;
    // An image with its own table takes its colours from there, the same in both.
    if (!*local) {
        const std::size_t entries = std::min(globalEntries(bytes), PaletteSize);
        for (std::size_t i = 0; i < entries; ++i) {
            const std::size_t at = ScreenEnd + 3 * i;
            picture.palette[i] = rgb(bytes[at], bytes[at + 1], bytes[at + 2]);
        }
    }
    picture.sharedIndices = like->sharedIndices ? like->sharedIndices : like;
    return std::make_shared<const Picture>(std::move(picture));
}

}  // namespace hydrelle
