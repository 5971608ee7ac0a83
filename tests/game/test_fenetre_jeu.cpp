// The window model the browser drives: pictures in two steps, the pointer routed between the
// map and the about panel with a grab from press to release, and what a screen reader is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/fenetre_jeu.h"

namespace hydrelle {
namespace {

struct Fenetre : ::testing::Test {
    std::vector<std::string> demandees;
    std::vector<std::string> ouverts;
    std::unique_ptr<FenetreJeu> fenetre;
    std::vector<Point> surCarte;  // the moves the map's own ground received

    void SetUp() override {
        fenetre = std::make_unique<FenetreJeu>(OptionsFenetre{
            .images = [this](std::string_view nom) {
                demandees.emplace_back(nom);
                auto p = std::make_shared<Picture>();
                p->width = p->height = 1;
                p->palette = {0};
                p->pixels = {0};
                return std::shared_ptr<const Picture>(p);
            },
            .horloge = [] { return std::time_t{1}; },
            .ouvrir = [this](std::string_view lien, bool) { ouverts.emplace_back(lien); }});
        Scene& carte = fenetre->plateau().scene();
        carte.setOnMove(fenetre->plateau().controle("Fond"), [this](int x, int y) { surCarte.push_back({x, y}); });
    }
    // Panel points in the map's coordinates.
    static Point panneau(Point p) { return {p.x + PanneauApropos::RectPanneau.left, p.y + PanneauApropos::RectPanneau.top}; }
    std::string vuSurPanneau(Point p) {
        const Scene& s = fenetre->apropos().scene();
        const Receiver r = s.receiverAt(p);
        return r.kind == Receiver::Kind::Layer ? s.layer(r.id).name : "";
    }
};

constexpr Point SurQuivane{90, 20}, PanneauNu{10, 150};
constexpr Point MerDuNord{300, 20};  // on the map, away from the panel and the buttons

TEST_F(Fenetre, ThePicturesShownAtStartComeFirstTheOthersBeforeAnyPointerEvent) {
    EXPECT_EQ(demandees, std::vector<std::string>{"Fond"});
    fenetre->pointerMove(MerDuNord);
    const std::set<std::string> toutes(demandees.begin(), demandees.end());
    EXPECT_EQ(toutes.size(), demandees.size()) << "a picture was asked for twice";
    EXPECT_EQ(demandees.size(), 1u + 3u * catalogue().size() + 6u);
    EXPECT_TRUE(toutes.count("Seine_B") && toutes.count("QuivaneRouge") && toutes.count("ElvardeVert"));
}

TEST_F(Fenetre, ThePanelTakesThePointerOnlyWhileShown) {
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(surCarte.size(), 1u) << "hidden, the panel takes nothing";
    fenetre->AproposClick();
    EXPECT_TRUE(fenetre->panneauVisible());
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(surCarte.size(), 1u);
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneRouge");
    fenetre->pointerMove(MerDuNord);
    EXPECT_EQ(surCarte.size(), 2u);
    fenetre->RetourClick();
    EXPECT_FALSE(fenetre->panneauVisible());
}

TEST_F(Fenetre, APressedSurfaceKeepsThePointerUntilTheRelease) {
    fenetre->AproposClick();
    // Pressed on the map, dragged over the panel: the map's, as the toolkit's grab keeps it.
    fenetre->pointerPress(MerDuNord);
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(surCarte.size(), 1u);
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneVert");
    fenetre->pointerRelease(panneau(SurQuivane));
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneRouge");

    // Pressed on a red credit, released on the map: the panel's, and no link opens.
    fenetre->pointerPress(panneau(SurQuivane));
    fenetre->pointerMove(MerDuNord);
    EXPECT_EQ(surCarte.size(), 1u);
    fenetre->pointerRelease(MerDuNord);
    EXPECT_TRUE(ouverts.empty());
    fenetre->pointerMove(panneau(SurQuivane));
    fenetre->pointerPress(panneau(SurQuivane));
    fenetre->pointerRelease(panneau(SurQuivane));
    EXPECT_EQ(ouverts.size(), 1u);
}

// A finger on the panel acts as the mouse's button: a tap on a credit opens its link; slid off
// the credit, cancelled, or come from the map, it opens nothing.
TEST_F(Fenetre, ATapOnACreditIsAClick) {
    fenetre->AproposClick();
    fenetre->toucher(panneau(SurQuivane), 0.62);
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneRouge") << "the credit touched turns red";
    fenetre->lever(panneau(SurQuivane));
    EXPECT_EQ(ouverts.size(), 1u);

    fenetre->toucher(panneau(SurQuivane), 0.62);
    fenetre->glisser(panneau(PanneauNu));
    fenetre->lever(panneau(PanneauNu));
    fenetre->toucher(panneau(SurQuivane), 0.62);
    fenetre->annuler();
    fenetre->lever(panneau(SurQuivane));
    EXPECT_EQ(ouverts.size(), 1u) << "a link opened without a tap on its credit";

    fenetre->pointerMove(panneau(PanneauNu));
    fenetre->toucher(MerDuNord, 0.62);
    fenetre->glisser(panneau(SurQuivane));
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneVert") << "a finger from the map reached the panel";
    fenetre->lever(panneau(SurQuivane));
    EXPECT_EQ(ouverts.size(), 1u);
    fenetre->toucher(panneau(SurQuivane), 0.62);
    fenetre->lever(panneau(SurQuivane));
    EXPECT_EQ(ouverts.size(), 2u) << "the map's finger kept its grab after the lift";
}

TEST_F(Fenetre, HidingThePanelEndsItsGrabAndItsHold) {
    fenetre->AproposClick();
    fenetre->pointerPress(panneau(PanneauNu));
    fenetre->RetourClick();
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(surCarte.size(), 1u) << "the hidden panel still held the pointer";
    fenetre->pointerRelease(panneau(SurQuivane));
    // Shown again, the panel is free: a credit turns red and opens on the first click.
    fenetre->AproposClick();
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneRouge");
    fenetre->pointerPress(panneau(SurQuivane));
    fenetre->pointerRelease(panneau(SurQuivane));
    EXPECT_EQ(ouverts.size(), 1u);
}

TEST_F(Fenetre, RepaintsCoverThePanelInTheMapsCoordinatesOnlyWhileItShows) {
    const Rect r = PanneauApropos::RectPanneau;
    const auto dansLePanneau = [r](const std::vector<Rect>& marques) {
        for (const Rect& m : marques)
            if (m.left < r.left || m.top < r.top || m.left + m.width > r.left + r.width ||
                m.top + m.height > r.top + r.height)
                return false;
        return !marques.empty();
    };
    fenetre->takeDirty();
    fenetre->AproposClick();
    const std::vector<Rect> montre = fenetre->takeDirty();
    EXPECT_NE(std::find(montre.begin(), montre.end(), r), montre.end()) << "shown, the panel is painted whole";
    EXPECT_TRUE(dansLePanneau(montre));
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_TRUE(dansLePanneau(fenetre->takeDirty()));
    fenetre->RetourClick();
    fenetre->takeDirty();
    fenetre->apropos().Panel2MouseMove();
    EXPECT_TRUE(fenetre->takeDirty().empty()) << "a hidden panel's changes show when it is shown again";
}

TEST_F(Fenetre, TheAnnouncementSaysTheQuestionTheScoreAndTheEnd) {
    EXPECT_EQ(fenetre->annonce(), "");
    fenetre->CommencerClick();
    const int asked = fenetre->plateau().quiz().etat().RiviereCourante;
    const std::string question(catalogue()[static_cast<std::size_t>(asked - 1)].question);
    EXPECT_EQ(fenetre->annonce(), question + " Bonnes réponses: 0 / 0");
    for (int n = 1; n <= 37; ++n) fenetre->plateau().quiz().GererReponse(fenetre->plateau().quiz().etat().RiviereCourante);
    EXPECT_EQ(fenetre->annonce(), "Le jeu est terminé Bonnes réponses: 37 / 37");
}

}  // namespace
}  // namespace hydrelle
