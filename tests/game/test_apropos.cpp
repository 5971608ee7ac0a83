// The about panel's credits: green at rest, red under the pointer, links opened on a click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/liens.h"
#include "game/panneau_apropos.h"

namespace hydrelle {
namespace {

struct Apropos : ::testing::Test {
    std::vector<std::pair<std::string, bool>> ouverts;
    PanneauApropos panneau{{}, [this](std::string_view lien, bool fenetre) { ouverts.emplace_back(lien, fenetre); }};

    // The name of the credit picture seen at a point: the higher shown one.
    std::string vu(Point p) {
        const Receiver r = panneau.scene().receiverAt(p);
        return r.kind == Receiver::Kind::Layer ? panneau.scene().layer(r.id).name : "";
    }
    void cliquer(Point p) {
        panneau.pointerPress(p);
        panneau.pointerRelease(p);
    }
};

constexpr Point SurQuivane{90, 20}, SurElvarde{30, 85}, SurTorbanel{110, 125}, SurLeFond{10, 150};

TEST_F(Apropos, CreditsStartGreenAndTurnRedUnderThePointer) {
    EXPECT_EQ(vu(SurQuivane), "QuivaneVert");
    EXPECT_EQ(vu(SurElvarde), "ElvardeVert");
    panneau.pointerMove(SurQuivane);
    EXPECT_EQ(vu(SurQuivane), "QuivaneRouge");
    EXPECT_EQ(vu(SurElvarde), "ElvardeVert");
    // The four columns beyond the 101-pixel picture still belong to the credit.
    panneau.pointerMove(SurLeFond);
    panneau.pointerMove({190, 20});
    EXPECT_EQ(vu(SurQuivane), "QuivaneRouge");
}

TEST_F(Apropos, TheBarePanelPutsEveryCreditToRest) {
    panneau.pointerMove(SurQuivane);
    panneau.pointerMove(SurTorbanel);  // jumping between credits leaves both red
    EXPECT_EQ(vu(SurQuivane), "QuivaneRouge");
    EXPECT_EQ(vu(SurTorbanel), "TorbanelRouge");
    panneau.pointerMove(SurLeFond);
    for (Point p : {SurQuivane, SurElvarde, SurTorbanel}) EXPECT_EQ(vu(p).substr(vu(p).size() - 4), "Vert");
    const auto pile = panneau.scene().stackingNames();
    panneau.pointerMove(SurLeFond);  // at rest already: nothing moves
    EXPECT_EQ(panneau.scene().stackingNames(), pile);
}

// With every credit at rest (green, its red hidden), a move on the bare panel has nothing to
// do: no layer moves in the stacking and nothing is marked for repainting, whether the credits
// came to rest from the start or after one of them was red.
TEST_F(Apropos, TheBarePanelLeavesCreditsAtRestAlone) {
    for (Point avant : {SurLeFond, SurElvarde}) {
        panneau.pointerMove(avant);
        panneau.pointerMove(SurLeFond);
        panneau.scene().takeDirty();
        const auto pile = panneau.scene().stackingNames();
        panneau.pointerMove({SurLeFond.x + 1, SurLeFond.y});
        EXPECT_EQ(panneau.scene().stackingNames(), pile) << avant.x << "," << avant.y;
        EXPECT_TRUE(panneau.scene().takeDirty().empty()) << avant.x << "," << avant.y;
    }
}

TEST_F(Apropos, OnlyARedCreditOpensItsLink) {
    cliquer(SurElvarde);
    EXPECT_TRUE(ouverts.empty());
    struct Cas {
        Point p;
        std::string_view lien;
        bool fenetre;
    };
    for (const Cas& c : {Cas{SurQuivane, LienAuteur, false}, Cas{SurElvarde, LienFondCarte, true},
                         Cas{SurTorbanel, LienIdee, false}}) {
        ouverts.clear();
        panneau.pointerMove(c.p);
        cliquer(c.p);
        ASSERT_EQ(ouverts.size(), 1u);
        EXPECT_EQ(ouverts[0].first, c.lien);
        EXPECT_EQ(ouverts[0].second, c.fenetre);
    }
    ouverts.clear();
    panneau.pointerPress(SurTorbanel);
    panneau.pointerRelease(SurLeFond);
    EXPECT_TRUE(ouverts.empty());
}

// Each credit takes the pointer over its whole control, beyond its picture: the last column
// of the control (the pictures are 101, 230 and 82 wide) and the last row below it.
TEST_F(Apropos, ACreditTakesThePointerOverItsWholeControl) {
    struct Cas {
        const char* credit;
        Rect controle;
        Point marge;
    };
    const Cas cas[] = {
        {"Quivane", {88, 16, 105, 17}, {192, 20}},
        {"Elvarde", {24, 80, 233, 17}, {256, 96}},
        {"Torbanel", {101, 120, 89, 17}, {189, 136}},
    };
    for (const Cas& c : cas) {
        const std::string nom = c.credit;
        for (const char* couleur : {"Rouge", "Vert"})
            EXPECT_EQ(panneau.scene().layer(*panneau.scene().find(nom + couleur)).rect, c.controle) << nom << couleur;
        panneau.pointerMove(SurLeFond);
        panneau.pointerMove(c.marge);
        EXPECT_EQ(vu(c.marge), nom + "Rouge");
    }
}

// A press on the bare panel makes the panel keep the pointer: dragged onto a credit with the
// button held, the credit stays green, and a red one comes to rest.
TEST_F(Apropos, APressOnTheBarePanelKeepsThePointerUntilTheRelease) {
    panneau.pointerMove(SurTorbanel);
    ASSERT_EQ(vu(SurTorbanel), "TorbanelRouge");
    panneau.pointerPress(SurLeFond);  // the pointer jumped there in one step: still red
    panneau.pointerMove(SurQuivane);
    EXPECT_EQ(vu(SurQuivane), "QuivaneVert");
    EXPECT_EQ(vu(SurTorbanel), "TorbanelVert");
    panneau.pointerRelease(SurQuivane);
    EXPECT_TRUE(ouverts.empty());
    panneau.pointerMove(SurQuivane);  // released: the credit takes the pointer again
    EXPECT_EQ(vu(SurQuivane), "QuivaneRouge");
    // A double click on the bare panel holds it just the same.
    panneau.pointerMove(SurLeFond);
    panneau.pointerPress(SurLeFond);
    panneau.pointerRelease(SurLeFond);
    panneau.pointerDoubleClick(SurLeFond);
    panneau.pointerMove(SurElvarde);
    EXPECT_EQ(vu(SurElvarde), "ElvardeVert");
    panneau.pointerRelease(SurElvarde);
}

// The panel hides while a press is held on it, and the release goes elsewhere. Shown again,
// its credits answer the pointer and the first click at once.
TEST_F(Apropos, HidingThePanelEndsAHoldOnIt) {
    struct Cas {
        const char* ou;
        Point p;
    };
    for (const Cas& c : {Cas{"bare panel", SurLeFond}, Cas{"label", {10, 10}}, Cas{"red credit", SurQuivane},
                         Cas{"button Retour", {110, 150}}}) {
        PanneauApropos apropos{{}, [this](std::string_view lien, bool fenetre) { ouverts.emplace_back(lien, fenetre); }};
        ouverts.clear();
        apropos.pointerMove(c.p);
        apropos.pointerPress(c.p);
        apropos.pointerCancel();
        apropos.pointerMove(SurTorbanel);
        const Receiver vu = apropos.scene().receiverAt(SurTorbanel);
        EXPECT_EQ(apropos.scene().layer(vu.id).name, "TorbanelRouge") << c.ou;
        EXPECT_TRUE(ouverts.empty()) << c.ou;
        apropos.pointerPress(SurTorbanel);
        apropos.pointerRelease(SurTorbanel);
        EXPECT_EQ(ouverts, (std::vector<std::pair<std::string, bool>>{{std::string(LienIdee), false}})) << c.ou;
    }
}

TEST_F(Apropos, LabelsAndButtonTakeThePointerAwayFromThePanel) {
    panneau.pointerMove(SurQuivane);
    panneau.pointerMove({10, 10});    // the label "Auteur :"
    panneau.pointerMove({110, 150});  // the button Retour
    EXPECT_EQ(vu(SurQuivane), "QuivaneRouge");
}

// The panel in words, for a page's readers and keyboard: every label and credit once, in the
// order a reader meets them, and each credit's link the one a click on its picture opens.
TEST_F(Apropos, InWordsGivesEveryTextInReadingOrderAndEachCreditTheLinkItsClickOpens) {
    const std::vector<MotsPanneau> mots = panneau.enMots();
    std::vector<std::pair<std::string, std::string>> lus;
    for (const MotsPanneau& m : mots) lus.emplace_back(m.texte, m.lien);
    const std::vector<std::pair<std::string, std::string>> attendus{
        {"Auteur :", ""},
        {std::string(NomAuteur), std::string(LienAuteur)},
        {"Réalisation sous Zephrane v4.0", ""},
        {"Le fond de carte provient du site d'Elvarde", ""},
        {std::string(AdresseFondCarte), std::string(LienFondCarte)},
        {"D'après une idée originale de:", ""},
        {std::string(NomIdee), std::string(LienIdee)},
    };
    EXPECT_EQ(lus, attendus);
    for (const MotsPanneau& m : mots) {
        if (m.lien.empty()) continue;
        const Point centre{m.rect.left + m.rect.width / 2, m.rect.top + m.rect.height / 2};
        ouverts.clear();
        panneau.pointerMove(centre);
        cliquer(centre);
        ASSERT_EQ(ouverts.size(), 1u) << m.texte;
        EXPECT_EQ(ouverts[0].first, m.lien) << "the credit's picture under its words opens its link";
    }
}

}  // namespace
}  // namespace hydrelle
