// Test helper: a GIF's blocks read byte by byte, the fields every picture of the project shares,
// its pixels decoded by giflib, and file reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hydrelle::tests {

struct ControleGraphique {
    int disposal = 0;
    bool userInput = false;
    bool transparencyFlag = false;
    int delay = 0;
    int transparentIndex = 0;
};

struct ImageGif {
    int left = 0, top = 0, width = 0, height = 0;
    bool localTable = false;
    bool interlaced = false;
    int minCodeSize = 0;
};

// What the bytes of a GIF say, field by field, with every image and extension in file order.
struct StructureGif {
    std::string signature;  // "GIF89a" or "GIF87a"
    int width = 0, height = 0;  // logical screen
    bool globalTable = false;
    int colourResolutionField = 0;  // 0..7
    bool sortFlag = false;
    int tableSizeField = 0;  // the table holds 2 << tableSizeField entries
    int backgroundIndex = 0;
    int pixelRatioByte = 0;  // pixel width-to-height ratio, 0 when unset
    std::vector<std::uint8_t> globalTableBytes;  // r,g,b per entry, as stored
    // The same table as 0x00BBGGRR, the form the game's colours take, so tests compare
    // against its constants directly.
    std::vector<std::uint32_t> palette;
    std::vector<int> extensionLabels;                // every extension, graphic control included
    std::vector<ControleGraphique> graphicControls;  // each 0xF9 extension
    std::vector<ImageGif> images;
    bool trailer = false;
    std::size_t bytesAfterTrailer = 0;
};

// Throws std::runtime_error on a truncated or malformed stream.
StructureGif lireStructure(const std::vector<std::uint8_t>& bytes);

// What every picture the project writes has in common, whatever its size, table and
// extensions: GIF89a, a global table not sorted, background entry 0, no pixel ratio, one image
// at (0,0) covering the logical screen with no table of its own and not interlaced, and the
// trailer as the last byte. Each field that departs from it as one line; none when all hold.
std::vector<std::string> ecartsImageUnique(const StructureGif& s);

struct PixelsGif {
    int width = 0, height = 0;
    std::vector<std::uint8_t> indices;  // first image, row-major
};

// Decodes with giflib (DGifSlurp); throws std::runtime_error when giflib refuses the stream.
PixelsGif decoderPixels(const std::vector<std::uint8_t>& bytes);

// Throws std::runtime_error when the file cannot be opened.
std::vector<std::uint8_t> lireFichier(const std::filesystem::path& path);

}  // namespace hydrelle::tests
