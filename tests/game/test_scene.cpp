// Stacking, repaint marks and pointer routing of the scene, on a small fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/scene.h"

namespace hydrelle {
namespace {

// This measure gives each character a width of 7 and a fixed height of 13, so "0123456" measures
// 49. Only the width reaches a label's rectangle, and the fixture label keeps its height of 10.
struct FixedMeasure : TextMeasure {
    Size measure(const Font&, std::string_view caption) const override {
        return {static_cast<int>(caption.size()) * 7, 13};
    }
};

// fond (0,0,100,100) < a (10,10,20,20) < b (20,20,20,20) < label (50,50,30,10); one button.
struct Fixture : ::testing::Test {
    Scene scene;
    // Handlers append "name move x,y" or "name click", so a routing case compares the exact
    // sequence of calls. The label gets no handlers, so whatever it takes leaves no entry.
    std::vector<std::string> journal;
    LayerId fond{}, a{}, b{}, label{};
    int bouton{};

    LayerId image(const std::string& name, Rect r) {
        Layer l;
        l.name = name;
        l.rect = r;
        const LayerId id = scene.add(l);
        // The coordinates are local to the layer's rectangle: pointer (25,25) over b at (20,20)
        // arrives as 5,5.
        scene.setOnMove(id, [this, name](int x, int y) {
            journal.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
        });
        scene.setOnClick(id, [this, name] { journal.push_back(name + " click"); });
        return id;
    }

