// Whole games played through the scene's pointer routing: starts, answers, the end, resets.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "game/catalogue.h"
#include "game/plateau.h"

namespace hydrelle {
namespace {

constexpr std::time_t UneSeconde = 1'700'000'000;

struct Partie {
    std::time_t maintenant = UneSeconde;
    Plateau p{OptionsPlateau{.images = {}, .horloge = [this] { return maintenant; }, .mesure = nullptr,
                             .legendeCommencer = {}}};

    Scene& scene() { return p.scene(); }
    const EtatJeu& etat() { return p.quiz().etat(); }
    const Layer& slot(int s) { return p.scene().layer(p.table()[s]); }
    const Layer& couche(const char* nom) { return p.scene().layer(p.controle(nom)); }

    // Lights river i as the hover routine does, then clicks its blue overlay through the routing.
    void repondre(int i) {
        for (int j = 1; j <= 37; ++j) scene().setVisible(p.table()[j + 76], j == i);
        scene().raise(p.table()[i + 76]);
        const Rect& r = slot(i + 76).rect;
        const Point centre{r.left + r.width / 2, r.top + r.height / 2};
        scene().pointerPress(centre);
        scene().pointerRelease(centre);
    }
    int mauvaiseReponse() { return etat().RiviereCourante == 1 ? 2 : 1; }

