// The game played with the keys alone on the map the program carries: every river within a
// few arrows of every other, Enter answering as a click would, Escape, the answered rivers
// passed over, and a whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "game/fenetre_jeu.h"
#include "graphe_fleches.h"

namespace hydrelle::tests {
namespace {

constexpr int Rivieres = NbRivieresCatalogue;

class Clavier : public testing::Test {
protected:
    void SetUp() override {
        // A missing picture is a fault: the game would show an empty map.
        if (donneesImage("Fond").empty()) GTEST_FAIL() << "the map pictures are not carried";
        clavier = nouvelle();
        souris = nouvelle();
    }

    // Both windows draw the same questions.
    static std::unique_ptr<FenetreJeu> nouvelle() {
        static const FournisseurImages images = imagesEmbarqueesPartagees();
        auto f = std::make_unique<FenetreJeu>(OptionsFenetre{.images = images, .horloge = [] { return std::time_t{7}; }});
        f->completer();
        return f;
    }

    static const EtatJeu& etat(const FenetreJeu& f) { return f.plateau().quiz().etat(); }
    static bool repondue(const FenetreJeu& f, int i) {
        const Scene& s = f.plateau().scene();
        return s.shown(f.plateau().table()[i + slot::Verte]) || s.shown(f.plateau().table()[i + slot::Rouge]);
    }

    // Every observable bit of the map and the game.
    static auto photo(const FenetreJeu& f) {
        const Scene& scene = f.plateau().scene();
        std::vector<std::tuple<bool, std::string, Couleur, bool>> couches;
        for (LayerId id = 0; id < scene.size(); ++id) {
            const Layer& l = scene.layer(id);
            couches.emplace_back(l.visible, l.caption, l.color, l.transparent);
        }
        const EtatJeu& e = etat(f);
        return std::make_tuple(couches, scene.stackingNames(), f.annonce(), e.NbBonnesReponses, e.NbReponses,
                               e.JeuEnCours, e.RiviereCourante);
    }

    // Presses the arrows that light `cible` from nothing lit in the fewest presses, on a graph
    // read on a window in the same state; a mouse window, if any, follows the light along the
    // same rivers.
    static void allerA(FenetreJeu& f, const GrapheFleches& g, int cible, FenetreJeu* souris = nullptr) {
        f.touche(Touche::Eteindre);
        const std::vector<Touche> touches = chemin(g, 0, cible);
        ASSERT_FALSE(touches.empty()) << riviere(cible).radical << " out of reach";
        for (Touche t : touches) {
            EXPECT_TRUE(f.touche(t));
            const std::vector<int> l = allumees(f);
            ASSERT_EQ(l.size(), 1u);
            if (souris) souris->pointerMove(*pixelsAllumant(souris->plateau())[static_cast<std::size_t>(l.front())]);
        }
        ASSERT_EQ(allumees(f), std::vector<int>{cible});
    }

