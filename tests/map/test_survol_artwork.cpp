// The hover routine on exactly the pictures the program carries: every river pixel of the
// map, the strokes off the river lines, the keep-lit zone around each stroke, and moves
// received by any layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "artwork_fixture.h"

namespace hydrelle::tests {
namespace {

TEST_F(Artwork, EveryRiverPixelOfTheBackgroundLightsTheRiverUnderIt) {
    EXPECT_EQ(oracle->sharedPoints(), 0);
    ASSERT_FALSE(riverPixels.empty());
    Mismatches wrong;
    for (Point p : riverPixels) {
        const int river = oracle->owner(p);
        lightsOut();
        moveOnFond(p);
        if (river == 0)
            wrong.add(at(p) + ": river colour under no blue stroke");
        else if (lit() != std::vector<int>{river} || !onTop(river))
            wrong.add(at(p) + ": lit " + litText() + ", expected " + std::string(riviere(river).radical) + " on top");
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.report();
}

// Where a stroke crosses a black border or lake shore, and across the lake the Rhône
// flows through, the background is not river colour: nothing lights from there.
TEST_F(Artwork, StrokeOffTheRiverLineLightsNothing) {
    std::map<Couleur, int> grounds;
    int rhoneOverWater = 0;
    Mismatches wrong;
    for (int y = 0; y < PanelHeight; ++y)
        for (int x = 0; x < PanelWidth; ++x) {
            const Point p{x, y};
            const int river = oracle->owner(p);
            const Couleur ground = oracle->background(p);
            if (river == 0 || ground == etat().CouleurRiviereFond) continue;
            ++grounds[ground];
            if (riviere(river).radical == "Rhone" && ground == 0x00F0CAA6) ++rhoneOverWater;
            lightsOut();
            moveOnFond(p);
            if (!lit().empty()) wrong.add(at(p) + ": lit " + litText());
        }
    EXPECT_EQ(wrong.count(), 0) << wrong.report();
    EXPECT_GT(grounds[0x00000000], 0) << "no stroke crosses a black line: nothing tested there";
    EXPECT_GT(rhoneOverWater, 0) << "the Rhône crosses no lake: nothing tested there";
}

// Around each river's stroke, with that river lit: up to 5 pixels away (chessboard distance)
// it stays lit, beyond it goes out, and a pixel of another river's line lights that river.
TEST_F(Artwork, LightFollowsTheZoneAroundTheStroke) {
    constexpr int Reach = 7;
    std::array<int, Reach + 2> keptAt{}, outAt{};
    int handedOver = 0;
    Mismatches wrong;
    for (int a = 1; a <= Rivers; ++a) {
        const Point start = anchor(a);
        const auto distance = oracle->distances(a, Reach);
        for (int y = 0; y < PanelHeight; ++y)
            for (int x = 0; x < PanelWidth; ++x) {
                const Point q{x, y};
                const int d = distance[static_cast<std::size_t>(y * PanelWidth + x)];
                if (d > Reach) continue;
                moveOnFond(start);  // lights A alone, whatever was lit
                moveOnFond(q);
                std::vector<int> expected;
                const int other = oracle->owner(q);
                if (oracle->background(q) == etat().CouleurRiviereFond && other != 0) {
                    expected = {other};
                    if (other != a && d <= etat().RayonSurvol) ++handedOver;
                } else if (d <= etat().RayonSurvol) {
                    expected = {a};
                    ++keptAt[static_cast<std::size_t>(d)];
                } else {
                    ++outAt[static_cast<std::size_t>(d)];
                }
                if (lit() != expected)
                    wrong.add(std::string(riviere(a).radical) + " lit, move to " + at(q) + " at " +
                              std::to_string(d) + " px: lit " + litText());
            }
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.report();
    for (int d = 1; d <= 5; ++d) EXPECT_GT(keptAt[static_cast<std::size_t>(d)], 0) << "no case at " << d << " px";
    EXPECT_GT(outAt[6], 0);
    EXPECT_GT(handedOver, 0) << "no confluence case";
}

// The outcome of a move depends only on the panel point and the shown layers, never on
// which layer received it: the background or any overlay, shown or not, whatever the
// coordinates the layer hands over (negative ones included).
TEST_F(Artwork, SamePanelPointSameOutcomeWhicheverLayerReceivesTheMove) {
    plateau->CommencerClick();
    const int green = etat().RiviereCourante;
    answer(green);
    const int red = etat().RiviereCourante;
    const auto other = [&](std::initializer_list<int> not_) {
        for (int i = 1;; ++i)
            if (std::find(not_.begin(), not_.end(), i) == not_.end()) return i;
    };
    answer(other({green, red}));
    ASSERT_TRUE(scene().layer(verte(green)).visible);
    ASSERT_TRUE(scene().layer(rouge(red)).visible);
    const int a = other({green, red});
    const Point start = anchor(a);

    std::vector<Point> points;
    for (int dy : {-7, -5, -1, 0, 1, 5, 6})
        for (int dx : {-7, -5, -1, 0, 1, 5, 6}) points.push_back({start.x + dx, start.y + dy});
    for (int i = 1; i <= Rivers; ++i) points.push_back(anchor(i));
    points.push_back({0, 0});
    points.push_back({PanelWidth - 1, PanelHeight - 1});

    std::vector<LayerId> receivers{fond};
    for (int i = 1; i <= Rivers; ++i) receivers.insert(receivers.end(), {rouge(i), verte(i), bleue(i)});

    Mismatches wrong;
    for (Point q : points) {
        lightsOut();
        moveOnFond(start);
        moveOnFond(q);
        const auto expectedLit = lit();
        const LayerId expectedTop = scene().stacking().back();
        for (LayerId receiver : receivers) {
            lightsOut();
            moveOnFond(start);
            moveOn(receiver, q);
            if (lit() != expectedLit || scene().stacking().back() != expectedTop)
                wrong.add(at(q) + " through " + scene().layer(receiver).name + ": lit " + litText());
        }
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.report();
}

}  // namespace
}  // namespace hydrelle::tests
