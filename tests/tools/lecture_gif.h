// Test helper: the format fields of a GIF file read byte by byte, and its pixels via giflib.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hydrelle::tests {

struct ControleGraphique {
    int disposition = 0;
    bool saisieUtilisateur = false;
    bool transparence = false;
    int delai = 0;
    int indexTransparent = 0;
};

// What the bytes of a GIF say, field by field.
struct StructureGif {
    std::string version;            // "GIF89a"
    int largeurEcran = 0, hauteurEcran = 0;
    bool tableGlobale = false;
    int champResolution = 0;        // colour resolution field, 0..7
    bool tri = false;
    int entreesTable = 0;
    int indexFond = 0, aspect = 0;
    std::vector<std::uint32_t> palette;  // 0x00BBGGRR
    std::vector<int> extensions;    // labels of every extension, in order
    std::optional<ControleGraphique> controle;
    int images = 0;
    int gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool entrelace = false, tableLocale = false;
    int tailleCodeMinimale = 0;
    bool finale = false;            // ends with the trailer and nothing after it
};

// Throws std::runtime_error on a malformed file.
StructureGif lireStructure(const std::vector<std::uint8_t>& octets);

// The first image's palette indices, row-major, decoded by giflib.
std::vector<std::uint8_t> decoderPixels(const std::vector<std::uint8_t>& octets);

std::vector<std::uint8_t> lireFichier(const std::filesystem::path& fichier);

}  // namespace hydrelle::tests