    std::unique_ptr<FenetreJeu> clavier, souris;
};

// Before a start, with the names on the map, and during a game with nothing answered.
TEST_F(Clavier, EveryRiverIsReachableFromNothingLitAndFromEveryOther) {
    for (bool partie : {false, true}) {
        SCOPED_TRACE(partie ? "during a game" : "the names on the map");
        if (partie) clavier->CommencerClick();
        const GrapheFleches g = lireGraphe(*clavier);
        for (const std::string& f : g.fautes) ADD_FAILURE() << f;
        std::string injoignables;
        int pire = 0;
        for (int depart = 0; depart <= Rivieres; ++depart) {
            const auto a = appuis(g, depart);
            for (int i = 1; i <= Rivieres; ++i) {
                if (i == depart) continue;
                const int n = a[static_cast<std::size_t>(i)];
                pire = std::max(pire, n);
                if (n < 0)
                    injoignables += " " + (depart ? std::string(riviere(depart).radical) : std::string("nothing lit")) +
                                    "->" + std::string(riviere(i).radical);
            }
        }
        EXPECT_TRUE(injoignables.empty()) << "out of reach:" << injoignables;
        RecordProperty(partie ? "most_presses_during_a_game" : "most_presses_before_a_start", pire);
    }
}

// Enter on the lit river changes the map and the game exactly as a click on it: the score, the
// river green or the river asked red with its name, the next question; again on a river just
// turned green, nothing, and on one left blue, it answers the next question.
TEST_F(Clavier, EnterAnswersTheLitRiverAsAClickThere) {
    for (bool juste : {true, false}) {
        SCOPED_TRACE(juste ? "right" : "wrong");
        clavier = nouvelle();
        souris = nouvelle();
        auto essai = nouvelle();
        for (FenetreJeu* f : {clavier.get(), souris.get(), essai.get()}) f->CommencerClick();
        const int demandee = etat(*clavier).RiviereCourante;
        const int cible = juste ? demandee : demandee % Rivieres + 1;
        allerA(*clavier, lireGraphe(*essai), cible, souris.get());
        if (HasFatalFailure()) return;
        const Point p = *pixelsAllumant(souris->plateau())[static_cast<std::size_t>(cible)];
        for (int fois = 1; fois <= 2; ++fois) {
            EXPECT_TRUE(clavier->touche(Touche::Valider));
            souris->pointerMove(p);
            souris->pointerPress(p);
            souris->pointerRelease(p);
            EXPECT_EQ(photo(*clavier), photo(*souris)) << "after Enter " << fois << " time(s)";
            if (fois == 1) {
                EXPECT_EQ(etat(*clavier).NbReponses, 1);
                EXPECT_EQ(etat(*clavier).NbBonnesReponses, juste ? 1 : 0);
                const TableControles& t = clavier->plateau().table();
                EXPECT_TRUE(clavier->plateau().scene().shown(t[demandee + (juste ? slot::Verte : slot::Rouge)]));
                EXPECT_EQ(repondue(*clavier, cible), juste);
            }
        }
        EXPECT_EQ(etat(*clavier).NbReponses, juste ? 1 : 2) << "a river green is answered once, one left blue again";
    }
}

// Escape puts the light out: Enter then answers nothing, and the next arrow starts from the
// map's centre again.
TEST_F(Clavier, EscapePutsTheLightOut) {
    clavier->CommencerClick();
    clavier->touche(Touche::Haut);
    const std::vector<int> depuisLeCentre = allumees(*clavier);
    ASSERT_EQ(depuisLeCentre.size(), 1u);
    clavier->touche(Touche::Droite);
    ASSERT_NE(allumees(*clavier), depuisLeCentre);
    EXPECT_TRUE(clavier->touche(Touche::Eteindre));
    EXPECT_TRUE(allumees(*clavier).empty());
    clavier->touche(Touche::Valider);
    EXPECT_EQ(etat(*clavier).NbReponses, 0);
    clavier->touche(Touche::Haut);
    EXPECT_EQ(allumees(*clavier), depuisLeCentre);
}

// A whole game by the keys alone: each river asked reached by arrows through a map where more
// and more rivers are green or red and passed over, and answered with Enter; every other
// question answered wrong on purpose, on a river not yet answered.
TEST_F(Clavier, AWholeGameWithTheKeysAlone) {
    clavier->CommencerClick();
    int justes = 0;
    for (int n = 1; n <= Rivieres; ++n) {
        const int demandee = etat(*clavier).RiviereCourante;
        int cible = demandee;
        if (n % 2 == 0)
            for (int i = 1; i <= Rivieres; ++i)
                if (i != demandee && !repondue(*clavier, i)) cible = i;
        justes += cible == demandee;
        SCOPED_TRACE("question " + std::to_string(n) + ", " + std::string(riviere(demandee).radical) + " asked");
        const GrapheFleches g = lireGraphe(*clavier);
        for (const std::string& f : g.fautes) ADD_FAILURE() << f;
        for (std::size_t depuis = 0; depuis < g.vers.size(); ++depuis)
            for (int vers : g.vers[depuis])
                EXPECT_FALSE(vers > 0 && repondue(*clavier, vers)) << riviere(vers).radical << " answered, and lit";
        allerA(*clavier, g, cible);
        if (HasFatalFailure()) return;
        clavier->touche(Touche::Valider);
        ASSERT_EQ(etat(*clavier).NbReponses, n);
        ASSERT_EQ(etat(*clavier).NbBonnesReponses, justes);
    }
    EXPECT_FALSE(etat(*clavier).JeuEnCours);
    EXPECT_EQ(justes, 19);
}

// Games answered right whose draws once left a river out of the arrows' reach as the others
// turned green: at every question every river not answered is still reachable, from nothing
// lit and from every other.
TEST_F(Clavier, NoRiverFallsOutOfReachAsTheOthersAreAnswered) {
    for (std::time_t seconde : {1765000022, 1765000095}) {
        SCOPED_TRACE("drawn at second " + std::to_string(seconde));
        FenetreJeu f(OptionsFenetre{.images = imagesEmbarqueesPartagees(), .horloge = [seconde] { return seconde; }});
        f.completer();
        f.CommencerClick();
        while (etat(f).JeuEnCours) {
            const GrapheFleches g = lireGraphe(f);
            for (const std::string& faute : g.fautes) ADD_FAILURE() << faute;
            for (int depart = 0; depart <= Rivieres; ++depart) {
                if (depart > 0 && repondue(f, depart)) continue;
                const auto a = appuis(g, depart);
                for (int i = 1; i <= Rivieres; ++i) {
                    if (i == depart || repondue(f, i)) continue;
                    ASSERT_GE(a[static_cast<std::size_t>(i)], 0)
                        << riviere(i).radical << " out of reach from " << (depart ? riviere(depart).radical : "nothing lit");
                }
            }
            allerA(f, g, etat(f).RiviereCourante);
            if (HasFatalFailure()) return;
            f.touche(Touche::Valider);
        }
        EXPECT_EQ(etat(f).NbBonnesReponses, Rivieres);
    }
}

}  // namespace
}  // namespace hydrelle::tests
