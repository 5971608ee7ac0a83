// The pixel query the hover routine relies on: table colours inside the picture, white on
// transparent pixels, and a value no picture holds outside the picture's own size.
#include <gtest/gtest.h>

#include <climits>

#include "gif_fixtures.h"
#include "map/gif_decoder.h"
#include "map/scene.h"

namespace hydrelle::tests {
namespace {

constexpr Couleur Bleu = 0x00FF0000;

struct QueryCase {
    int x, y;
    Couleur expected;
};

// A 3 x 8 overlay with a stroke down its middle column, shown in a 7 x 26 layer: the layer
// reaches well beyond its picture.
class PixelQuery : public testing::Test {
protected:
    void SetUp() override {
        std::vector<bool> stroke(24, false);
        for (int y = 1; y < 8; ++y) stroke[static_cast<std::size_t>(y * 3 + 1)] = true;
        picture = decodeGif(overlayGif(3, 8, stroke, Bleu));
        ASSERT_TRUE(picture);
        Layer l;
        l.name = "Maine_B";
        l.rect = {295, 243, 7, 26};
        l.picture = picture;
        layer = scene.add(std::move(l));
        Layer empty;
        empty.name = "Vide";
        empty.rect = {295, 243, 7, 26};
        emptyLayer = scene.add(std::move(empty));
    }

    std::shared_ptr<const Picture> picture;
    Scene scene;
    LayerId layer = -1;
    LayerId emptyLayer = -1;
};

const QueryCase Cases[] = {
    {1, 1, Bleu},       {1, 7, Bleu},       {0, 0, clWhite},    {2, 7, clWhite},  {1, 0, clWhite},
    {-1, 3, HorsImage}, {1, -1, HorsImage}, {3, 3, HorsImage},  {1, 8, HorsImage},
    {6, 25, HorsImage},  // inside the layer, outside the picture
    {INT_MIN, 0, HorsImage}, {0, INT_MAX, HorsImage}, {INT_MAX, INT_MAX, HorsImage},
};

TEST_F(PixelQuery, AnswersTheTableColourInsideAndHorsImageOutside) {
    for (bool shown : {true, false}) {
        scene.setVisible(layer, shown);
        for (const QueryCase& c : Cases) {
            EXPECT_EQ(picture->pixel(c.x, c.y), c.expected) << c.x << "," << c.y;
            EXPECT_EQ(scene.pixel(layer, c.x, c.y), c.expected) << c.x << "," << c.y << " shown " << shown;
        }
    }
}

TEST_F(PixelQuery, LayerWithoutPictureAnswersHorsImageEverywhere) {
    for (const QueryCase& c : Cases) EXPECT_EQ(scene.pixel(emptyLayer, c.x, c.y), HorsImage);
}

}  // namespace
}  // namespace hydrelle::tests
