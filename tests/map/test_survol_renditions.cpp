// The hover routine under the renditions the program carries for screens of pixel ratio 2.
// There a device pixel shows the panel pixel of its 2 x 2 block and the pointer on it
// designates that pixel: every pixel of a drawn river line must light, from there, the river
// whose rendition stroke lies on it, confluences included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artwork_fixture.h"
#include "map/gif_decoder.h"

namespace hydrelle::tests {
namespace {

constexpr int Echelle = 2;

TEST_F(Artwork, EveryRiverPixelOfTheRenditionLightsItsRiver) {
    const auto fondFin = decodeGif(donneesRendition2x("Fond"));
    ASSERT_TRUE(fondFin) << "the renditions are not carried";
    ASSERT_EQ(fondFin->width, Echelle * PanelWidth);
    ASSERT_EQ(fondFin->height, Echelle * PanelHeight);

    // Which river's blue rendition holds each device pixel of the map.
    std::vector<int> riviereFine(static_cast<std::size_t>(fondFin->width * fondFin->height), 0);
    int partages = 0;
    for (int i = 1; i <= Rivers; ++i) {
        const auto bleueFine = decodeGif(donneesRendition2x(std::string(riviere(i).radical) + "_B"));
        ASSERT_TRUE(bleueFine) << riviere(i).radical;
        const Rect& r = scene().layer(bleue(i)).rect;
        for (int y = 0; y < bleueFine->height; ++y)
            for (int x = 0; x < bleueFine->width; ++x) {
                const int dx = Echelle * r.left + x, dy = Echelle * r.top + y;
                if (bleueFine->pixel(x, y) != etat().CouleurRiviereBleue || dx >= fondFin->width || dy >= fondFin->height) continue;
                int& k = riviereFine[static_cast<std::size_t>(dy * fondFin->width + dx)];
                partages += k != 0;
                k = i;
            }
    }
    EXPECT_EQ(partages, 0) << "device pixels in two rivers' strokes";

    int vus = 0;
    Mismatches wrong;
    for (int dy = 0; dy < fondFin->height; ++dy)
        for (int dx = 0; dx < fondFin->width; ++dx) {
            if (fondFin->pixel(dx, dy) != etat().CouleurRiviereFond) continue;
            ++vus;
            const int river = riviereFine[static_cast<std::size_t>(dy * fondFin->width + dx)];
            const Point p{dx / Echelle, dy / Echelle};
            lightsOut();
            moveOnFond(p);
            const std::string ou = "device " + at({dx, dy}) + ", panel " + at(p);
            if (river == 0)
                wrong.add(ou + ": river line under no rendition stroke");
            else if (lit() != std::vector<int>{river} || !onTop(river))
                wrong.add(ou + ": lit " + litText() + ", drawn " + std::string(riviere(river).radical));
        }
    EXPECT_GT(vus, 0);
    EXPECT_EQ(wrong.count(), 0) << wrong.report();
}

}  // namespace
}  // namespace hydrelle::tests
