// A rendition at twice the resolution drawn for a device of another pixel ratio: each device
// pixel shows only the block of the logical pixel the pointer designates there, the part of
// it that the device pixel covers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "map/echelle.h"
#include "map/rendition_appareil.h"

namespace hydrelle {
namespace {

// A rendition whose palette entry i is colour (i, 255 - i, 7) and whose pixels hold `indice`.
template <typename F>
Picture rendition(int largeur, int hauteur, F indice) {
    Picture p;
    p.width = largeur;
    p.height = hauteur;
    for (int i = 0; i < 256; ++i) p.palette.push_back(static_cast<Couleur>(i | (255 - i) << 8 | 7 << 16));
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) p.pixels.push_back(static_cast<std::uint8_t>(indice(x, y)));
    return p;
}

// Premultiplied 0xAARRGGBB, as the drawing holds it.
std::uint32_t argb(int a, int r, int g, int b) {
    return static_cast<std::uint32_t>(a) << 24 | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}
std::uint32_t couleur(int i) { return argb(255, i, 255 - i, 7); }

// The logical pixel of the layer at `coin` that the pointer designates at an unrounded
// window position, as every front end reads it.
Point sousPointeur(double x, double y, double ratio, Point coin) {
    return {pixelLogique(x, ratio) - coin.x, pixelLogique(y, ratio) - coin.y};
}

// Every device pixel shows its own logical pixel's block and nothing of a neighbour's: with
// blocks of one colour each, exactly that colour, at every ratio a desktop may set, the layer
// anywhere in the window.
TEST(RenditionAppareil, ChaquePixelMontreSonPropreBloc) {
    constexpr int Colonnes = 23, Lignes = 17;
    const Picture fin = rendition(2 * Colonnes, 2 * Lignes, [](int x, int y) { return (x / 2 + 3 * (y / 2)) % 200 + 20; });
    for (const double ratio : {1.1, 1.2, 1.25, 1.3, 1.4, 1.5, 1.6, 1.75, 1.9, 2.0, 2.5, 3.0}) {
        for (const Point coin : {Point{0, 0}, Point{7, 3}, Point{258, 126}}) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + ", layer at " + std::to_string(coin.x) + "," + std::to_string(coin.y));
            const RenditionAppareil r = renditionSurAppareil(fin, {coin.x, coin.y, Colonnes, Lignes}, ratio);
            ASSERT_GT(r.largeur, 0);
            ASSERT_GT(r.hauteur, 0);
            ASSERT_EQ(r.pixels.size(), static_cast<std::size_t>(r.largeur) * static_cast<std::size_t>(r.hauteur));
            int ecarts = 0;
            for (int j = 0; j < r.hauteur; ++j)
                for (int i = 0; i < r.largeur; ++i) {
                    // The pointer anywhere over this device pixel, as Qt hands it out.
                    const Point l = sousPointeur((r.premier.x + i + 0.5) / ratio, (r.premier.y + j + 0.5) / ratio, ratio, coin);
                    ASSERT_TRUE(l.x >= 0 && l.x < Colonnes && l.y >= 0 && l.y < Lignes) << "device pixel " << i << "," << j;
                    ecarts += r.pixel(i, j) != couleur((l.x + 3 * l.y) % 200 + 20);
                }
            EXPECT_EQ(ecarts, 0);
            // And it holds every device pixel of the layer's logical pixels, no other.
            EXPECT_EQ(sousPointeur((r.premier.x - 0.5) / ratio, (r.premier.y - 0.5) / ratio, ratio, coin), (Point{-1, -1}));
            EXPECT_EQ(sousPointeur((r.premier.x + r.largeur + 0.5) / ratio, (r.premier.y + r.hauteur + 0.5) / ratio, ratio, coin),
                      (Point{Colonnes, Lignes}));
        }
    }
}

// Within a block: a logical pixel shown by two device pixels shows each half as it is, one
// shown by a single device pixel the mean of its block; a transparent pixel counts clear.
TEST(RenditionAppareil, DeuxPixelsLesMoitiesUnPixelLaMoyenne) {
    // At 1.5, logical pixel 0 has device pixels 0 and 1, logical pixel 1 device pixel 2.
    const int Transparent = 9;
    Picture fin = rendition(4, 4, [](int x, int y) { return y < 2 ? 40 * (x + 1) : (x == 2 ? Transparent : 200); });
    fin.transparentIndex = Transparent;
    const RenditionAppareil r = renditionSurAppareil(fin, {0, 0, 2, 2}, 1.5);
    ASSERT_EQ(r.largeur, 3);
    ASSERT_EQ(r.hauteur, 3);
    EXPECT_EQ(r.premier, (Point{0, 0}));
    for (int j : {0, 1}) {
        EXPECT_EQ(r.pixel(0, j), couleur(40));
        EXPECT_EQ(r.pixel(1, j), couleur(80));
        EXPECT_EQ(r.pixel(2, j), argb(255, (120 + 160 + 1) / 2, (135 + 95 + 1) / 2, 7));
    }
    EXPECT_EQ(r.pixel(0, 2), couleur(200));
    // Colour 200 over one of its two pixels, the other clear: half covered, premultiplied.
    EXPECT_EQ(r.pixel(2, 2), argb(128, 100, 28, 4));
}

// A rendition smaller than its layer is drawn as far as it reaches; a larger one is cut where
// the layer ends.
TEST(RenditionAppareil, DessineeJusquOuVontLaCoucheEtLImage) {
    const Picture fin = rendition(6, 6, [](int, int) { return 50; });
    const auto taille = [&](Rect couche) {
        const RenditionAppareil r = renditionSurAppareil(fin, couche, 1.5);
        return std::pair{r.largeur, r.hauteur};
    };
    EXPECT_EQ(taille({0, 0, 10, 10}), std::pair(5, 5));  // logical 0..2: devices 0..4
    EXPECT_EQ(taille({0, 0, 2, 1}), std::pair(3, 2));
    EXPECT_EQ(taille({0, 0, 0, 4}), std::pair(0, 0));
    EXPECT_TRUE(renditionSurAppareil(fin, {0, 0, 0, 4}, 1.5).pixels.empty());
}

}  // namespace
}  // namespace hydrelle
