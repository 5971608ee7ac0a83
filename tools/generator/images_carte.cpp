// Indexed pixels and GIF formats of the background and of the river overlays.
#include "images_carte.h"

#include "tailles_images.h"

namespace hydrelle::outils {

// Each entry i starts as the grey (i, i, i), then the five named entries are overwritten; entry
// 236, for example, becomes (128, 160, 192) instead of (236, 236, 236).
std::vector<Rgb> paletteFond() {
    // Unused entries hold greys, none equal to a colour the map or the overlays use.
    std::vector<Rgb> palette;
    for (int i = 0; i < 256; ++i) {
        const auto g = static_cast<std::uint8_t>(i);
        palette.push_back({g, g, g});
    }
    palette[EntreeNoir] = {0, 0, 0};
    palette[EntreeVoisin] = {192, 220, 192};
    palette[EntreeMer] = {166, 202, 240};
    palette[EntreeRiviere] = {128, 160, 192};
    palette[EntreeTerre] = {255, 255, 255};
    return palette;
}

// Emits one byte per terrain cell, in the order of terrain.valeurs. Sea and lake share one colour,
// and every kind of outline (coast, border, bank, frame) is drawn black.
std::vector<std::uint8_t> pixelsFond(const Fond& fond) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(fond.terrain.valeurs.size());
    for (const Terrain t : fond.terrain.valeurs) {
        switch (t) {
            case Terrain::France: pixels.push_back(EntreeTerre); break;
            case Terrain::Voisin: pixels.push_back(EntreeVoisin); break;
            case Terrain::Mer:
            case Terrain::Lac: pixels.push_back(EntreeMer); break;
            case Terrain::Riviere: pixels.push_back(EntreeRiviere); break;
            case Terrain::Cote:
            case Terrain::Frontiere:
            case Terrain::Rive:
            case Terrain::Cadre: pixels.push_back(EntreeNoir); break;
        }
    }
    return pixels;
}

namespace {

// index is 1-based, since TaillesImages is read at index - 1. The rectangle's corner is the red
// layer's top-left and its size is the picture's size, both multiplied by echelle. With echelle 2
// and a red left edge of 100, the origin's x is 200, so a point at x 205 lands in column 5.
Calque calque(int index, const std::vector<Point>& chemin, const std::vector<Point>& lac, int echelle) {
    const Riviere& r = riviere(index);
    const Size taille = TaillesImages[static_cast<std::size_t>(index - 1)].taille;
    Calque c{{r.rouge.left * echelle, r.rouge.top * echelle}, {taille.width * echelle, taille.height * echelle}, {}};
    // Every pixel starts at entry 1 (transparent), and only stroke and lake points are set to 0.
    c.pixels.assign(static_cast<std::size_t>(c.taille.width) * static_cast<std::size_t>(c.taille.height), 1);
    // Points are in absolute map coordinates, and poser indexes the vector directly, so each point
    // must lie inside the rectangle.
    auto poser = [&](Point p) {
        const auto x = static_cast<std::size_t>(p.x - c.origine.x), y = static_cast<std::size_t>(p.y - c.origine.y);
        c.pixels[y * static_cast<std::size_t>(c.taille.width) + x] = 0;
    };
    for (const Point p : chemin) poser(p);
    for (const Point p : lac) poser(p);
    return c;
}

}  // namespace

// Panel-sized overlays use a scale of 1, so the rectangle is the red layer's corner with the
// picture's size.
Calque calqueRiviere(int index, const TraitRiviere& trait) { return calque(index, trait.chemin, trait.lac, 1); }

Calque calqueFin(int index, const TraitFin& trait, int echelle) { return calque(index, trait.chemin, trait.lac, echelle); }

FormatGif formatCalque(Size taille, Rgb trait) {
    // The palette's order matches Calque's pixels: the stroke colour at entry 0 and white at entry
    // 1.
    return {taille.width, taille.height, {trait, {255, 255, 255}}, 0, 2, true, 1};
}

FormatGif formatFond(int echelle) {
    // The picture's size is the map's size times echelle, with the 256-entry palette from
    // paletteFond.
    return {LargeurCarte * echelle, HauteurCarte * echelle, paletteFond(), 7, 8, false, std::nullopt};
}

}  // namespace hydrelle::outils
