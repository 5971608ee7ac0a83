// The window model the browser drives: pictures in two steps, the pointer routed between the
// map and the about panel with a grab from press to release, and what a screen reader is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/fenetre_jeu.h"
#include "game/table_controles.h"
#include "map/carte.h"
#include "map/echelle.h"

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

// Hidden under a held button, the panel keeps the pointer it took, as a hidden widget keeps
// its grab: the moves and the release are lost, not handed to the map beneath.
TEST_F(Fenetre, HidingThePanelEndsItsGrabAndItsHold) {
    fenetre->AproposClick();
    fenetre->pointerPress(panneau(PanneauNu));
    fenetre->RetourClick();
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_TRUE(surCarte.empty()) << "a move under the hidden panel's hold reached the map";
    fenetre->pointerRelease(panneau(SurQuivane));
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(surCarte.size(), 1u) << "the hold outlived the release";
    // Shown again, the panel is free: a credit turns red and opens on the first click.
    fenetre->AproposClick();
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneRouge");
    fenetre->pointerPress(panneau(SurQuivane));
    fenetre->pointerRelease(panneau(SurQuivane));
    EXPECT_EQ(ouverts.size(), 1u);
}

// Whatever received the first press keeps the pointer while any button is held: a button, the
// bare outside of the map, the map under a button other than the left one.
TEST_F(Fenetre, WhatTookTheFirstPressKeepsThePointerWhileAnyButtonIsHeld) {
    constexpr int Milieu = 4, Droit = 2;
    const Point surCommencer{30, 20}, surApropos{200, 30}, dehors{-3, 300}, dessous{300, 610};
    struct Cas {
        const char* quoi;
        Point presse;
        int bouton;
        std::optional<BoutonFenetre> tenu;  // the window's button that takes the events
    };
    for (const Cas& c : {Cas{"Commencer", surCommencer, FenetreJeu::BoutonGauche, BoutonFenetre::Commencer},
                         Cas{"A propos...", surApropos, Droit, BoutonFenetre::Apropos},
                         Cas{"left of the map", dehors, FenetreJeu::BoutonGauche, std::nullopt},
                         Cas{"below the map", dessous, Droit, std::nullopt}}) {
        surCarte.clear();
        fenetre->pointerPress(c.presse, c.bouton);
        fenetre->pointerMove(MerDuNord);
        fenetre->pointerPress(MerDuNord, Milieu);  // a second button changes nothing
        EXPECT_EQ(fenetre->boutonTenu(), c.tenu) << c.quoi;
        fenetre->pointerRelease(MerDuNord, c.bouton);
        fenetre->pointerMove(MerDuNord);
        EXPECT_TRUE(surCarte.empty()) << c.quoi << ": the map took a move before every button was up";
        EXPECT_EQ(fenetre->boutonTenu(), c.tenu) << c.quoi << ": the button let go before every button was up";
        fenetre->pointerRelease(MerDuNord, Milieu);
        fenetre->pointerMove(MerDuNord);
        EXPECT_EQ(surCarte.size(), 1u) << c.quoi << ": the hold outlived the last release";
        EXPECT_EQ(fenetre->boutonTenu(), std::nullopt) << c.quoi;
    }
    // Retour, inside the panel, by a finger: held until it lifts.
    fenetre->AproposClick();
    const Rect retour{PanneauApropos::RectPanneau.left + 107, PanneauApropos::RectPanneau.top + 144, 75, 25};
    fenetre->toucher({retour.left + 2, retour.top + 2}, 1);
    EXPECT_EQ(fenetre->boutonTenu(), BoutonFenetre::Retour);
    fenetre->glisser(MerDuNord);
    EXPECT_EQ(fenetre->boutonTenu(), BoutonFenetre::Retour);
    fenetre->lever(MerDuNord);
    EXPECT_EQ(fenetre->boutonTenu(), std::nullopt);
    fenetre->RetourClick();

    // A middle press on the map keeps the pointer on the map: a credit it crosses stays green.
    fenetre->AproposClick();
    fenetre->pointerPress(MerDuNord, Milieu);
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneVert");
    fenetre->pointerPress(panneau(SurQuivane));
    fenetre->pointerRelease(panneau(SurQuivane));
    fenetre->pointerRelease(panneau(SurQuivane), Milieu);
    EXPECT_TRUE(ouverts.empty()) << "a click on the map's hold opened a credit";
    // A release never pressed here (the press came before the window) holds nothing.
    fenetre->pointerRelease(panneau(SurQuivane), Droit);
    fenetre->pointerMove(panneau(SurQuivane));
    EXPECT_EQ(vuSurPanneau(SurQuivane), "QuivaneRouge");
}

