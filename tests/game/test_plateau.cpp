// The window's scene as built: creation order, control table, stacking and the idle look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/plateau.h"

namespace hydrelle {
namespace {

// Names of one overlay family from river 37 down to river 1. This is the bottom-to-top order that
// a family has in the stacking after construction.
std::vector<std::string> familleDescendante(const char* suffixe) {
    std::vector<std::string> noms;
    for (int i = 37; i >= 1; --i) noms.push_back(std::string(riviere(i).radical) + suffixe);
    return noms;
}

TEST(Plateau, CreatesTheLayersInTheWindowsOrder) {
    Plateau p;
    // There is one background picture, 111 river overlays (37 rivers in three colours) and 83
    // labels, with ids given in creation order.
    ASSERT_EQ(p.scene().size(), 195);
    const Scene& s = p.scene();
    EXPECT_EQ(s.layer(0).name, "Fond");
    // Each river's three overlays are created together in red, blue, green order, so ids 1 to 111
    // interleave the colours and the last river's green closes at 111.
    EXPECT_EQ(s.layer(1).name, "Adour_R");
    EXPECT_EQ(s.layer(2).name, "Adour_B");
    EXPECT_EQ(s.layer(3).name, "Adour_V");
    EXPECT_EQ(s.layer(111).name, "Yonne_V");
    EXPECT_EQ(s.layer(112).name, "Adour");
    // Name labels run from 112 to 152, 41 of them for 37 rivers. The second names sit among the
    // first names rather than after them.
    EXPECT_EQ(s.layer(112 + 18).name, "Loire2");
    EXPECT_EQ(s.layer(112 + 20).name, "Garonne2");
    EXPECT_EQ(s.layer(152).name, "Isle");
    EXPECT_EQ(s.layer(153).name, "Fin");
    // Fin takes 153, the 37 question labels take 154 to 190, and the four score labels end at 194.
    EXPECT_EQ(s.layer(154).name, "Label1");
    EXPECT_EQ(s.layer(190).name, "Label37");
    EXPECT_EQ(s.layer(191).name, "LabelNbBonneReponse");
    EXPECT_EQ(s.layer(194).name, "TotalReponse");
    for (LayerId id = 0; id < 112; ++id) EXPECT_EQ(s.layer(id).kind, LayerKind::Picture);
    for (LayerId id = 112; id < 195; ++id) EXPECT_EQ(s.layer(id).kind, LayerKind::Label);
}

TEST(Plateau, ControlTableHoldsEachLayerAtItsSlot) {
    Plateau p;
    const TableControles& t = p.table();
    auto nom = [&](int slot) { return p.scene().layer(t[slot]).name; };
    // Slots 0, 38 and 115 hold no layer, while the background can be reached from two slots, 76
    // and 114.
    for (int vide : {0, 38, 115}) EXPECT_TRUE(t.vide(vide)) << vide;
    EXPECT_EQ(nom(76), "Fond");
    EXPECT_EQ(nom(114), "Fond");
    // For the river at index i, red sits at i, green at i + 38, blue at i + 76, the first name at
    // i + 115 and the question at i + 157. River 1 therefore fills slots 1, 39, 77, 116 and 158.
    for (const Riviere& r : catalogue()) {
        const std::string radical(r.radical);
        EXPECT_EQ(nom(r.index), radical + "_R");
        EXPECT_EQ(nom(r.index + 38), radical + "_V");
        EXPECT_EQ(nom(r.index + 76), radical + "_B");
        EXPECT_EQ(nom(r.index + 115), r.etiquettes[0].controle);
        EXPECT_EQ(nom(r.index + 157), "Label" + std::to_string(r.index));
    }
    // Second names take slots 153 to 156, Fin takes 157, and the score line takes 195 to 198.
    const std::vector<std::pair<int, std::string>> fixes{
        {153, "Garonne2"}, {154, "Loire2"}, {155, "Rhone2"}, {156, "Seine2"}, {157, "Fin"},
        {195, "BonneReponse"}, {196, "TotalReponse"}, {197, "LabelNbBonneReponse"}, {198, "AfficheSeparateur"}};
    for (const auto& [slot, attendu] : fixes) EXPECT_EQ(nom(slot), attendu) << slot;
    for (int s = 1; s < 199; ++s) {
        if (s != 38 && s != 115) {
            EXPECT_FALSE(t.vide(s)) << s;
        }
    }
}

TEST(Plateau, StackingAfterConstructionIsTheSevenGroups) {
    Plateau p;
    std::vector<std::string> attendu;
    // The expected stack from bottom to top is the blue, green and red families, then the
    // background, Fin, the questions, the score labels, the first names and the second names.
    for (const char* suffixe : {"_B", "_V", "_R"}) {
        const auto famille = familleDescendante(suffixe);
        attendu.insert(attendu.end(), famille.begin(), famille.end());
    }
    attendu.push_back("Fond");
    attendu.push_back("Fin");
    for (int i = 1; i <= 37; ++i) attendu.push_back("Label" + std::to_string(i));
    for (const char* n : {"LabelNbBonneReponse", "BonneReponse", "AfficheSeparateur", "TotalReponse"})
        attendu.push_back(n);
    for (const Riviere& r : catalogue()) attendu.push_back(std::string(r.etiquettes[0].controle));
    for (const char* n : {"Garonne2", "Loire2", "Rhone2", "Seine2"}) attendu.push_back(n);
    EXPECT_EQ(p.scene().stackingNames(), attendu);
}

TEST(Plateau, StartsIdle) {
    Plateau p;
    const Scene& s = p.scene();
    const TableControles& t = p.table();
    // All 111 overlays start hidden, while the background shows through its slot 76.
    for (LayerId id = 1; id <= 111; ++id) EXPECT_FALSE(s.layer(id).visible) << s.layer(id).name;
    EXPECT_TRUE(s.layer(t[76]).visible);
    // Slots 116 to 156 cover every name label, first and second, and each starts shown,
    // transparent and white.
    for (int slot = 116; slot <= 156; ++slot) {
        const Layer& l = s.layer(t[slot]);
        EXPECT_TRUE(l.visible && l.transparent && l.color == clWhite) << l.name;
    }
    // Fin and the 37 questions (slots 157 to 194) start hidden. The score labels start shown but
    // with empty captions.
    for (int slot = 157; slot <= 194; ++slot) EXPECT_FALSE(s.layer(t[slot]).visible);
    for (int slot = 195; slot <= 198; ++slot) {
        EXPECT_TRUE(s.layer(t[slot]).visible);
        EXPECT_EQ(s.layer(t[slot]).caption, "");
    }
    EXPECT_FALSE(s.windowed(p.Panel2()).visible);
    EXPECT_TRUE(s.windowed(p.Commencer()).visible);
    EXPECT_EQ(p.legendeCommencer(), "Commencer");
    // At the start no game is launched or running, all 37 rivers are left, and the current river
    // is 1.
    const EtatJeu& e = p.quiz().etat();
    EXPECT_EQ(e.PartieLancee, 0);
    EXPECT_FALSE(e.JeuEnCours);
    EXPECT_EQ(e.NbRestantes, 37);
    EXPECT_EQ(e.RiviereCourante, 1);
}

TEST(Plateau, LabelsCarryTheirTextsAndFonts) {
    Plateau p;
    const Scene& s = p.scene();
    struct Cas {
        const char* nom;
        const char* legende;
        Rect rect;
        int hauteur;
        bool gras;
    };
    // Question labels share their left edge and height, but their widths follow their captions,
    // and Label14 lies one pixel higher than the other two.
    const Cas cas[] = {
        {"GaveDePau", "Gave de Pau", {144, 496, 63, 13}, -11, false},
        {"Seine2", "Seine", {240, 102, 33, 13}, -11, true},
        {"Label14", "Où est le Gave De Pau ?", {24, 55, 175, 20}, -16, false},
        {"Label2", "Où est l'Aisne ?", {24, 56, 110, 20}, -16, false},
        {"Fin", "Le jeu est terminé", {24, 56, 126, 20}, -16, false},
    };
    for (const Cas& c : cas) {
        const Layer& l = s.layer(p.controle(c.nom));
        EXPECT_EQ(l.caption, c.legende) << c.nom;
        EXPECT_EQ(l.rect, c.rect) << c.nom;
        EXPECT_EQ(l.font.height, c.hauteur) << c.nom;
        EXPECT_EQ(l.font.bold, c.gras) << c.nom;
    }
    // Label7 is checked for a yellow background, and the total's font is checked for red.
    EXPECT_EQ(s.layer(p.controle("Label7")).color, clYellow);
    EXPECT_EQ(s.layer(p.controle("TotalReponse")).font.color, clRed);
}

}  // namespace
}  // namespace hydrelle
