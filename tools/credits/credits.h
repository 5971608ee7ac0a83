// The three credits of the about panel, and their red and green pictures as GIF bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hydrelle::outils {

struct Credit {
    std::string_view nom;       // stem of the two pictures: <nom>Rouge.gif, <nom>Vert.gif
    std::string_view texte;     // what the picture shows
    std::string_view police;    // font file, relative to the font directory
    int taillePixels;           // font size in pixels (em height)
    int width, height;          // picture size
};

const std::vector<Credit>& creditsDuPanneau();

struct FichierGif {
    std::string nom;  // file name, e.g. "QuivaneRouge.gif"
    std::vector<std::uint8_t> octets;
};

// Renders every credit once and encodes it twice, red text and green text on the blue ground.
std::vector<FichierGif> genererImagesCredits(const std::string& fontDirectory);

}  // namespace hydrelle::outils
