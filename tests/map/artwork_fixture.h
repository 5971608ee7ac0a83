// The map built from the pictures the program carries, with what those pictures say the
// hover routine must do, for the tests that play on the real artwork.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "artwork_oracle.h"
#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "game/plateau.h"

namespace hydrelle::tests {

inline constexpr int Rivers = 37;

// Collects the mismatches of a sweep and reports how many, with the first few.
class Mismatches {
public:
    void add(const std::string& what) {
        if (count_++ < 10) text_ << "\n  " << what;
    }
    int count() const { return count_; }
    std::string report() const { return std::to_string(count_) + " mismatch(es):" + text_.str(); }

private:
    int count_ = 0;
    std::ostringstream text_;
};

inline std::string at(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

class Artwork : public testing::Test {
protected:
    void SetUp() override {
        // A missing picture is a fault: the game would show an empty map.
        if (donneesImage("Fond").empty()) GTEST_FAIL() << "the map pictures are not carried";
        plateau = std::make_unique<Plateau>(OptionsPlateau{.images = imageEmbarquee,
                                                           .horloge = [] { return std::time_t{0}; },
                                                           .mesure = nullptr,
                                                           .legendeCommencer = {}});
        fond = table()[slot::FondSonde];
        oracle = std::make_unique<ArtworkOracle>(scene(), table(), etat().CouleurRiviereBleue);
        for (int y = 0; y < PanelHeight; ++y)
            for (int x = 0; x < PanelWidth; ++x)
                if (oracle->background({x, y}) == etat().CouleurRiviereFond) riverPixels.push_back({x, y});
    }

    Scene& scene() { return plateau->scene(); }
    const TableControles& table() const { return plateau->table(); }
    const EtatJeu& etat() const { return plateau->quiz().etat(); }
    LayerId rouge(int i) const { return table()[i + slot::Rouge]; }
    LayerId verte(int i) const { return table()[i + slot::Verte]; }
    LayerId bleue(int i) const { return table()[i + slot::Bleue]; }

    // A move as the background's handler receives it.
    void moveOnFond(Point p) { scene().layer(fond).onMove(p.x, p.y); }
    // The same panel point as another layer's handler receives it, in that layer's coordinates.
    void moveOn(LayerId layer, Point p) {
        const Rect& r = scene().layer(layer).rect;
        scene().layer(layer).onMove(p.x - r.left, p.y - r.top);
    }
    // Puts any light out between cases, as a move far from every river would.
    void lightsOut() {
        for (int i = 1; i <= Rivers; ++i) scene().setVisible(bleue(i), false);
        scene().takeDirty();
    }

    std::vector<int> lit() {
        std::vector<int> rivers;
        for (int i = 1; i <= Rivers; ++i)
            if (scene().layer(bleue(i)).visible) rivers.push_back(i);
        return rivers;
    }
    std::string litText() {
        std::string s = "{";
        for (int i : lit()) s += " " + std::string(riviere(i).radical);
        return s + " }";
    }
    bool onTop(int river) { return scene().stacking().back() == bleue(river); }

    // A background pixel of the river where the pointer reaches a layer with a move
    // handler, not a label or a button above the map.
    Point anchor(int river) {
        for (Point p : riverPixels) {
            if (oracle->owner(p) != river) continue;
            const Receiver r = scene().receiverAt(p);
            if (r.kind == Receiver::Kind::Layer && scene().layer(r.id).onMove) return p;
        }
        ADD_FAILURE() << "no river pixel for " << riviere(river).radical;
        return {-1, -1};
    }

    // Lights the river from the background and answers it with a click.
    void answer(int river) {
        lightsOut();
        const Point p = anchor(river);
        moveOnFond(p);
        ASSERT_EQ(scene().pointerPress(p), (Receiver{Receiver::Kind::Layer, bleue(river)}));
        scene().pointerRelease(p);
    }

    std::unique_ptr<Plateau> plateau;
    LayerId fond = -1;
    std::unique_ptr<ArtworkOracle> oracle;
    std::vector<Point> riverPixels;
};

}  // namespace hydrelle::tests