// The pixel under the pointer is chosen once, and the surface follows it: at a ratio of 2 the
// half of a logical pixel either side of the panel's edge goes where that pixel lies.
TEST_F(Fenetre, ThePixelUnderThePointerChoosesTheSurface) {
    fenetre->AproposClick();
    const Rect r = PanneauApropos::RectPanneau;
    const double y = r.top + 30.25;
    fenetre->pointerMove(pixelSous(r.left - 0.25, y, 2));
    EXPECT_EQ(surCarte.size(), 1u) << "the device pixel left of the edge shows the map";
    fenetre->pointerMove(pixelSous(r.left + 0.25, y, 2));
    EXPECT_EQ(surCarte.size(), 1u) << "the device pixel right of the edge shows the panel";
    // Pressed on the panel's first pixel column, a credit is not reached but the panel holds.
    fenetre->pointerPress(pixelSous(r.left + 0.25, y, 2));
    fenetre->pointerMove(MerDuNord);
    EXPECT_EQ(surCarte.size(), 1u);
    fenetre->pointerRelease(MerDuNord);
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

// The draw list as lines: what, where, clipped to what.
std::vector<std::string> lignes(const ListeAffichage& liste) {
    std::vector<std::string> l;
    const auto rect = [](Rect r) {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
               std::to_string(r.height);
    };
    for (const ElementAffichage& e : liste) {
        std::string quoi;
        switch (e.genre) {
            case ElementAffichage::Genre::Aplat: quoi = "aplat " + std::to_string(e.couleur); break;
            case ElementAffichage::Genre::Image: quoi = "image " + e.couche->name; break;
            case ElementAffichage::Genre::Etiquette: quoi = "etiquette " + e.couche->name; break;
            case ElementAffichage::Genre::Bouton: quoi = "bouton " + std::string(e.legende); break;
        }
        l.push_back(quoi + " " + rect(e.rect) + " in " + rect(e.cadre));
    }
    return l;
}

// The shown layers of a scene, lowest first, as the list must give them.
std::vector<std::string> couchesMontrees(const Scene& s, Point origine, Rect cadre) {
    ListeAffichage l;
    for (LayerId id : s.stacking()) {
        if (!s.shown(id)) continue;
        ElementAffichage e;
        e.genre = s.kind(id) == LayerKind::Picture ? ElementAffichage::Genre::Image : ElementAffichage::Genre::Etiquette;
        e.couche = &s.layer(id);
        e.rect = {e.couche->rect.left + origine.x, e.couche->rect.top + origine.y, e.couche->rect.width,
                  e.couche->rect.height};
        e.cadre = cadre;
        l.push_back(e);
    }
    return lignes(l);
}

TEST_F(Fenetre, TheDrawListGivesTheShownLayersInStackingOrderThenThePanelThenTheButtons) {
    const std::string carte = " in 0,0,582,604";
    const auto boutons = [](std::string_view commencer) {
        return std::vector<std::string>{"bouton " + std::string(commencer) + " 24,16,81,25 in 24,16,81,25",
                                        "bouton A propos... 133,16,81,25 in 133,16,81,25"};
    };
    const auto attendu = [&](std::string_view commencer) {
        std::vector<std::string> l = couchesMontrees(fenetre->plateau().scene(), {0, 0}, RectCarte);
        for (const std::string& b : boutons(commencer)) l.push_back(b);
        return l;
    };
    const auto etat = [&](const char* quand, std::string_view commencer) {
        SCOPED_TRACE(quand);
        const std::vector<std::string> l = lignes(fenetre->affichage());
        EXPECT_EQ(l, attendu(commencer));
        EXPECT_EQ(l.front(), "image Fond 0,0,582,604" + carte);
    };
    etat("idle", "Commencer");

    // Mid-game: a right answer (green), a wrong one (red, its name on yellow), a river lit.
    MoteurQuiz& quiz = fenetre->plateau().quiz();
    fenetre->CommencerClick();
    const int juste = quiz.etat().RiviereCourante;
    quiz.GererReponse(juste);
    const int demandee = quiz.etat().RiviereCourante;
    quiz.GererReponse(demandee == 1 ? 2 : 1);
    const int eclairee = demandee == 3 ? 4 : 3;
    fenetre->plateau().scene().raise(fenetre->plateau().table()[eclairee + slot::Bleue]);
    fenetre->plateau().scene().setVisible(fenetre->plateau().table()[eclairee + slot::Bleue], true);
    etat("mid-game", "Réinitialisation");
    std::vector<std::string> l = lignes(fenetre->affichage());
    const auto rang = [&](const std::string& debut) {
        return std::find_if(l.begin(), l.end(), [&](const std::string& x) { return x.rfind(debut, 0) == 0; }) - l.begin();
    };
    const auto radical = [](int i) { return std::string(catalogue()[static_cast<std::size_t>(i - 1)].radical); };
    EXPECT_LT(rang("image Fond "), rang("image " + radical(juste) + "_V "));
    EXPECT_LT(rang("image Fond "), rang("image " + radical(demandee) + "_R "));
    EXPECT_EQ(l[l.size() - 3].rfind("image " + radical(eclairee) + "_B ", 0), 0u) << "the lit river is drawn last";

    // The end: "Le jeu est terminé" shows.
    for (int n = 3; n <= 37; ++n) quiz.GererReponse(quiz.etat().RiviereCourante);
    etat("end", "Réinitialisation");
    l = lignes(fenetre->affichage());
    EXPECT_NE(rang("etiquette Fin "), static_cast<std::ptrdiff_t>(l.size()));

    // The panel over the map: its ground, its layers clipped to it, its raised edge, Retour.
    fenetre->AproposClick();
    const Rect r = PanneauApropos::RectPanneau;
    const std::string dans = " in 136,224,281,177";
    std::vector<std::string> panneau = couchesMontrees(fenetre->plateau().scene(), {0, 0}, RectCarte);
    panneau.push_back("aplat " + std::to_string(PanneauApropos::Fond) + " 136,224,281,177" + dans);
    for (const std::string& c : couchesMontrees(fenetre->apropos().scene(), {r.left, r.top}, r)) panneau.push_back(c);
    const std::string clair = "aplat " + std::to_string(PanneauApropos::BordClair) + " ";
    const std::string ombre = "aplat " + std::to_string(PanneauApropos::BordOmbre) + " ";
    for (const std::string& c : {clair + "136,224,280,1", clair + "136,224,1,176", ombre + "416,224,1,177",
                                 ombre + "136,400,281,1", std::string("bouton Retour 243,368,75,25 in 243,368,75,25")})
        panneau.push_back(c.rfind("bouton", 0) == 0 ? c : c + dans);
    for (const std::string& b : boutons("Réinitialisation")) panneau.push_back(b);
    EXPECT_EQ(lignes(fenetre->affichage()), panneau);
    EXPECT_EQ(PanneauApropos::Fond, rgb(0, 0, 255));
    EXPECT_EQ(PanneauApropos::BordOmbre, rgb(0x9F, 0x9F, 0x9F));

    fenetre->RetourClick();
    etat("panel hidden again", "Réinitialisation");
}

std::vector<int> puis(std::vector<int> v, int r) {
    v.push_back(r);
    return v;
}

// What a screen reader is told after each step of a game, as separate sentences. With the clock
// at this second the Moselle is asked first, then the Seine, then the Rhône, and the Baïse last.
TEST(Annonce, SaysTheVerdictTheQuestionOrTheEndAndTheScore) {
    constexpr int Moselle = 26, Seine = 32, Juste = -1, Fausse = -2;
    struct Cas {
        const char* nom;
        std::vector<int> reponses;  // Juste: the river asked, Fausse: the next one, else that river
        int reinitialisations;      // clicks on Commencer after the answers
        std::string attendue;
    };
    const Cas cas[] = {
        {"start", {}, 0, "Où est la Moselle ? Bonnes réponses: 0 / 0."},
        {"right", {Moselle}, 0, "Bonne réponse ! Où est la Seine ? Bonnes réponses: 1 / 1."},
        {"wrong", {Seine}, 0,
         "Mauvaise réponse. La rivière demandée, la Moselle, est montrée en rouge. Où est la Seine ? "
         "Bonnes réponses: 0 / 1."},
        {"wrong_then_right", {Seine, Seine}, 0, "Bonne réponse ! Où est le Rhône ? Bonnes réponses: 1 / 2."},
        {"end_after_right", std::vector<int>(37, Juste), 0, "Bonne réponse ! Le jeu est terminé. Bonnes réponses: 37 / 37."},
        {"end_after_wrong", puis(std::vector<int>(36, Juste), Fausse), 0,
         "Mauvaise réponse. La rivière demandée, la Baïse, est montrée en rouge. Le jeu est terminé. "
         "Bonnes réponses: 36 / 37."},
        {"reset", {Seine}, 1, ""},
        {"restart", {Seine}, 2, "Où est la Moselle ? Bonnes réponses: 0 / 0."},
    };
    for (const Cas& c : cas) {
        FenetreJeu fenetre(OptionsFenetre{.images = {}, .horloge = [] { return std::time_t{1951}; }});
        EXPECT_EQ(fenetre.annonce(), "") << "before the first start";
        fenetre.CommencerClick();
        MoteurQuiz& quiz = fenetre.plateau().quiz();
        for (int r : c.reponses) {
            const int demandee = quiz.etat().RiviereCourante;
            quiz.GererReponse(r == Juste ? demandee : r == Fausse ? demandee % 37 + 1 : r);
        }
        for (int n = 0; n < c.reinitialisations; ++n) fenetre.CommencerClick();
        EXPECT_EQ(fenetre.annonce(), c.attendue) << c.nom;
    }
}

}  // namespace
}  // namespace hydrelle
