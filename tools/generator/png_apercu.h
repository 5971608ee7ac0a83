// A minimal PNG writer (8-bit RGB or RGBA, zlib), for the preview of the lit map and the desktop icons.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace hydrelle::outils {

// rgb holds width * height * 3 bytes, row-major. Throws std::runtime_error on failure.
void ecrirePng(const std::filesystem::path& fichier, int largeur, int hauteur, const std::vector<std::uint8_t>& rgb);

// rgba holds width * height * 4 bytes, straight alpha.
void ecrirePngRgba(const std::filesystem::path& fichier, int largeur, int hauteur, const std::vector<std::uint8_t>& rgba);

}  // namespace hydrelle::outils
