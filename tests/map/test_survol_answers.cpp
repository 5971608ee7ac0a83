// The hover routine during a game on the carried pictures: answered rivers never light, and
// a held button keeps the moves on the pressed overlay until the release answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "artwork_fixture.h"

namespace hydrelle::tests {
namespace {

struct AnswerCase {
    std::string name;
    bool right;  // answer the asked river, or another one
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnsweredRivers : public Artwork, public testing::WithParamInterface<AnswerCase> {};

// A river turned green (right answer) or red (asked and missed) never lights again.
TEST_P(AnsweredRivers, NeverLight) {
    plateau->CommencerClick();
    const int asked = etat().RiviereCourante;
    answer(GetParam().right ? asked : (asked % Rivers) + 1);
    ASSERT_EQ(etat().NbReponses, 1);
    ASSERT_EQ(etat().NbBonnesReponses, GetParam().right ? 1 : 0);
    const LayerId marked = GetParam().right ? verte(asked) : rouge(asked);
    ASSERT_TRUE(scene().layer(marked).visible);

    Mismatches wrong;
    for (Point p : riverPixels) {
        const int river = oracle->owner(p);
        lightsOut();
        moveOnFond(p);
        const std::vector<int> expected = river == asked ? std::vector<int>{} : std::vector<int>{river};
        if (lit() != expected) wrong.add(at(p) + " of " + std::string(riviere(river).radical) + ": lit " + litText());
    }
    EXPECT_EQ(wrong.count(), 0) << wrong.report();
}

INSTANTIATE_TEST_SUITE_P(Quiz, AnsweredRivers,
                         testing::Values(AnswerCase{"green", true}, AnswerCase{"red", false}),
                         [](const auto& p) { return p.param.name; });

// Moves while the button is held go to the pressed blue overlay in its own coordinates;
// the release answers when it falls inside that overlay's rectangle.
struct PressCase {
    std::string name;
    std::vector<bool> movesAway;  // each move during the press: off the panel, or back to the press point
    bool releaseAway;
    bool answers;
    bool litAfter;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressedButton : public Artwork, public testing::WithParamInterface<PressCase> {};

TEST_P(PressedButton, MovesReachThePressedOverlayAndReleaseAnswers) {
    const PressCase& c = GetParam();
    plateau->CommencerClick();
    const int asked = etat().RiviereCourante;
    const Point start = anchor(asked);
    const Point away{-20, -20};

    lightsOut();
    scene().pointerMove(start);
    ASSERT_EQ(lit(), std::vector<int>{asked});
    ASSERT_EQ(scene().pointerPress(start), (Receiver{Receiver::Kind::Layer, bleue(asked)}));
    for (bool toAway : c.movesAway) {
        EXPECT_EQ(scene().pointerMove(toAway ? away : start), (Receiver{Receiver::Kind::Layer, bleue(asked)}));
        EXPECT_EQ(scene().layer(bleue(asked)).visible, !toAway);
    }
    scene().pointerRelease(c.releaseAway ? away : start);

    EXPECT_EQ(etat().NbReponses, c.answers ? 1 : 0);
    EXPECT_EQ(etat().NbBonnesReponses, c.answers ? 1 : 0);
    EXPECT_EQ(scene().layer(bleue(asked)).visible, c.litAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, PressedButton,
    testing::Values(PressCase{"release_where_pressed", {}, false, true, true},
                    PressCase{"off_the_panel_and_back", {true, false}, false, true, true},
                    PressCase{"out_while_held_then_released_inside", {true}, false, true, false},
                    PressCase{"released_off_the_panel", {true}, true, false, false}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace hydrelle::tests