    // Every observable bit of the scene and the game.
    auto photo() {
        std::vector<std::tuple<bool, std::string, Couleur, bool>> couches;
        for (LayerId id = 0; id < scene().size(); ++id) {
            const Layer& l = scene().layer(id);
            couches.emplace_back(l.visible, l.caption, l.color, l.transparent);
        }
        const EtatJeu& e = etat();
        return std::make_tuple(couches, scene().stackingNames(), p.legendeCommencer(), e.PartieLancee,
                               e.NbBonnesReponses, e.NbReponses, e.JeuEnCours, e.NbRestantes, e.RiviereCourante);
    }
    // Answers right until the end; a game that does not end within 37 answers fails here
    // rather than hanging the suite.
    std::vector<int> ordreDesQuestions() {
        std::vector<int> ordre;
        p.CommencerClick();
        for (int n = 0; n < 37 && etat().JeuEnCours; ++n) {
            ordre.push_back(etat().RiviereCourante);
            repondre(etat().RiviereCourante);
        }
        EXPECT_FALSE(etat().JeuEnCours) << "the game goes on after 37 answers";
        return ordre;
    }
};

int questionsVisibles(Partie& g) {
    int n = 0;
    for (int s = 157; s <= 194; ++s) n += g.slot(s).visible;
    return n;
}

TEST(Quiz, AStartShowsTheFirstQuestionAndTheScoreLine) {
    Partie g;
    g.p.CommencerClick();
    EXPECT_EQ(g.p.legendeCommencer(), "Réinitialisation");
    EXPECT_TRUE(g.etat().JeuEnCours);
    EXPECT_EQ(g.etat().NbRestantes, 36);
    EXPECT_TRUE(g.slot(g.etat().RiviereCourante + 157).visible);
    EXPECT_EQ(questionsVisibles(g), 1);
    for (int s = 116; s <= 156; ++s) EXPECT_FALSE(g.slot(s).visible);
    EXPECT_EQ(g.slot(197).caption, "Bonnes réponses:");
    EXPECT_EQ(g.slot(195).caption, "0");
    EXPECT_EQ(g.slot(198).caption, "/");
    EXPECT_EQ(g.slot(196).caption, "0");
}

TEST(Quiz, AWholeGameAsksEveryRiverOnceAndEnds) {
    Partie g;
    g.p.CommencerClick();
    std::vector<bool> posee(38, false);
    for (int n = 1; n <= 37; ++n) {
        const int c = g.etat().RiviereCourante;
        ASSERT_FALSE(posee[static_cast<std::size_t>(c)]) << "river asked twice: " << c;
        posee[static_cast<std::size_t>(c)] = true;
        const bool juste = n % 3 != 0;
        g.repondre(juste ? c : g.mauvaiseReponse());
        EXPECT_EQ(g.slot(196).caption, std::to_string(n));
        EXPECT_EQ(g.slot(juste ? c + 38 : c).visible, true) << "river " << c;
        EXPECT_EQ(questionsVisibles(g), 1);
    }
    EXPECT_EQ(g.slot(196).caption, "37");
    EXPECT_EQ(g.slot(195).caption, std::to_string(37 - 37 / 3));
    EXPECT_TRUE(g.couche("Fin").visible);
    EXPECT_FALSE(g.etat().JeuEnCours);
    EXPECT_EQ(g.etat().PartieLancee, 1);
    EXPECT_EQ(g.p.legendeCommencer(), "Réinitialisation");
}

TEST(Quiz, RightAnswerRaisesTheGreenOverlayOfTheClickedRiver) {
    Partie g;
    g.p.CommencerClick();
    const int c = g.etat().RiviereCourante;
    g.repondre(c);
    EXPECT_TRUE(g.slot(c + 38).visible);
    EXPECT_EQ(g.scene().stackingNames().back(), std::string(riviere(c).radical) + "_V");
    EXPECT_FALSE(g.slot(c).visible);
    EXPECT_EQ(g.slot(195).caption, "1");
    EXPECT_EQ(g.slot(196).caption, "1");
    EXPECT_TRUE(g.slot(c + 76).visible) << "the blue light is left to the hover routine";
}

// Answering every question wrong asks each river once: the four long rivers show both names.
TEST(Quiz, WrongAnswerShowsTheAskedRiverInRedWithItsNamesOnYellow) {
    Partie g;
    g.p.CommencerClick();
    for (int n = 0; n < 37; ++n) {
        ASSERT_TRUE(g.etat().JeuEnCours) << "the game ended after " << n << " answers";
        const int c = g.etat().RiviereCourante;
        const int clique = g.mauvaiseReponse();
        g.repondre(clique);
        const Riviere& r = riviere(c);
        EXPECT_TRUE(g.slot(c).visible);
        EXPECT_FALSE(g.slot(clique + 38).visible);
        std::vector<std::string> noms;
        for (int k = 0; k < r.nbEtiquettes; ++k) noms.emplace_back(r.etiquettes[static_cast<std::size_t>(k)].controle);
        const auto pile = g.scene().stackingNames();
        for (std::size_t k = 0; k < noms.size(); ++k) {
            const Layer& l = g.couche(noms[k].c_str());
            EXPECT_TRUE(l.visible && !l.transparent && l.color == clYellow) << noms[k];
            // Names lie just above the red overlay, the second above the first.
            EXPECT_EQ(pile[pile.size() - noms.size() + k], noms[k]);
        }
        EXPECT_EQ(pile[pile.size() - noms.size() - 1], std::string(r.radical) + "_R");
    }
    EXPECT_FALSE(g.etat().JeuEnCours);
    EXPECT_EQ(g.slot(195).caption, "0");
    EXPECT_EQ(g.slot(196).caption, "37");
    int nomsVisibles = 0;
    for (int s = 116; s <= 156; ++s) nomsVisibles += g.slot(s).visible;
    EXPECT_EQ(nomsVisibles, 41);
}

TEST(Quiz, ClicksOutsideAGameChangeNothing) {
    Partie g;
    for (int i : {1, 19, 37}) g.repondre(i);
    // The test's own lighting moved blue overlays; compare everything else through a fresh look.
    Partie h;
    for (int i : {1, 19, 37}) {
        for (int j = 1; j <= 37; ++j) h.scene().setVisible(h.p.table()[j + 76], j == i);
        h.scene().raise(h.p.table()[i + 76]);
    }
    EXPECT_EQ(g.photo(), h.photo());

    // After the end: a lit blue overlay on top takes the click and calls the answer routine,
    // which must find the game over and change nothing.
    Partie fin;
    fin.ordreDesQuestions();
    for (int i : {fin.etat().RiviereCourante, 1, 37}) {
        const LayerId bleue = fin.p.table()[i + 76];
        fin.scene().setVisible(bleue, true);
        fin.scene().raise(bleue);
        const auto finie = fin.photo();
        const Rect& r = fin.slot(i + 76).rect;
        const Point centre{r.left + r.width / 2, r.top + r.height / 2};
        fin.scene().pointerPress(centre);
        EXPECT_EQ(fin.scene().pointerRelease(centre), (Receiver{Receiver::Kind::Layer, bleue})) << i;
        EXPECT_EQ(fin.photo(), finie) << i;
    }
}

// The river drawn is the r-th of those not yet asked, counted upwards from index 1, where r is
// one more than the generator's value modulo the number left.
TEST(Quiz, EachDrawCountsTheRiversNotYetAskedUpwards) {
    for (std::time_t seconde : {UneSeconde, std::time_t{0}, std::time_t{86'399}}) {
        Generateur generateur;
        generateur.semer(static_cast<std::uint32_t>(seconde));
        std::vector<bool> posee(38, false);
        std::vector<int> attendu;
        for (int restantes = 37; restantes > 0; --restantes) {
            int r = generateur.suivant() % restantes + 1;
            for (int j = 1; j <= 37; ++j)
                if (!posee[static_cast<std::size_t>(j)] && --r == 0) {
                    posee[static_cast<std::size_t>(j)] = true;
                    attendu.push_back(j);
                    break;
                }
        }
        Partie g;
        g.maintenant = seconde;
        EXPECT_EQ(g.ordreDesQuestions(), attendu) << "started at " << seconde;
    }
}

// A start hides the three overlay families and lowers them under the map, whatever was shown:
// here a river lit by the pointer before the start, and leftovers of every colour.
TEST(Quiz, AStartHidesAndLowersEveryOverlay) {
    Partie g;
    for (int s : {12 + 76, 5, 9 + 38, 37 + 76, 37, 37 + 38}) {
        g.scene().setVisible(g.p.table()[s], true);
        g.scene().raise(g.p.table()[s]);
    }
    g.p.CommencerClick();
    std::vector<std::string> bas;
    for (const char* suffixe : {"_B", "_V", "_R"})
        for (int i = 37; i >= 1; --i) bas.push_back(std::string(riviere(i).radical) + suffixe);
    const auto pile = g.scene().stackingNames();
    EXPECT_EQ(std::vector<std::string>(pile.begin(), pile.begin() + 111), bas);
    for (int i = 1; i <= 37; ++i)
        for (int famille : {0, 38, 76}) EXPECT_FALSE(g.slot(i + famille).visible) << "slot " << i + famille;
}

TEST(Quiz, ResetRestoresTheIdleLookInTheMiddleAndAfterTheEnd) {
    for (int reponses : {5, 37}) {
        Partie g;
        Partie neuve;
        neuve.p.CommencerClick();
        neuve.p.CommencerClick();
        g.p.CommencerClick();
        for (int n = 0; n < reponses; ++n) g.repondre(n % 2 ? g.etat().RiviereCourante : g.mauvaiseReponse());
        g.p.CommencerClick();
        EXPECT_EQ(g.p.legendeCommencer(), "Recommencer");
        EXPECT_EQ(g.etat().PartieLancee, 0);
        EXPECT_FALSE(g.etat().JeuEnCours);
        EXPECT_EQ(g.etat().NbRestantes, 37);
        for (int i = 1; i <= 37; ++i) EXPECT_FALSE(g.p.quiz().dejaPosee()[static_cast<std::size_t>(i)]);
        for (int s = 1; s <= 113; ++s) {
            if (s != 38 && s != 76) {
                EXPECT_FALSE(g.slot(s).visible) << s;
            }
        }
        for (int s = 116; s <= 156; ++s) {
            EXPECT_TRUE(g.slot(s).visible && g.slot(s).transparent && g.slot(s).color == clWhite) << s;
        }
        for (int s = 157; s <= 194; ++s) EXPECT_FALSE(g.slot(s).visible) << s;
        for (int s = 195; s <= 198; ++s) EXPECT_EQ(g.slot(s).caption, "") << s;
        // Same shown flags, colours and captions as a game reset at once; the stacking differs
        // only by the order the game left its raised names in.
        auto a = g.photo();
        auto b = neuve.photo();
        EXPECT_EQ(std::get<0>(a), std::get<0>(b)) << reponses;
        // A second click starts a fresh game of 37.
        g.p.CommencerClick();
        EXPECT_EQ(g.etat().NbRestantes, 36);
        EXPECT_EQ(g.slot(196).caption, "0");
    }
}

TEST(Quiz, StartsWithinOneSecondDrawTheSameOrder) {
    Partie a, b;
    const auto premier = a.ordreDesQuestions();
    a.p.CommencerClick();  // reset
    EXPECT_EQ(a.ordreDesQuestions(), premier);
    EXPECT_EQ(b.ordreDesQuestions(), premier);
    ASSERT_EQ(premier.size(), 37u);

    Partie c;
    c.maintenant = UneSeconde + 1;
    EXPECT_NE(c.ordreDesQuestions(), premier);
}

TEST(Quiz, AFullGameMakesExactly37Draws) {
    Partie g;
    g.ordreDesQuestions();
    Generateur temoin;
    temoin.semer(static_cast<std::uint32_t>(UneSeconde));
    for (int n = 0; n < 37; ++n) temoin.suivant();
    // The next draw of the game's generator is the 38th value of the sequence.
    EXPECT_EQ(g.p.quiz().Hasard(INT32_MAX), temoin.suivant() % INT32_MAX);
}

TEST(Quiz, HasardStaysInRange) {
    Partie g;
    EXPECT_EQ(g.p.quiz().Hasard(0), 0);
    for (int n : {1, 2, 37}) {
        for (int k = 0; k < 200; ++k) {
            const int v = g.p.quiz().Hasard(n);
            EXPECT_GE(v, 0);
            EXPECT_LT(v, n);
        }
    }
}

}  // namespace
}  // namespace hydrelle
