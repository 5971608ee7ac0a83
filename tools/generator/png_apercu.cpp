// PNG chunks by hand around one zlib stream: no time stamp, so the bytes depend on the pixels only.
#include "png_apercu.h"

#include <zlib.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace hydrelle::outils {

namespace {

// Appends x most significant byte first, as PNG requires: 0x12345678 becomes 12 34 56 78.
void mot32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int decalage = 24; decalage >= 0; decalage -= 8) v.push_back(static_cast<std::uint8_t>(x >> decalage));
}

// The length field counts the data only, but the CRC covers the four-byte type followed by the
// data, which is why both are gathered into corps first.
void morceau(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& donnees) {
    mot32(png, static_cast<std::uint32_t>(donnees.size()));
    std::vector<std::uint8_t> corps(type, type + 4);
    corps.insert(corps.end(), donnees.begin(), donnees.end());
    png.insert(png.end(), corps.begin(), corps.end());
    mot32(png, static_cast<std::uint32_t>(crc32(0, corps.data(), static_cast<uInt>(corps.size()))));
}

// canaux: 3 for RGB, 4 for RGBA.
void ecrire(const std::filesystem::path& fichier, int largeur, int hauteur, int canaux, const std::vector<std::uint8_t>& rgb) {
    const auto ligne = static_cast<std::size_t>(largeur) * static_cast<std::size_t>(canaux);
    // For example, a width of 10 in RGB gives rows of 30 bytes, so a height of 5 needs exactly 150
    // bytes.
    if (rgb.size() != ligne * static_cast<std::size_t>(hauteur)) throw std::runtime_error("pixel count does not match the size");
    std::vector<std::uint8_t> brut;
    for (std::size_t y = 0; y < static_cast<std::size_t>(hauteur); ++y) {
        // Every scanline must begin with its filter-type byte, and 0 leaves the row's bytes
        // unchanged.
        brut.push_back(0);  // no filter
        brut.insert(brut.end(), rgb.begin() + static_cast<std::ptrdiff_t>(y * ligne),
                    rgb.begin() + static_cast<std::ptrdiff_t>((y + 1) * ligne));
    }
    // compressBound gives the worst-case output size. compress2 replaces taille with the real
    // length, which the resize then keeps.
    uLongf taille = compressBound(static_cast<uLong>(brut.size()));
    std::vector<std::uint8_t> comprime(taille);
    if (compress2(comprime.data(), &taille, brut.data(), static_cast<uLong>(brut.size()), 9) != Z_OK)
        throw std::runtime_error("zlib failed");
    comprime.resize(taille);

    // The fixed eight-byte PNG signature.
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> entete;
    mot32(entete, static_cast<std::uint32_t>(largeur));
    mot32(entete, static_cast<std::uint32_t>(hauteur));
    // 8 bits, RGB or RGBA, deflate, no filter, no interlace
    entete.insert(entete.end(), {8, static_cast<std::uint8_t>(canaux == 4 ? 6 : 2), 0, 0, 0});
    // IHDR holds 13 bytes: width and height, then the five one-byte fields above.
    morceau(png, "IHDR", entete);
    morceau(png, "IDAT", comprime);
    morceau(png, "IEND", {});
    // Opening truncates any existing file, and a failed open or write only shows in the stream
    // state checked afterwards.
    std::ofstream out(fichier, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) throw std::runtime_error("cannot write " + fichier.string());
}

}  // namespace

void ecrirePng(const std::filesystem::path& fichier, int largeur, int hauteur, const std::vector<std::uint8_t>& rgb) {
    ecrire(fichier, largeur, hauteur, 3, rgb);
}

void ecrirePngRgba(const std::filesystem::path& fichier, int largeur, int hauteur, const std::vector<std::uint8_t>& rgba) {
    ecrire(fichier, largeur, hauteur, 4, rgba);
}

}  // namespace hydrelle::outils
