// Reads GIF files for the tests, independently of the game's own decoder.
#include "structure_gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <stdexcept>

namespace hydrelle::tests {

namespace {

// Every read is bounds-checked so a truncated stream fails the test instead of reading past it.
class Curseur {
public:
    explicit Curseur(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::uint8_t octet() {
        if (pos_ >= bytes_.size()) {
            throw std::runtime_error("GIF truncated");
        }
        return bytes_[pos_++];
    }
    // The low byte is read in its own statement because the two octet() calls in one expression
    // would be unsequenced; for example, bytes 0x46 0x02 give 0x0246, which is 582.
    int mot() {
        const int lo = octet();
        return lo | (octet() << 8);
    }
    void sauter(std::size_t n) {
        // Written as a subtraction because pos_ never exceeds size(), so this cannot wrap, while
        // pos_ + n could.
        if (bytes_.size() - pos_ < n) {
            throw std::runtime_error("GIF truncated");
        }
        pos_ += n;
    }
    // Data sub-blocks are a length byte followed by that many bytes, repeated until a zero length;
    // for example, 03 a b c 00 skips five bytes after the first length.
    void sauterSousBlocs() {
        for (std::uint8_t n = octet(); n != 0; n = octet()) {
            sauter(n);
        }
    }
    std::size_t reste() const { return bytes_.size() - pos_; }

private:
    // A reference, so the vector must outlive the cursor.
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
};

struct Source {
    const std::vector<std::uint8_t>* bytes;
    std::size_t pos;
};

// giflib's read callback: copies at most what remains of the buffer and returns the count copied,
// which is fewer than asked, down to 0, at the end.
int lireDepuisMemoire(GifFileType* gif, GifByteType* dest, int length) {
    auto* src = static_cast<Source*>(gif->UserData);
    const std::size_t wanted = static_cast<std::size_t>(length);
    const std::size_t n = std::min(wanted, src->bytes->size() - src->pos);
    std::memcpy(dest, src->bytes->data() + src->pos, n);
    src->pos += n;
    return static_cast<int>(n);
}

// giflib has no text for some codes, 0 among them; std::string must not be built from null.
std::string messageGiflib(int code, const char* otherwise) {
    // GifErrorString can return null for codes it has no text for, so the fallback text is used.
    const char* message = GifErrorString(code);
    return message != nullptr ? message : otherwise;
}

}  // namespace

StructureGif lireStructure(const std::vector<std::uint8_t>& bytes) {
    StructureGif s;
    Curseur c(bytes);
    // The six signature bytes, such as "GIF89a", are kept as they are, without being checked here.
    for (int i = 0; i < 6; ++i) {
        s.signature.push_back(static_cast<char>(c.octet()));
    }
    s.width = c.mot();
    s.height = c.mot();
    // Bit 7 is the global-table flag, bits 4 to 6 the colour resolution, bit 3 the sort flag and
    // bits 0 to 2 the table size; for example, 0xF7 is an unsorted 256-entry table with resolution
    // field 7.
    const std::uint8_t packed = c.octet();
    s.globalTable = (packed & 0x80) != 0;
    s.colourResolutionField = (packed >> 4) & 0x07;
    s.sortFlag = (packed & 0x08) != 0;
    s.tableSizeField = packed & 0x07;
    s.backgroundIndex = c.octet();
    s.pixelRatioByte = c.octet();
    if (s.globalTable) {
        // 2 << field entries, so field 0 gives 2 entries and field 7 gives 256, each entry taking
        // three bytes.
        for (int i = 0; i < 2 << s.tableSizeField; ++i) {
            const std::uint8_t r = c.octet(), g = c.octet(), b = c.octet();
            s.globalTableBytes.insert(s.globalTableBytes.end(), {r, g, b});
            // Packs red into the low byte, so r=0xC0, g=0xA0, b=0x80 becomes 0x0080A0C0.
            s.palette.push_back(std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16));
        }
    }
    for (;;) {
        const std::uint8_t introducer = c.octet();
        // The trailer ends the walk, and any bytes still left are counted rather than refused, so
        // ecartsImageUnique can report them.
        if (introducer == 0x3B) {
            s.trailer = true;
            s.bytesAfterTrailer = c.reste();
            return s;
        }
        if (introducer == 0x21) {
            const std::uint8_t label = c.octet();
            s.extensionLabels.push_back(label);
            // The graphic control extension is parsed field by field; every other extension is
            // only recorded by its label and skipped.
            if (label == 0xF9) {
                if (c.octet() != 4) {
                    throw std::runtime_error("graphic control block size is not 4");
                }
                ControleGraphique g;
                const std::uint8_t flags = c.octet();
                g.disposal = (flags >> 2) & 0x07;
                g.userInput = (flags & 0x02) != 0;
                g.transparencyFlag = (flags & 0x01) != 0;
                g.delay = c.mot();
                g.transparentIndex = c.octet();
                // A graphic control carries exactly one sub-block; anything more is malformed.
                if (c.octet() != 0) {
                    throw std::runtime_error("graphic control block not terminated");
                }
                s.graphicControls.push_back(g);
            } else {
                c.sauterSousBlocs();
            }
        } else if (introducer == 0x2C) {
            ImageGif im;
            im.left = c.mot();
            im.top = c.mot();
            im.width = c.mot();
            im.height = c.mot();
            const std::uint8_t flags = c.octet();
            im.localTable = (flags & 0x80) != 0;
            im.interlaced = (flags & 0x40) != 0;
            if (im.localTable) {
                // A local table holds 3 bytes × 2^(field+1) entries, so field 0 skips 6 bytes and
                // field 7 skips 768.
                c.sauter(static_cast<std::size_t>(3 << ((flags & 0x07) + 1)));
            }
            im.minCodeSize = c.octet();
            c.sauterSousBlocs();
            s.images.push_back(im);
        } else {
            // Any other introducer throws, so a stream that loses its place ends in an error
            // instead of a guessed structure.
            throw std::runtime_error("unknown GIF block introducer " + std::to_string(introducer));
        }
    }
}

// Each failed check adds its own message; the image's checks run only when an image exists, so an
// empty list yields the single line "0 images".
std::vector<std::string> ecartsImageUnique(const StructureGif& s) {
    std::vector<std::string> ecarts;
    const auto verifier = [&ecarts](bool tient, const std::string& sinon) {
        if (!tient) ecarts.push_back(sinon);
    };
    verifier(s.signature == "GIF89a", "signature " + s.signature);
    verifier(s.globalTable, "no global table");
    verifier(!s.sortFlag, "sorted table");
    verifier(s.backgroundIndex == 0, "background entry " + std::to_string(s.backgroundIndex));
    verifier(s.pixelRatioByte == 0, "pixel ratio byte " + std::to_string(s.pixelRatioByte));
    verifier(s.images.size() == 1, std::to_string(s.images.size()) + " images");
    if (!s.images.empty()) {
        const ImageGif& im = s.images[0];
        verifier(im.left == 0 && im.top == 0, "image at " + std::to_string(im.left) + "," + std::to_string(im.top));
        verifier(im.width == s.width && im.height == s.height,
                 "image " + std::to_string(im.width) + "x" + std::to_string(im.height) + " on a screen " +
                     std::to_string(s.width) + "x" + std::to_string(s.height));
        verifier(!im.localTable, "local table");
        verifier(!im.interlaced, "interlaced");
    }
    verifier(s.trailer, "no trailer");
    verifier(s.bytesAfterTrailer == 0, std::to_string(s.bytesAfterTrailer) + " bytes after the trailer");
    return ecarts;
}

PixelsGif decoderPixels(const std::vector<std::uint8_t>& bytes) {
    // src is handed to giflib as user data and read by lireDepuisMemoire, so it must stay alive
    // until DGifCloseFile.
    Source src{&bytes, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&src, lireDepuisMemoire, &error);
    if (gif == nullptr) {
        throw std::runtime_error("DGifOpen: " + messageGiflib(error, "unknown error"));
    }
    // The error text is copied before DGifCloseFile, since gif is no longer usable after it is
    // closed; a stream with no image is refused as well.
    if (DGifSlurp(gif) == GIF_ERROR || gif->ImageCount < 1) {
        const std::string why = messageGiflib(gif->Error, "no image");
        DGifCloseFile(gif, &error);
        throw std::runtime_error("DGifSlurp: " + why);
    }
    PixelsGif p;
    const SavedImage& image = gif->SavedImages[0];
    p.width = image.ImageDesc.Width;
    p.height = image.ImageDesc.Height;
    // Only the first image is copied, width × height indices taken from its raster, before the
    // giflib handle is freed.
    const auto area = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
    p.indices.assign(image.RasterBits, image.RasterBits + area);
    DGifCloseFile(gif, &error);
    return p;
}

std::vector<std::uint8_t> lireFichier(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    // Reads the whole file as raw bytes, with no newline translation.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hydrelle::tests
