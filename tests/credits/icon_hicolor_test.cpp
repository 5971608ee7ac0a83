// The desktop's and the web app's icons drawn from a small outline: fitted inside the icon,
// bands west to east, rivers only from 48 pixels on and never beyond the land; the maskable one
// opaque, with the land inside the circle every launcher's shape keeps.
#include "icone_hicolor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace hydrelle::tests {
namespace {

using namespace outils;

// A land 100 wide and 60 high, crossed from west to east by a river that starts and ends
// well outside it, as the Rhône does at the Swiss border.
DessinFrance dessin() {
    DessinFrance d;
    d.continent = {{200, 300}, {300, 300}, {300, 360}, {200, 360}};
    d.fleuves = {{{100, 330}, {400, 330}}};
    return d;
}

using Pixel = std::array<std::uint8_t, 4>;

Pixel pixel(const ImageRgba& image, int x, int y) {
    const auto i = 4 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.taille) + static_cast<std::size_t>(x));
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

constexpr Pixel Bleu{0, 85, 164, 255}, Blanc{255, 255, 255, 255}, Rouge{239, 65, 53, 255};

TEST(IconeHicolor, EachSizeFitsShowsTheBandsAndTheRiversOnlyWhereTheyRead) {
    std::vector<int> tailles(TaillesHicolor.begin(), TaillesHicolor.end());
    tailles.insert(tailles.end(), TaillesWeb.begin(), TaillesWeb.end());
    for (const int n : tailles) {
        SCOPED_TRACE("size " + std::to_string(n));
        const ImageRgba image = dessinerIconeHicolor(dessin(), n);
        ASSERT_EQ(image.taille, n);
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 4);

        // Above 32 pixels the drawing keeps a margin, which nothing reaches, the river that
        // runs on outside the land included. Smaller sizes give every pixel to the land.
        for (int k = 0; n > 32 && k < n; ++k) {
            for (const auto& [x, y] : {std::pair{k, 0}, {k, n - 1}, {0, k}, {n - 1, k}}) {
                ASSERT_EQ(pixel(image, x, y)[3], 0) << "at " << x << ", " << y;
            }
        }

        // Across a row of land above the river: blue, white, red, each in one run, in that order.
        const int rangee = n / 2 - n / 8;
        std::vector<Pixel> bandes;
        for (int x = 0; x < n; ++x) {
            const Pixel p = pixel(image, x, rangee);
            if ((p == Bleu || p == Blanc || p == Rouge) && (bandes.empty() || bandes.back() != p)) bandes.push_back(p);
        }
        EXPECT_EQ(bandes, (std::vector<Pixel>{Bleu, Blanc, Rouge}));

        // Down the middle column, in the white band: a darker pixel between the outline's two
        // crossings is a river, however the anti-aliasing spreads it.
        int noirs = 0, premier = -1, dernier = -1;
        for (int y = 0; y < n; ++y) {
            if (pixel(image, n / 2, y)[3] != 255) continue;
            if (premier < 0) premier = y;
            dernier = y;
        }
        ASSERT_GE(premier, 0);
        const int trait = n > 32 ? std::max(1, n / 64) + 1 : 1;
        for (int y = premier + trait; y <= dernier - trait; ++y) noirs += pixel(image, n / 2, y)[0] < 192 ? 1 : 0;
        if (n > 32) {
            EXPECT_GT(noirs, 0) << "no river across the land";
        } else {
            EXPECT_EQ(noirs, 0) << "a river at a size too small to read it";
        }
    }
}

// Cut to any shape that keeps the safe circle, the icon loses only sea: opaque everywhere,
// nothing but the sea outside the circle, and the whole land with its bands inside.
TEST(IconeHicolor, TheMaskableIconKeepsTheLandInsideTheSafeCircle) {
    constexpr Pixel Mer{166, 202, 240, 255};
    for (const int n : TaillesWeb) {
        SCOPED_TRACE("size " + std::to_string(n));
        // A square land reaches into the corners of its frame, where a circle cuts first.
        DessinFrance carre;
        carre.continent = {{200, 300}, {300, 300}, {300, 400}, {200, 400}};
        const ImageRgba image = dessinerIconeMasquable(carre, n);
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(n) * static_cast<std::size_t>(n) * 4);
        int dehors = 0;
        std::vector<Pixel> bandes;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const Pixel p = pixel(image, x, y);
                ASSERT_EQ(p[3], 255) << "at " << x << ", " << y;
                const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
                if (std::sqrt(dx * dx + dy * dy) > RayonZoneSure * n) {
                    ++dehors;
                    ASSERT_EQ(p, Mer) << "at " << x << ", " << y;
                }
            }
        EXPECT_GT(dehors, 0);
        for (int x = 0; x < n; ++x) {
            const Pixel p = pixel(image, x, n / 2 - n / 16);
            if ((p == Bleu || p == Blanc || p == Rouge) && (bandes.empty() || bandes.back() != p)) bandes.push_back(p);
        }
        EXPECT_EQ(bandes, (std::vector<Pixel>{Bleu, Blanc, Rouge}));
    }
}

TEST(IconeHicolor, RefusesSizesOutOfRange) {
    EXPECT_THROW(dessinerIconeHicolor(dessin(), 7), std::invalid_argument);
    EXPECT_THROW(dessinerIconeHicolor(dessin(), 1025), std::invalid_argument);
    EXPECT_THROW(dessinerIconeMasquable(dessin(), 1025), std::invalid_argument);
}

}  // namespace
}  // namespace hydrelle::tests
