// Placing credit text: the layout refuses text that would be clipped, and missing fonts are reported.
#include "image_credit.h"
#include "texte_monochrome.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace hydrelle::tests {
namespace {

using outils::TexteMonochrome;

// A solid block of ink of the given size sitting on the baseline.
TexteMonochrome bloc(int width, int height) {
    TexteMonochrome t;
    t.width = width;
    t.height = height;
    t.baseline = height;
    t.inkLeft = 0;
    t.inkRight = width;
    t.ink.assign(static_cast<std::size_t>(width * height), true);
    return t;
}

struct CasPlace {
    const char* name;
    int textWidth, textHeight;
    bool fits;
};

void PrintTo(const CasPlace& c, std::ostream* os) { *os << c.name; }

class ComposerCredit : public ::testing::TestWithParam<CasPlace> {};

// In a 20 x 10 picture: 2 columns of ground either side, a row above and below, and the
// underline after one blank row under the text.
TEST_P(ComposerCredit, FitsOnlyWithGroundAllRound) {
    const CasPlace& c = GetParam();
    const TexteMonochrome t = bloc(c.textWidth, c.textHeight);
    if (!c.fits) {
        EXPECT_THROW(outils::composerCredit(t, 20, 10), std::runtime_error);
        return;
    }
    const outils::ImageCredit image = outils::composerCredit(t, 20, 10);
    int ink = 0;
    for (auto p : image.pixels) {
        ink += p == outils::IndexTexte ? 1 : 0;
    }
    EXPECT_EQ(ink, c.textWidth * c.textHeight + 18) << "text plus an underline of 18";
}

INSTANTIATE_TEST_SUITE_P(Tailles, ComposerCredit,
                         ::testing::Values(CasPlace{"Small", 5, 3, true}, CasPlace{"WidestAndTallest", 16, 6, true},
                                           CasPlace{"TooWide", 17, 3, false}, CasPlace{"TooTall", 5, 7, false}),
                         [](const auto& cas) { return std::string(cas.param.name); });

TEST(RendreTexteMonochrome, MissingFontThrows) {
    EXPECT_THROW(outils::rendreTexteMonochrome("/nonexistent/font.ttf", 12, "x"), std::runtime_error);
}

}  // namespace
}  // namespace hydrelle::tests
