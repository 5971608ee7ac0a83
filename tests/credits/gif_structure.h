// Reads a GIF's block structure byte by byte, and its pixels through giflib, for the tests.
#pragma once

#include <cstdint>
#include <optional>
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

struct StructureGif {
    std::string signature;  // "GIF89a" or "GIF87a"
    int width = 0, height = 0;
    bool globalTable = false;
    int colourResolutionField = 0;
    bool sortFlag = false;
    int tableSizeField = 0;
    int backgroundIndex = 0;
    int aspectByte = 0;
    std::vector<std::uint8_t> globalTableBytes;     // r,g,b per entry
    std::vector<ControleGraphique> graphicControls;  // in file order
    std::vector<int> otherExtensionLabels;
    std::vector<ImageGif> images;
    bool trailer = false;
    std::size_t bytesAfterTrailer = 0;
};

// Throws std::runtime_error on a truncated or malformed stream.
StructureGif lireStructure(const std::vector<std::uint8_t>& bytes);

struct PixelsGif {
    int width = 0, height = 0;
    std::vector<std::uint8_t> indices;  // first image, row-major
};

// Decodes with giflib (DGifSlurp); throws std::runtime_error when giflib refuses the stream.
PixelsGif decoderPixels(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> lireFichier(const std::string& path);

}  // namespace hydrelle::tests
