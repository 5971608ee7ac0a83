// Separable: on each axis a device pixel reads the one or two rendition pixels of its logical
// pixel it covers, weighted by how much of each it covers.
#include "map/rendition_appareil.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "map/echelle.h"

namespace hydrelle {

namespace {

constexpr int Echelle = 2;

// A device pixel's reading on one axis: rendition pixels `source` and `source + 1`, the
// second weighted `poids`.
struct Lecture {
    int source;
    float poids;
};

// The readings of the device pixels that show logical pixels debut .. debut + nombre - 1, in
// order; sets the first device pixel.
std::vector<Lecture> lectures(int debut, int nombre, double ratio, int& premier) {
    std::vector<Lecture> sortie;
    for (int i = 0; i < nombre; ++i) {
        const PixelsAppareil d = pixelsAppareil(debut + i, ratio);
        if (i == 0) premier = d.premier;
        for (int j = 0; j < d.nombre; ++j) {
            // The device pixel's centre within the block, in rendition pixels from the first's
            // centre, kept within the block.
            const double centre = (j + 0.5) * Echelle / d.nombre - 0.5;
            sortie.push_back({Echelle * i, static_cast<float>(std::clamp(centre, 0.0, double(Echelle - 1)))});
        }
    }
    return sortie;
}

}  // namespace

RenditionAppareil renditionSurAppareil(const Picture& fin, Rect couche, double ratio) {
    RenditionAppareil r;
    const int colonnes = std::min(couche.width, (fin.width + Echelle - 1) / Echelle);
    const int lignes = std::min(couche.height, (fin.height + Echelle - 1) / Echelle);
    const std::vector<std::uint8_t>& indices = fin.indices();
    if (colonnes <= 0 || lignes <= 0 || indices.size() < static_cast<std::size_t>(fin.width) * static_cast<std::size_t>(fin.height))
        return r;
    int x0 = 0, y0 = 0;
    const auto lx = lectures(couche.left, colonnes, ratio, x0), ly = lectures(couche.top, lignes, ratio, y0);
    r.premier = {x0, y0};
    r.largeur = static_cast<int>(lx.size());
    r.hauteur = static_cast<int>(ly.size());

    // Premultiplied channels of every entry; the transparent one and those past the table clear.
    std::array<std::array<float, 4>, 256> couleurs{};
    for (std::size_t i = 0; i < std::min(fin.palette.size(), couleurs.size()); ++i) {
        if (fin.transparentIndex && static_cast<std::size_t>(*fin.transparentIndex) == i) continue;
        const Couleur c = fin.palette[i];
        couleurs[i] = {float(c & 0xFF), float((c >> 8) & 0xFF), float((c >> 16) & 0xFF), 255.0f};
    }
    const auto lire = [&](int x, int y) -> const std::array<float, 4>& {
        static constexpr std::array<float, 4> vide{};
        if (x >= fin.width || y >= fin.height) return vide;
        return couleurs[indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(fin.width) + static_cast<std::size_t>(x)]];
    };

    r.pixels.resize(lx.size() * ly.size());
    for (std::size_t j = 0; j < ly.size(); ++j) {
        std::uint32_t* ligne = r.pixels.data() + j * lx.size();
        const Lecture v = ly[j];
        for (std::size_t i = 0; i < lx.size(); ++i) {
            const Lecture u = lx[i];
            std::array<float, 4> somme{};
            const std::array<std::pair<float, std::array<int, 2>>, 4> prises{{
                {(1 - u.poids) * (1 - v.poids), {u.source, v.source}},
                {u.poids * (1 - v.poids), {u.source + 1, v.source}},
                {(1 - u.poids) * v.poids, {u.source, v.source + 1}},
                {u.poids * v.poids, {u.source + 1, v.source + 1}},
            }};
            for (const auto& [poids, p] : prises) {
                if (poids == 0) continue;
                const auto& c = lire(p[0], p[1]);
                for (std::size_t k = 0; k < 4; ++k) somme[k] += poids * c[k];
            }
            const auto octet = [](float f) { return static_cast<std::uint32_t>(std::clamp(f + 0.5f, 0.0f, 255.0f)); };
            ligne[i] = octet(somme[3]) << 24 | octet(somme[0]) << 16 | octet(somme[1]) << 8 | octet(somme[2]);
        }
    }
    return r;
}

}  // namespace hydrelle
