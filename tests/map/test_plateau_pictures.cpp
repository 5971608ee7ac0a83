// The map built with a picture provider that fails for one layer: that layer stays empty and
// the rest of the map keeps working.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/catalogue.h"
#include "game/plateau.h"
#include "gif_fixtures.h"
#include "map/gif_decoder.h"

namespace hydrelle::tests {
namespace {

constexpr Couleur RiviereFond = 0x00C0A080;
constexpr Couleur Bleu = 0x00FF0000;

// Every picture covers its whole layer: the background is all river line, every overlay all
// stroke. Decoded once for all cases.
const std::map<std::string, std::shared_ptr<const Picture>, std::less<>>& fixturePictures() {
    // Built on the first call by a lambda run inside a function-local static, so every test case
    // reuses the same decoded pictures.
    static const auto pictures = [] {
        std::map<std::string, std::shared_ptr<const Picture>, std::less<>> m;
        // Every pixel holds index 0, so the whole background takes the first table colour,
        // RiviereFond.
        m["Fond"] = decodeGif(writeGif({.width = 582, .height = 604, .globalTable = {RiviereFond, clWhite},
                                        .images = {{.width = 582, .height = 604,
                                                    .pixels = std::vector<std::uint8_t>(582 * 604, 0)}}}));
        // Each catalogue river gets three overlays, keyed by its radical plus "_R", "_B" or "_V",
        // each sized to that river's own rectangle.
        for (const Riviere& r : catalogue())
            for (auto [suffix, rect, colour] : {std::tuple{"_R", r.rouge, 0x000000FFu}, std::tuple{"_B", r.bleue, Bleu},
                                                std::tuple{"_V", r.verte, 0x0000FF00u}}) {
                // With every stroke flag set, the overlay is stroke colour over its whole
                // rectangle.
                const std::vector<bool> stroke(static_cast<std::size_t>(rect.width * rect.height), true);
                m[std::string(r.radical) + suffix] = decodeGif(overlayGif(rect.width, rect.height, stroke, colour));
            }
        return m;
    }();
    return pictures;
}

// A point of the Seine's blue layer that no other river's blue layer covers.
Point seineOnly() {
    // Index 32 is the Seine, as the test asserts before using this point.
    const Rect seine = riviere(32).bleue;
    for (int y = seine.top; y < seine.top + seine.height; ++y)
        for (int x = seine.left; x < seine.left + seine.width; ++x) {
            bool alone = true;
            for (const Riviere& r : catalogue())
                if (r.index != 32 && r.bleue.contient({x, y})) alone = false;
            // Rows are scanned top to bottom, left to right, so this returns the first point no
            // other blue rectangle contains.
            if (alone) return {x, y};
        }
    // {-1, -1} means every point is shared, and the test's ASSERT_GE then stops.
    return {-1, -1};
}

struct FailingCase {
    std::string layer;
    // Whether the move should still light the Seine's blue layer: false when the background or
    // that blue layer is the broken one.
    bool seineLights;
};

void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.layer; }

class FailingProvider : public testing::TestWithParam<FailingCase> {};

TEST_P(FailingProvider, LeavesThatLayerEmptyAndTheRestWorking) {
    ASSERT_EQ(riviere(32).radical, "Seine");
    const FailingCase& c = GetParam();
    // A valid 4 x 4 overlay cut to half its bytes, which the test expects to decode to no picture.
    const Bytes broken = [] {
        Bytes b = overlayGif(4, 4, std::vector<bool>(16, true), Bleu);
        b.resize(b.size() / 2);
        return b;
    }();
    // The failing layer gets the broken decode, names in the fixture map their shared picture, and
    // any other name gets nullptr.
    Plateau plateau({.images = [&](std::string_view name) -> std::shared_ptr<const Picture> {
                         if (name == c.layer) return decodeGif(broken);
                         const auto it = fixturePictures().find(name);
                         return it == fixturePictures().end() ? nullptr : it->second;
                     },
                     .horloge = [] { return std::time_t{0}; },
                     .mesure = nullptr,
                     .legendeCommencer = {}});
    const Scene& scene = plateau.scene();

    for (LayerId id = 0; id < scene.size(); ++id) {
        const Layer& l = scene.layer(id);
        if (l.kind != LayerKind::Picture) continue;
        // Only the named layer may lack a picture; every other picture layer must keep one.
        EXPECT_EQ(l.picture == nullptr, l.name == c.layer) << l.name;
    }

    const Point p = seineOnly();
    ASSERT_GE(p.x, 0);
    // The move goes straight to the background layer's handler, at a point only the Seine's blue
    // rectangle covers.
    scene.layer(plateau.controle("Fond")).onMove(p.x, p.y);
    for (const Riviere& r : catalogue())
        EXPECT_EQ(scene.layer(plateau.controle(std::string(r.radical) + "_B")).visible, r.index == 32 && c.seineLights)
            << r.radical;
}

INSTANTIATE_TEST_SUITE_P(Plateau, FailingProvider,
                         testing::Values(FailingCase{"Fond", false}, FailingCase{"Seine_B", false},
                                         FailingCase{"Seine_V", true}, FailingCase{"Adour_R", true}),
                         [](const auto& p) { return p.param.layer; });

}  // namespace
}  // namespace hydrelle::tests
