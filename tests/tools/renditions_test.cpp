// The committed renditions at twice the resolution: the same colours as the pictures the game
// reads, the same rectangles at twice the size, and every stroke where the game looks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "structure_gif.h"

namespace hydrelle::tests {
namespace {

constexpr int Echelle = 2;
constexpr std::uint32_t LigneRiviere = 0xC0A080;

struct Image {
    StructureGif structure;
    PixelsGif pixels;
    std::uint8_t indice(int x, int y) const {
        return pixels.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) + static_cast<std::size_t>(x)];
    }
};

Image charger(const std::string& nom) {
    const auto octets = lireFichier(std::string(HYDRELLE_PICTURES_DIR) + "/" + nom + ".gif");
    return {lireStructure(octets), decoderPixels(octets)};
}

// Stroke pixels of an overlay (entry 0), in its own pixels.
std::vector<Point> trait(const Image& image) {
    std::vector<Point> sortie;
    for (int y = 0; y < image.pixels.height; ++y)
        for (int x = 0; x < image.pixels.width; ++x)
            if (image.indice(x, y) == 0) sortie.push_back({x, y});
    return sortie;
}

int basPanneau(int v) { return v / Echelle; }  // device pixels are never negative here

struct Ecarts {
    int pixels = 0;          // largest gap between panel pixels, either way (Chebyshev)
    double distance = 0;     // largest distance between pixel centres, in panel pixels
};

// How far the rendition's stroke strays from the panel-sized one, and the other way round.
Ecarts ecarts(const std::vector<Point>& fin, const std::vector<Point>& panneau) {
    Ecarts e;
    auto plusProche = [](double cx, double cy, const std::vector<std::pair<double, double>>& centres) {
        double d = 1e9;
        for (const auto& [x, y] : centres) d = std::min(d, std::hypot(cx - x, cy - y));
        return d;
    };
    std::vector<std::pair<double, double>> centresFins, centresPanneau;
    for (const Point p : fin) centresFins.emplace_back((p.x + 0.5) / Echelle, (p.y + 0.5) / Echelle);
    for (const Point p : panneau) centresPanneau.emplace_back(p.x + 0.5, p.y + 0.5);
    for (const auto& [x, y] : centresFins) e.distance = std::max(e.distance, plusProche(x, y, centresPanneau));
    for (const auto& [x, y] : centresPanneau) e.distance = std::max(e.distance, plusProche(x, y, centresFins));
    auto ecartPixels = [](Point a, const std::vector<Point>& autres) {
        int d = 1 << 20;
        for (const Point b : autres) d = std::min(d, std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)));
        return d;
    };
    std::vector<Point> finsEnPanneau;
    for (const Point p : fin) finsEnPanneau.push_back({basPanneau(p.x), basPanneau(p.y)});
    for (const Point p : finsEnPanneau) e.pixels = std::max(e.pixels, ecartPixels(p, panneau));
    for (const Point p : panneau) e.pixels = std::max(e.pixels, ecartPixels(p, finsEnPanneau));
    return e;
}

TEST(Renditions, FondMemesCouleursDeuxFoisPlusGrand) {
    const Image fond = charger("Fond"), fin = charger("2x/Fond");
    EXPECT_EQ(fin.pixels.width, Echelle * fond.pixels.width);
    EXPECT_EQ(fin.pixels.height, Echelle * fond.pixels.height);
    EXPECT_EQ(fin.structure.palette, fond.structure.palette);
    std::vector<bool> utilisees(256), utiliseesFin(256);
    for (const std::uint8_t i : fond.pixels.indices) utilisees[i] = true;
    for (const std::uint8_t i : fin.pixels.indices) utiliseesFin[i] = true;
    EXPECT_EQ(utiliseesFin, utilisees) << "the rendition uses other colour entries than the five of the map";
}

// For every river: the three overlays keep their colours and their rectangle at twice the
// size, show one stroke, lie on the rendition's river line, and stay within one panel pixel
// of the panel-sized stroke both ways. Prints the largest gap per river.
TEST(Renditions, CalquesAlignesSurLesImagesDuJeu) {
    const Image fondFin = charger("2x/Fond");
    const auto riviere = static_cast<std::size_t>(
        std::find(fondFin.structure.palette.begin(), fondFin.structure.palette.end(), LigneRiviere) -
        fondFin.structure.palette.begin());
    ASSERT_LT(riviere, fondFin.structure.palette.size());
    std::vector<std::uint8_t> couvert(fondFin.pixels.indices.size());
    double pire = 0;
    for (const Riviere& r : catalogue()) {
        const std::string radical(r.radical);
        std::vector<Point> premier;
        for (const char* suffixe : {"_R", "_B", "_V"}) {
            const Image image = charger(radical + suffixe), fin = charger("2x/" + radical + suffixe);
            SCOPED_TRACE(radical + suffixe);
            EXPECT_EQ(fin.pixels.width, Echelle * image.pixels.width);
            EXPECT_EQ(fin.pixels.height, Echelle * image.pixels.height);
            EXPECT_EQ(fin.structure.palette, image.structure.palette);
            ASSERT_EQ(fin.structure.graphicControls.size(), 1u);
            EXPECT_EQ(fin.structure.graphicControls[0].transparentIndex, image.structure.graphicControls[0].transparentIndex);
            const auto points = trait(fin);
            if (premier.empty()) premier = points;
            EXPECT_EQ(points, premier) << "the three colours do not show the same stroke";
        }
        const auto fin = trait(charger("2x/" + radical + "_B"));
        const Ecarts e = ecarts(fin, trait(charger(radical + "_B")));
        EXPECT_LE(e.pixels, 1) << radical;
        pire = std::max(pire, e.distance);
        std::printf("%-10s %5zu device pixels, largest gap %.2f panel pixels\n", radical.c_str(), fin.size(), e.distance);

        // Lit on screen, the stroke covers the rendition's river line: every stroke pixel is
        // river-coloured on the rendition, but for the lake the Rhone fills.
        std::size_t horsLigne = 0;
        for (const Point p : fin) {
            const int x = p.x + Echelle * r.bleue.left, y = p.y + Echelle * r.bleue.top;
            const auto k = static_cast<std::size_t>(y) * static_cast<std::size_t>(fondFin.pixels.width) + static_cast<std::size_t>(x);
            horsLigne += fondFin.pixels.indices[k] != riviere;
            couvert[k] = 1;
        }
        if (radical != "Rhone") {
            EXPECT_EQ(horsLigne, 0u) << radical << " is lit off the river line";
        }
    }
    std::printf("largest gap of all: %.2f panel pixels\n", pire);
    // And the other way round: the rendition shows no river line that no overlay lights.
    std::size_t sansCalque = 0;
    for (std::size_t k = 0; k < couvert.size(); ++k) sansCalque += fondFin.pixels.indices[k] == riviere && !couvert[k];
    EXPECT_EQ(sansCalque, 0u);
}

}  // namespace
}  // namespace hydrelle::tests
