// A finger on the map, on the pictures the program carries, at the desktop's scale and at a
// phone's: the river whose line passes nearest the touch, within the finger's reach, lights as
// a pointer move would light it; sliding moves the light; lifting answers the lit river.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "artwork_oracle.h"
#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "game/fenetre_jeu.h"
#include "game/portee.h"
#include "proximite_rivieres.h"

namespace hydrelle::tests {
namespace {

constexpr int Rivers = 37;

std::string at(Point p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

struct Echelle {
    std::string name;
    double cssParPixel;  // the page's CSS pixels per map pixel
};

void PrintTo(const Echelle& e, std::ostream* os) { *os << e.name; }

class Doigt : public testing::TestWithParam<Echelle> {
protected:
    void SetUp() override {
        // A missing picture is a fault: the game would show an empty map.
        if (donneesImage("Fond").empty()) GTEST_FAIL() << "the map pictures are not carried";
        fenetre = std::make_unique<FenetreJeu>(
            OptionsFenetre{.images = imageEmbarquee, .horloge = [] { return std::time_t{0}; }});
        fenetre->completer();
        oracle = std::make_unique<ArtworkOracle>(scene(), table(), etat().CouleurRiviereBleue);
    }

    Scene& scene() { return fenetre->plateau().scene(); }
    const TableControles& table() const { return fenetre->plateau().table(); }
    const EtatJeu& etat() const { return fenetre->plateau().quiz().etat(); }
    double echelle() const { return GetParam().cssParPixel; }
    // The reach in map pixels.
    double portee() const { return PorteeDoigtCss / echelle(); }

    void toucher(Point p) { fenetre->toucher(p, echelle()); }

    std::vector<int> lit() {
        std::vector<int> rivers;
        for (int i = 1; i <= Rivers; ++i)
            if (scene().shown(table()[i + slot::Bleue])) rivers.push_back(i);
        return rivers;
    }
    bool answered(int i) { return scene().shown(table()[i + slot::Verte]) || scene().shown(table()[i + slot::Rouge]); }

    // How near the lines pass every panel point, worked out from the pictures and the routing
    // alone, not from the game's own search: a pointer move lights a river now on its line on
    // the background, under its stroke, the river not answered, and the pointer reaching a map
    // layer with a move handler there.
    ProximiteRivieres proximite() {
        ProximiteRivieres prox(PanelWidth, PanelHeight, static_cast<int>(std::ceil(portee())) + 2);
        for (int y = 0; y < PanelHeight; ++y)
            for (int x = 0; x < PanelWidth; ++x) {
                const Point q{x, y};
                const int r = oracle->owner(q);
                if (r == 0 || oracle->background(q) != etat().CouleurRiviereFond || answered(r)) continue;
                const Receiver recu = scene().receiverAt(q);
                if (recu.kind != Receiver::Kind::Layer || !scene().layer(recu.id).onMove) continue;
                prox.ajouter(q, r);
            }
        return prox;
    }

    // Under the page's buttons a touch never reaches the map.
    bool sousUnBouton(Point p) {
        const Receiver r = scene().receiverAt(p);
        return r.kind == Receiver::Kind::Windowed;
    }

    // A point off each river's line by at most `ecart` map pixels, as far as the river stays
    // the nearest by a pixel at least; 0 for rivers where none is found.
    std::vector<Point> tapes(const ProximiteRivieres& prox, double ecart, std::vector<double>& ecarts) {
        std::vector<Point> points(Rivers + 1, Point{-1, -1});
        ecarts.assign(Rivers + 1, -1);
        for (int y = 0; y < PanelHeight; ++y)
            for (int x = 0; x < PanelWidth; ++x) {
                const Point p{x, y};
                const int r = prox.riviere(p);
                if (r == 0 || sousUnBouton(p)) continue;
                const double d = std::sqrt(prox.distance(p));
                if (d > ecart || std::sqrt(prox.autre(p)) < d + 1) continue;
                if (d > ecarts[static_cast<std::size_t>(r)]) {
                    ecarts[static_cast<std::size_t>(r)] = d;
                    points[static_cast<std::size_t>(r)] = p;
                }
            }
        return points;
    }

    int balayer();

    std::unique_ptr<FenetreJeu> fenetre;
    std::unique_ptr<ArtworkOracle> oracle;
};

// Every question answered right by a tap placed up to 8 CSS pixels off the asked river's line.
TEST_P(Doigt, AFullGameOfTapsUpTo8CssPixelsOffTheLines) {
    fenetre->CommencerClick();
    const ProximiteRivieres prox = proximite();
    std::vector<double> ecarts;
    const std::vector<Point> points = tapes(prox, 8 / echelle(), ecarts);
    std::string loin;
    for (int n = 1; n <= Rivers; ++n) {
        const int asked = etat().RiviereCourante;
        const Point p = points[static_cast<std::size_t>(asked)];
        ASSERT_TRUE(ArtworkOracle::inPanel(p)) << "no tap point for " << riviere(asked).radical;
        // At least half the way out: a tap on the line itself proves nothing of the reach. The
        // Maine runs a few pixels from the Mayenne and the Sarthe to the Loire, which come
        // nearer than that on every side.
        if (riviere(asked).radical != "Maine") {
            EXPECT_GE(ecarts[static_cast<std::size_t>(asked)] * echelle(), 7.5) << riviere(asked).radical;
        }
        loin += " " + std::string(riviere(asked).radical) + ":" +
                std::to_string(ecarts[static_cast<std::size_t>(asked)] * echelle()).substr(0, 3);
        toucher(p);
        EXPECT_EQ(lit(), std::vector<int>{asked}) << "tap at " << at(p) << " for " << riviere(asked).radical;
        fenetre->lever(p);
        EXPECT_EQ(etat().NbBonnesReponses, n) << "tap at " << at(p) << " for " << riviere(asked).radical;
        EXPECT_TRUE(lit().empty()) << "the light stays after the finger has left";
    }
    EXPECT_EQ(etat().NbReponses, Rivers);
    EXPECT_TRUE(scene().shown(table()[slot::Fin]));
    RecordProperty("css_pixels_off_the_line", loin);
}

// Touches on every other point of the map: each lights the river whose line passes nearest
// within reach and never an answered one; beyond reach of every line nothing lights; cancelled,
// nothing is answered. Returns how many touches fell on an answered river's line.
int Doigt::balayer() {
    const ProximiteRivieres prox = proximite();
    const double limite = portee() * portee();
    const int reponses = etat().NbReponses;
    int nearest = 0, none = 0, onAnswered = 0, wrong = 0;
    std::string mismatches;
    for (int y = 0; y < PanelHeight; y += 2)
        for (int x = 0; x < PanelWidth; x += 2) {
            const Point p{x, y};
            toucher(p);
            const std::vector<int> now = lit();
            fenetre->annuler();
            scene().takeDirty();
            if (oracle->owner(p) != 0 && answered(oracle->owner(p))) ++onAnswered;
            std::vector<int> expected;
            if (prox.distance(p) > limite) {
                ++none;
            } else if (prox.autre(p) == prox.distance(p)) {
                if (now.size() == 1) continue;  // two rivers as near: either may light
            } else {
                ++nearest;
                expected = {prox.riviere(p)};
            }
            if (now != expected && wrong++ < 10) {
                mismatches += "\n  " + at(p) + ": lit";
                for (int r : now) mismatches += " " + std::string(riviere(r).radical);
                mismatches += expected.empty() ? ", expected nothing"
                                               : ", expected " + std::string(riviere(expected[0]).radical);
            }
        }
    EXPECT_EQ(wrong, 0) << wrong << " mismatch(es):" << mismatches;
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(etat().NbReponses, reponses) << "a cancelled touch answered";
    EXPECT_GT(nearest, 0);
    EXPECT_GT(none, 0);
    return onAnswered;
}

// Before a game the names cover parts of the lines, as they do for the mouse; during a game,
// with a river green and one red with its name on yellow, the answered rivers never light.
TEST_P(Doigt, EveryTouchLightsTheNearestRiverWithinReach) {
    {
        SCOPED_TRACE("the names on the map");
        balayer();
    }
    fenetre->CommencerClick();
    for (bool right : {true, false}) {
        const int asked = etat().RiviereCourante;
        const int target = right ? asked : asked % Rivers + 1;
        std::vector<double> ecarts;
        const Point p = tapes(proximite(), 0, ecarts)[static_cast<std::size_t>(target)];
        toucher(p);
        fenetre->lever(p);
    }
    ASSERT_EQ(etat().NbReponses, 2);
    ASSERT_EQ(etat().NbBonnesReponses, 1);
    SCOPED_TRACE("a game with a river green and one red");
    EXPECT_GT(balayer(), 0) << "no touch on an answered river's line: nothing tested there";
}

// Lifting answers the river lit, up to the edge of the reach; beyond it, and on bare land, nothing.
struct Levee {
    std::string name;
    double de, a;  // the nearest line between these distances, in reaches
    bool answers;
};

TEST_P(Doigt, LiftingAnswersTheLitRiverAndNothingBeyondReach) {
    for (const Levee& c : {Levee{"just_within", 0.92, 1.0, true}, Levee{"just_beyond", 1.0, 1.08, false},
                           Levee{"bare_land", 1.6, 100, false}}) {
        SCOPED_TRACE(c.name);
        fenetre->CommencerClick();
        const ProximiteRivieres prox = proximite();
        Point p{-1, -1};
        for (int y = 0; y < PanelHeight && p.x < 0; ++y)
            for (int x = 0; x < PanelWidth && p.x < 0; ++x) {
                const Point q{x, y};
                const double d = std::sqrt(prox.distance(q));
                const bool terre = oracle->background(q) == clWhite;
                if (terre && d > c.de * portee() && d <= c.a * portee() &&
                    std::sqrt(prox.autre(q)) > 1.6 * portee() && !sousUnBouton(q))
                    p = q;
            }
        ASSERT_TRUE(ArtworkOracle::inPanel(p)) << "no such point on the map";
        toucher(p);
        EXPECT_EQ(lit().size(), c.answers ? 1u : 0u) << at(p);
        fenetre->lever(p);
        EXPECT_EQ(etat().NbReponses, c.answers ? 1 : 0) << at(p);
        EXPECT_TRUE(lit().empty());
        fenetre->CommencerClick();  // reset
    }
}

// Sliding moves the light; the lift answers the river under the finger at its end.
TEST_P(Doigt, AFingerSlidFromOneRiverToAnotherAnswersTheSecond) {
    for (bool versLaDemandee : {true, false}) {
        SCOPED_TRACE(versLaDemandee ? "onto the river asked" : "off the river asked");
        fenetre->CommencerClick();
        const int asked = etat().RiviereCourante;
        const int other = asked % Rivers + 1;
        const ProximiteRivieres prox = proximite();
        std::vector<double> ecarts;
        const std::vector<Point> surLigne = tapes(prox, 0, ecarts);
        const Point a = surLigne[static_cast<std::size_t>(versLaDemandee ? other : asked)];
        const Point b = surLigne[static_cast<std::size_t>(versLaDemandee ? asked : other)];
        toucher(a);
        EXPECT_EQ(lit(), std::vector<int>{prox.riviere(a)});
        for (int k = 1; k <= 20; ++k)
            fenetre->glisser({a.x + (b.x - a.x) * k / 20, a.y + (b.y - a.y) * k / 20});
        EXPECT_EQ(lit(), std::vector<int>{prox.riviere(b)});
        fenetre->lever(b);
        EXPECT_EQ(etat().NbReponses, 1);
        EXPECT_EQ(etat().NbBonnesReponses, versLaDemandee ? 1 : 0);
        fenetre->CommencerClick();  // reset
    }
}

INSTANTIATE_TEST_SUITE_P(Page, Doigt, testing::Values(Echelle{"desktop", 1.0}, Echelle{"phone", 0.62}),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace hydrelle::tests