    void SetUp() override {
        fond = image("fond", {0, 0, 100, 100});
        a = image("a", {10, 10, 20, 20});
        b = image("b", {20, 20, 20, 20});
        Layer l;
        l.name = "label";
        l.kind = LayerKind::Label;
        l.rect = {50, 50, 30, 10};
        label = scene.add(l);
        // The windowed button sits over the fond's bottom-left corner and starts visible. Routing
        // puts it above every layer, whatever the stacking.
        bouton = scene.addWindowed({"bouton", {0, 90, 10, 10}, true});
        // Clears the marks left while building, so each test sees only the marks of its own
        // changes.
        scene.takeDirty();
    }
};

TEST_F(Fixture, RaiseAndLowerMoveOneLayerAndKeepTheOthersInOrder) {
    // Raise moves a to the top and lower moves label to the bottom, and the others keep their
    // relative order.
    scene.raise(a);
    EXPECT_EQ(scene.stackingNames(), (std::vector<std::string>{"fond", "b", "label", "a"}));
    scene.lower(label);
    EXPECT_EQ(scene.stackingNames(), (std::vector<std::string>{"label", "fond", "b", "a"}));
    // dirty() reads the marks without clearing them and lists them in call order: a's rectangle,
    // then label's.
    EXPECT_EQ(scene.dirty(), (std::vector<Rect>{{10, 10, 20, 20}, {50, 50, 30, 10}}));
}

TEST_F(Fixture, ChangesToTheSameValueMarkNothing) {
    // Every call here sets a value the fixture already has. A fresh layer is therefore shown,
    // white, opaque and without caption, and such calls mark nothing.
    scene.raise(label);  // already the highest
    scene.lower(fond);   // already the lowest
    scene.setVisible(a, true);
    scene.setColor(label, clWhite);
    scene.setTransparent(label, false);
    scene.setCaption(label, "");
    scene.setWindowedVisible(bouton, true);
    EXPECT_TRUE(scene.dirty().empty());
    EXPECT_EQ(scene.stackingNames(), (std::vector<std::string>{"fond", "a", "b", "label"}));

    // Only the first hide changes anything, so a single rectangle is marked. takeDirty then
    // returns the marks and empties the list.
    scene.setVisible(a, false);
    scene.setVisible(a, false);
    EXPECT_EQ(scene.takeDirty(), (std::vector<Rect>{{10, 10, 20, 20}}));
    EXPECT_TRUE(scene.dirty().empty());
}

// Every element operation that changes what is drawn marks exactly that layer's rectangle:
// a change nobody repaints would leave the old look on screen.
TEST_F(Fixture, EveryChangeMarksItsLayer) {
    struct Cas {
        const char* nom;
        std::function<void(Fixture&)> changer;
        Rect marque;
    };
    // The cases run in sequence on one fixture, and each must mark exactly one rectangle.
    const Cas cas[] = {
        {"hide", [](Fixture& f) { f.scene.setVisible(f.a, false); }, {10, 10, 20, 20}},
        {"raise", [](Fixture& f) { f.scene.raise(f.a); }, {10, 10, 20, 20}},
        {"lower", [](Fixture& f) { f.scene.lower(f.b); }, {20, 20, 20, 20}},
        {"caption", [](Fixture& f) { f.scene.setCaption(f.label, "x"); }, {50, 50, 30, 10}},
        {"background_colour", [](Fixture& f) { f.scene.setColor(f.label, clYellow); }, {50, 50, 30, 10}},
        {"transparency", [](Fixture& f) { f.scene.setTransparent(f.label, true); }, {50, 50, 30, 10}},
        {"button", [](Fixture& f) { f.scene.setWindowedVisible(f.bouton, false); }, {0, 90, 10, 10}},
    };
    // One after the other on the fixture: each case changes something the previous left.
    for (const Cas& c : cas) {
        c.changer(*this);
        EXPECT_EQ(scene.takeDirty(), (std::vector<Rect>{c.marque})) << c.nom;
    }
}

TEST_F(Fixture, ACaptionResizesItsLabelAndMarksBothExtents) {
    FixedMeasure measure;
    scene.setTextMeasure(&measure);
    // Seven characters at 7 each give 49. Left, top and height are kept, and both the old extent
    // and the new one are marked, old first, so the uncovered strip is repainted.
    scene.setCaption(label, "0123456");  // 49 wide
    EXPECT_EQ(scene.layer(label).rect, (Rect{50, 50, 49, 10}));
    EXPECT_EQ(scene.takeDirty(), (std::vector<Rect>{{50, 50, 30, 10}, {50, 50, 49, 10}}));
    // An empty caption measures 0 wide.
    scene.setCaption(label, "");
    EXPECT_EQ(scene.layer(label).rect.width, 0);
}

// A hidden label may put off measuring its caption, but whoever reads it or shows it gets the
// width its caption has, and showing it repaints that whole width.
TEST_F(Fixture, AHiddenLabelHasItsCaptionsWidthWhenReadOrShown) {
    FixedMeasure measure;
    scene.setTextMeasure(&measure);
    // The caption is set while the label is hidden, yet reading the layer already reports the
    // measured width of 49.
    scene.setVisible(label, false);
    scene.setCaption(label, "0123456");  // 49 wide
    scene.takeDirty();
    EXPECT_EQ(scene.layer(label).rect, (Rect{50, 50, 49, 10}));

    // "01" measures 14, so after showing, the last mark covers x 50 to 63.
    scene.setCaption(label, "01");  // 14 wide
    scene.fitToCaption(label);
    scene.setVisible(label, true);
    EXPECT_EQ(scene.takeDirty().back(), (Rect{50, 50, 14, 10}));
    // The right edge is exclusive, so x 63 hits the label and x 64 falls through to fond, since a
    // and b do not reach there.
    EXPECT_EQ(scene.receiverAt({63, 55}), (Receiver{Receiver::Kind::Layer, label}));
    EXPECT_EQ(scene.receiverAt({64, 55}), (Receiver{Receiver::Kind::Layer, fond}));

    // Measured with the measure in place when the caption was set, not a later one.
    scene.setVisible(label, false);
    // "012" is measured at 7 per character, giving 21, even though the measure is removed before
    // the width is read.
    scene.setCaption(label, "012");
    scene.setTextMeasure(nullptr);
    EXPECT_EQ(scene.layer(label).rect.width, 21);
}

// Each case: the operations, then the handlers that ran.
struct Routage {
    const char* nom;
    std::function<void(Fixture&)> action;
    std::vector<std::string> attendu;
};

// Makes gtest print a failing case by its name instead of its bytes.
void PrintTo(const Routage& cas, std::ostream* os) { *os << cas.nom; }

class Routing : public Fixture, public ::testing::WithParamInterface<Routage> {};

TEST_P(Routing, DeliversToTheRightReceiver) {
    GetParam().action(*this);
    EXPECT_EQ(journal, GetParam().attendu);
}

// The final lambda names each instantiation after its nom, so every nom must be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Routing,
    ::testing::Values(
        Routage{"HighestShownLayerInLocalCoordinates", [](Fixture& f) { f.scene.pointerMove({25, 25}); },
                {"b move 5,5"}},
        Routage{"LowerLayerWhereTheHigherDoesNotReach", [](Fixture& f) { f.scene.pointerMove({15, 12}); },
                {"a move 5,2"}},
        Routage{"RightAndBottomEdgesAreOutside", [](Fixture& f) { f.scene.pointerMove({40, 40}); },
                {"fond move 40,40"}},
        Routage{"HiddenLayerIsSkipped",
                [](Fixture& f) {
                    // With b hidden, a lies highest at (25,25), and relative to a's corner (10,10)
                    // the point becomes 15,15.
                    f.scene.setVisible(f.b, false);
                    f.scene.pointerMove({25, 25});
                },
                {"a move 15,15"}},
        Routage{"LabelSwallowsTheEvent",
                [](Fixture& f) {
                    // The label lies above fond at (55,55) and takes the move, press and release,
                    // but it has no handlers, so fond gets nothing.
                    f.scene.pointerMove({55, 55});
                    f.scene.pointerPress({55, 55});
                    f.scene.pointerRelease({55, 55});
                },
                {}},
        Routage{"WindowedControlCoversEveryLayer",
                [](Fixture& f) {
                    // Fond is raised to the top, yet the button still takes every event at (5,95).
                    f.scene.raise(f.fond);
                    f.scene.pointerMove({5, 95});
                    f.scene.pointerPress({5, 95});
                    f.scene.pointerRelease({5, 95});
                },
                {}},
        Routage{"HiddenWindowedControlCoversNothing",
                [](Fixture& f) {
                    // A hidden button is skipped, so fond receives the move.
                    f.scene.setWindowedVisible(f.bouton, false);
                    f.scene.pointerMove({5, 95});
                },
                {"fond move 5,95"}},
        // A window that hides loses the pointer: the next move and press go where they point.
        Routage{"HidingAWindowedControlEndsItsHold",
                [](Fixture& f) {
                    // The press on the button starts a hold. Hiding the button ends it, so the
                    // move reaches fond and the later press and release click a.
                    f.scene.pointerPress({5, 95});
                    f.scene.setWindowedVisible(f.bouton, false);
                    f.scene.pointerMove({5, 95});
                    f.scene.pointerPress({12, 12});
                    f.scene.pointerRelease({12, 12});
                },
                {"fond move 5,95", "a click"}},
        Routage{"ACancelledHoldEndsWithNoClick",
                [](Fixture& f) {
                    // Cancelling the hold means the release clicks nothing, and the next move is
                    // routed normally to b.
                    f.scene.pointerPress({12, 12});
                    f.scene.cancelCapture();
                    f.scene.pointerRelease({12, 12});
                    f.scene.pointerMove({25, 25});
                },
                {"b move 5,5"}},
        Routage{"ClickWhenReleasedInside",
                [](Fixture& f) {
                    // Point (29,29) lies under b, but the hold on a and a's own rectangle (10 to
                    // 29) make the release a click on a.
                    f.scene.pointerPress({12, 12});
                    f.scene.pointerRelease({29, 29});
                },
                {"a click"}},
        Routage{"CaptureKeepsMovesOutsideWithNegativeCoordinates",
                [](Fixture& f) {
                    // While held, a gets moves outside its rectangle in its own coordinates: (5,3)
                    // becomes -5,-7. After the release, the move at (60,60) goes to fond.
                    f.scene.pointerPress({12, 12});
                    f.scene.pointerMove({5, 3});
                    f.scene.pointerMove({60, 60});
                    f.scene.pointerRelease({60, 60});
                    f.scene.pointerMove({60, 60});
                },
                {"a move -5,-7", "a move 50,50", "fond move 60,60"}},
        Routage{"CaptureHoldsEvenWhenTheLayerIsHiddenMeanwhile",
                [](Fixture& f) {
                    // A hold survives hiding its layer, so a still gets the move and the click.
                    f.scene.pointerPress({12, 12});
                    f.scene.setVisible(f.a, false);
                    f.scene.pointerMove({13, 13});
                    f.scene.pointerRelease({13, 13});
                },
                {"a move 3,3", "a click"}},
        Routage{"ReleaseOutsideGivesNoClick",
                [](Fixture& f) {
                    // x 30 equals a's left edge plus its width, which puts the release outside a,
                    // so there is no click.
                    f.scene.pointerPress({12, 12});
                    f.scene.pointerRelease({30, 12});
                },
                {}},
        Routage{"PressOnOneLayerReleaseOnAnotherClicksNeither",
                [](Fixture& f) {
                    // The press on a and the release over b produce no click on either.
                    f.scene.pointerPress({12, 12});
                    f.scene.pointerRelease({35, 35});
                },
                {}},
        Routage{"DoubleClickClicksOnce",
                [](Fixture& f) {
                    // The double click and its release add no second click to the first press and
                    // release.
                    f.scene.pointerPress({25, 25});
                    f.scene.pointerRelease({25, 25});
                    f.scene.pointerDoubleClick({25, 25});
                    f.scene.pointerRelease({25, 25});
                },
                {"b click"}},
        Routage{"NothingUnderThePointer",
                [](Fixture& f) {
                    // Point (150,150) lies outside every layer and the button, so no handler runs.
                    f.scene.pointerMove({150, 150});
                    f.scene.pointerPress({150, 150});
                    f.scene.pointerRelease({150, 150});
                },
                {}}),
    [](const ::testing::TestParamInfo<Routage>& cas) { return std::string(cas.param.nom); });

TEST_F(Fixture, ReceiverTellsWhoTookTheEvent) {
    // Each pointer call returns who took the event. An empty Receiver means nothing lay under the
    // pointer.
    EXPECT_EQ(scene.pointerMove({25, 25}), (Receiver{Receiver::Kind::Layer, b}));
    EXPECT_EQ(scene.pointerMove({5, 95}), (Receiver{Receiver::Kind::Windowed, bouton}));
    EXPECT_EQ(scene.pointerMove({500, 5}), Receiver{});
}

}  // namespace
}  // namespace hydrelle
