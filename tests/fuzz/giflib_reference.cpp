// giflib decodes the first image in full (DGifSlurp, its own LZW reader); only the laying out
// on the screen and the choice of the transparent entry are done here, as the game's decoder
// documents them.
#include "tests/fuzz/giflib_reference.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

namespace hydrelle::fuzz {

namespace {

struct Memory {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

int readMemory(GifFileType* gif, GifByteType* destination, int wanted) {
    auto* memory = static_cast<Memory*>(gif->UserData);
    const std::size_t count = std::min(memory->bytes.size() - memory->position, static_cast<std::size_t>(std::max(wanted, 0)));
    if (count > 0) std::memcpy(destination, memory->bytes.data() + memory->position, count);
    memory->position += count;
    return static_cast<int>(count);
}

struct Closer {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using Gif = std::unique_ptr<GifFileType, Closer>;

struct FirstImage {
    std::size_t end = 0;  // the byte after its data's terminating block
    // Extensions ahead of it whose first sub-block is already the terminator, as [begin, end)
    // ranges of the bytes: DGifSlurp reads one block past such an extension's end.
    std::vector<std::pair<std::size_t, std::size_t>> emptyExtensions;
    int minCodeSize = 0;
    std::vector<std::uint8_t> data;  // its data blocks joined
};

// giflib's record loop up to the end of the first image, its data blocks read but not decoded.
// Nothing for an image larger than `maxPixels`, which DGifSlurp would allocate whole.
std::optional<FirstImage> findFirstImage(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    Memory memory{bytes};
    int error = 0;
    const Gif gif(DGifOpen(&memory, readMemory, &error));
    if (!gif) return std::nullopt;
    std::vector<std::pair<std::size_t, std::size_t>> emptyExtensions;
    for (;;) {
        const std::size_t recordStart = memory.position;
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return std::nullopt;
        GifByteType* block = nullptr;
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return std::nullopt;
            if (block == nullptr) emptyExtensions.emplace_back(recordStart, memory.position);
            while (block != nullptr)
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return std::nullopt;
        } else if (type == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return std::nullopt;
            if (std::int64_t{gif->Image.Width} * gif->Image.Height > maxPixels) return std::nullopt;
            FirstImage image;
            if (DGifGetCode(gif.get(), &image.minCodeSize, &block) == GIF_ERROR) return std::nullopt;
            while (block != nullptr) {
                image.data.insert(image.data.end(), block + 1, block + 1 + block[0]);
                if (DGifGetCodeNext(gif.get(), &block) == GIF_ERROR) return std::nullopt;
            }
            image.end = memory.position;
            image.emptyExtensions = std::move(emptyExtensions);
            return image;
        } else {
            return std::nullopt;
        }
    }
}

// Follows the codes as giflib counts them (the code width, the entry each code defines) and
// the length of each entry's string, up to the last pixel: whether a code names an entry that
// is neither defined nor being defined. giflib reads such a code as the previous string and a
// stray index; the game's decoder refuses the image.
bool namesNoEntry(const FirstImage& image, std::int64_t pixels) {
    constexpr int MaxCode = 4095;
    const int clear = 1 << image.minCodeSize;
    const int eof = clear + 1;
    std::array<std::int64_t, MaxCode + 1> length{};  // 0: no entry
    int runningCode = 0, runningBits = 0, maxCode1 = 0, lastCode = -1;
    const auto restart = [&] {
        std::fill(length.begin() + clear, length.end(), 0);
        runningCode = eof + 1;
        runningBits = image.minCodeSize + 1;
        maxCode1 = 1 << runningBits;
        lastCode = -1;
    };
    std::fill(length.begin(), length.begin() + clear, 1);
    restart();
    std::size_t position = 0;
    std::uint32_t held = 0;
    int bits = 0;
    for (std::int64_t done = 0; done < pixels;) {
        while (bits < runningBits) {
            if (position == image.data.size()) return false;
            held |= std::uint32_t{image.data[position++]} << bits;
            bits += 8;
        }
        const int code = static_cast<int>(held & ((1u << runningBits) - 1));
        held >>= runningBits;
        bits -= runningBits;
        if (runningCode < MaxCode + 2 && ++runningCode > maxCode1 && runningBits < 12) {
            maxCode1 <<= 1;
            ++runningBits;
        }
        if (code == eof) return false;
        if (code == clear) {
            restart();
            continue;
        }
        std::int64_t codeLength = length[static_cast<std::size_t>(code)];
        const int defined = runningCode - 2;  // the entry this code defines
        if (codeLength == 0) {
            if (code != defined || lastCode < 0) return true;
            codeLength = length[static_cast<std::size_t>(lastCode)] + 1;
        }
        if (lastCode >= 0 && defined <= MaxCode && length[static_cast<std::size_t>(defined)] == 0)
            length[static_cast<std::size_t>(defined)] = length[static_cast<std::size_t>(lastCode)] + 1;
        lastCode = code;
        done += codeLength;
    }
    return false;
}

}  // namespace

std::optional<ReferencePicture> giflibFirstImage(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    const std::optional<FirstImage> first = findFirstImage(bytes, maxPixels);
    if (!first) return std::nullopt;
    // An extension with no sub-block is a whole, well-formed record, which giflib's record loop
    // reads as such; DGifSlurp alone asks for one more block after it and so swallows the next
    // record. It carries nothing, so it is left out of the bytes DGifSlurp reads.
    std::vector<std::uint8_t> alone;
    std::size_t from = 0;
    for (const auto& [begin, end] : first->emptyExtensions) {
        alone.insert(alone.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(begin));
        from = end;
    }
    alone.insert(alone.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(first->end));
    alone.push_back(0x3B);
    Memory memory{alone};
    int error = 0;
    const Gif gif(DGifOpen(&memory, readMemory, &error));
    if (!gif || DGifSlurp(gif.get()) == GIF_ERROR || gif->ImageCount != 1) return std::nullopt;

    const SavedImage& image = gif->SavedImages[0];
    const GifImageDesc& desc = image.ImageDesc;
    ReferencePicture r;
    r.width = std::max<std::int64_t>(gif->SWidth, std::int64_t{desc.Left} + desc.Width);
    r.height = std::max<std::int64_t>(gif->SHeight, std::int64_t{desc.Top} + desc.Height);
    r.codeNamingNoEntry = namesNoEntry(*first, std::int64_t{desc.Width} * desc.Height);

    const ColorMapObject* table = desc.ColorMap != nullptr ? desc.ColorMap : gif->SColorMap;
    r.hasColourTable = table != nullptr;
    r.palette.assign(256, rgb(0, 0, 0));
    for (int i = 0; table != nullptr && i < std::min(table->ColorCount, 256); ++i)
        r.palette[static_cast<std::size_t>(i)] = rgb(table->Colors[i].Red, table->Colors[i].Green, table->Colors[i].Blue);

    // The nearest well-formed graphic control extension ahead of the image decides.
    for (int i = 0; i < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& e = image.ExtensionBlocks[i];
        GraphicsControlBlock gcb{};
        if (e.Function != GRAPHICS_EXT_FUNC_CODE ||
            DGifExtensionToGCB(static_cast<std::size_t>(e.ByteCount), e.Bytes, &gcb) == GIF_ERROR)
            continue;
        r.transparentIndex.reset();
        if (gcb.TransparentColor != NO_TRANSPARENT_COLOR) r.transparentIndex = gcb.TransparentColor;
    }

    if (r.width * r.height > maxPixels) return r;
    const auto ground = static_cast<std::uint8_t>(r.transparentIndex ? *r.transparentIndex : gif->SBackGroundColor);
    r.pixels.assign(static_cast<std::size_t>(r.width * r.height), ground);
    for (int y = 0; y < desc.Height; ++y)
        std::memcpy(r.pixels.data() + (desc.Top + y) * r.width + desc.Left, image.RasterBits + std::int64_t{y} * desc.Width,
                    static_cast<std::size_t>(desc.Width));
    return r;
}

}  // namespace hydrelle::fuzz
