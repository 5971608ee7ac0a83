// Every value of the catalogue as the window shows it, checked against a table written out by
// hand from the game's definition: overlay rectangles, name labels (caption, place, size, bold)
// and questions (caption, width). Nothing here is read from the catalogue's own fields, so a
// value changed there (a rectangle, an accent, a flag) fails below.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/plateau.h"

namespace hydrelle {
namespace {

// One name label the map should show: the layer name it is looked up by, the caption it displays,
// its rectangle and whether its font is bold.
struct Nom {
    // The layer name passed to Plateau::controle. It can differ from the caption, e.g. "Ariege" is
    // looked up while "Ariège" is displayed, so the two are checked separately.
    const char* controle;
    const char* legende;
    Rect rect;
    bool gras;
};

// One river of the definition. Each row gives its index, the stem of its overlay layer names, a
// rectangle for each of the red, blue and green overlays, its name labels, and its question
// label's name, caption and width.
struct Ligne {
    int index;
    const char* radical;
    // The three rectangles are usually equal but not always (Baise, Eure and Isere differ in one
    // colour), so each overlay is compared with its own rectangle.
    Rect rouge, bleue, verte;
    // Four rivers carry two labels (Garonne, Loire, Rhone, Seine), numbered 1 and 2 with the same
    // caption, which gives 41 labels for the 37 rows.
    std::vector<Nom> noms;
    const char* question;
    const char* legendeQuestion;
    // Only the width comes from the table. The question's left, top and height are fixed in the
    // question test below.
    int largeurQuestion;
};

// Built once, on the first call, as a function-local static. Rows are written in index order 1 to
// 37.
const std::vector<Ligne>& definition() {
    static const std::vector<Ligne> lignes{
        {1, "Adour", {141, 470, 89, 57}, {141, 470, 89, 57}, {141, 470, 89, 57}, {{"Adour", "Adour", {176, 456, 34, 13}, true}}, "Label1", "Où est l'Adour ?", 113},
        {2, "Aisne", {321, 99, 105, 46}, {321, 99, 105, 46}, {321, 99, 105, 46}, {{"Aisne", "Aisne", {368, 108, 26, 13}, false}}, "Label2", "Où est l'Aisne ?", 110},
        {3, "Allier", {332, 267, 57, 153}, {332, 267, 57, 153}, {332, 267, 57, 153}, {{"Allier", "Allier", {333, 320, 22, 13}, false}}, "Label3", "Où est l'Allier ?", 104},
        {4, "Ariege", {274, 490, 17, 49}, {274, 490, 17, 49}, {274, 490, 17, 49}, {{"Ariege", "Ariège", {272, 512, 30, 13}, false}}, "Label4", "Où est l'Ariège ?", 116},
        {5, "Aude", {303, 499, 57, 57}, {303, 499, 57, 57}, {303, 499, 57, 57}, {{"Aude", "Aude", {314, 512, 25, 13}, false}}, "Label5", "Où est l'Aude ?", 108},
        {6, "Baise", {222, 441, 17, 88}, {222, 441, 17, 89}, {222, 441, 17, 89}, {{"Baise", "Baïse", {232, 480, 28, 13}, false}}, "Label6", "Où est la Baïse ?", 120},
        {7, "Cher", {224, 248, 105, 97}, {224, 248, 105, 97}, {224, 248, 105, 97}, {{"Cher", "Cher", {288, 242, 22, 13}, false}}, "Label7", "Où est le Cher ?", 114},
        {8, "Creuse", {238, 268, 73, 89}, {238, 268, 73, 89}, {238, 268, 73, 89}, {{"Creuse", "Creuse", {253, 312, 33, 13}, false}}, "Label8", "Où est la Creuse ?", 131},
        {9, "Dordogne", {188, 357, 145, 57}, {188, 357, 145, 57}, {188, 357, 145, 57}, {{"Dordogne", "Dordogne", {230, 392, 56, 13}, true}}, "Label9", "Où est la Dordogne ?", 151},
        {10, "Doubs", {416, 213, 89, 60}, {416, 213, 89, 60}, {416, 213, 89, 60}, {{"Doubs", "Doubs", {447, 246, 31, 13}, false}}, "Label10", "Où est le Doubs ?", 127},
        {11, "Durance", {420, 375, 89, 89}, {420, 375, 89, 89}, {420, 375, 89, 89}, {{"Durance", "Durance", {480, 432, 41, 13}, false}}, "Label11", "Où est la Durance ?", 141},
        {12, "Eure", {236, 128, 49, 65}, {236, 128, 49, 65}, {236, 128, 41, 65}, {{"Eure", "Eure", {246, 161, 22, 13}, false}}, "Label12", "Où est l'Eure ?", 104},
        {13, "Garonne", {186, 399, 97, 146}, {186, 399, 97, 146}, {186, 399, 97, 146}, {{"Garonne1", "Garonne", {224, 552, 49, 13}, true}, {"Garonne2", "Garonne", {164, 421, 49, 13}, true}}, "Label13", "Où est la Garonne ?", 143},
        {14, "GaveDePau", {153, 483, 65, 41}, {153, 483, 65, 41}, {153, 483, 65, 41}, {{"GaveDePau", "Gave de Pau", {144, 496, 63, 13}, false}}, "Label14", "Où est le Gave De Pau ?", 175},
        {15, "Indre", {220, 254, 89, 57}, {220, 254, 89, 57}, {220, 254, 89, 57}, {{"Indre", "Indre", {272, 267, 24, 13}, false}}, "Label15", "Où est l'Indre ?", 107},
        {16, "Isere", {420, 332, 97, 57}, {420, 332, 89, 57}, {420, 332, 97, 57}, {{"Isere", "Isère", {450, 370, 23, 13}, false}}, "Label16", "Où est l'Isère ?", 106},
        {17, "Isle", {199, 364, 65, 41}, {199, 364, 65, 41}, {199, 364, 65, 41}, {{"Isle", "Isle", {230, 369, 16, 13}, false}}, "Label17", "Où est l'Isle ?", 95},
        {18, "Loir", {190, 188, 83, 53}, {190, 188, 83, 53}, {190, 188, 83, 53}, {{"Loir", "Loir", {237, 206, 17, 13}, false}}, "Label18", "Où est le Loir ?", 106},
        {19, "Loire", {143, 210, 258, 199}, {143, 210, 258, 199}, {143, 210, 258, 199}, {{"Loire1", "Loire", {152, 256, 29, 13}, true}, {"Loire2", "Loire", {364, 347, 29, 13}, true}}, "Label19", "Où est la Loire ?", 115},
        {20, "Lot", {227, 415, 166, 34}, {227, 415, 166, 34}, {227, 415, 166, 34}, {{"Lot", "Lot", {310, 420, 15, 13}, false}}, "Label20", "Où est le Lot ?", 103},
        {21, "Maine", {186, 239, 7, 26}, {186, 239, 7, 26}, {186, 239, 7, 26}, {{"Maine", "Maine", {192, 236, 29, 13}, false}}, "Label21", "Où est la Maine ?", 123},
        {22, "Marne", {307, 133, 134, 76}, {307, 133, 134, 76}, {307, 133, 134, 76}, {{"Marne", "Marne", {352, 138, 30, 13}, false}}, "Label22", "Où est la Marne ?", 125},
        {23, "Mayenne", {177, 178, 32, 71}, {177, 178, 32, 71}, {177, 178, 32, 71}, {{"Mayenne", "Mayenne", {158, 165, 44, 13}, false}}, "Label23", "Où est la Mayenne ?", 145},
        {24, "Meurthe", {454, 140, 51, 45}, {454, 140, 51, 45}, {454, 140, 51, 45}, {{"Meurthe", "Meurthe", {474, 139, 39, 13}, false}}, "Label24", "Où est la Meurthe ?", 139},
        {25, "Meuse", {393, 0, 56, 193}, {393, 0, 56, 193}, {393, 0, 56, 193}, {{"Meuse", "Meuse", {376, 24, 32, 13}, false}}, "Label25", "Où est la Meuse ?", 128},
        {26, "Moselle", {448, 26, 65, 167}, {448, 26, 65, 167}, {448, 26, 65, 167}, {{"Moselle", "Moselle", {440, 61, 36, 13}, false}}, "Label26", "Où est la Moselle ?", 134},
        {27, "Oise", {290, 74, 87, 79}, {290, 74, 87, 79}, {290, 74, 87, 79}, {{"Oise", "Oise", {293, 113, 21, 13}, false}}, "Label27", "Où est l'Oise ?", 102},
        {28, "Rhin", {474, 1, 71, 208}, {474, 1, 71, 208}, {474, 1, 71, 208}, {{"Rhin", "Rhin", {528, 176, 22, 13}, false}}, "Label28", "Où est le Rhin ?", 113},
        {29, "Rhone", {394, 267, 151, 222}, {394, 267, 151, 222}, {394, 267, 151, 222}, {{"Rhone1", "Rhône", {504, 264, 38, 13}, true}, {"Rhone2", "Rhône", {382, 456, 38, 13}, true}}, "Label29", "Où est le Rhône ?", 128},
        {30, "Saone", {408, 182, 57, 163}, {408, 182, 57, 163}, {408, 182, 57, 163}, {{"Saone", "Saône", {422, 288, 31, 13}, false}}, "Label30", "Où est la Saône ?", 127},
        {31, "Sarthe", {187, 168, 46, 73}, {187, 168, 46, 73}, {187, 168, 46, 73}, {{"Sarthe", "Sarthe", {211, 183, 31, 13}, false}}, "Label31", "Où est la Sarthe ?", 128},
        {32, "Seine", {220, 109, 197, 124}, {220, 109, 197, 124}, {220, 109, 197, 124}, {{"Seine1", "Seine", {358, 192, 33, 13}, true}, {"Seine2", "Seine", {240, 102, 33, 13}, true}}, "Label32", "Où est la Seine ?", 121},
        {33, "Somme", {271, 65, 74, 32}, {271, 65, 74, 32}, {271, 65, 74, 32}, {{"Somme", "Somme", {296, 64, 35, 13}, false}}, "Label33", "Où est la Somme ?", 135},
        {34, "Tarn", {259, 424, 126, 49}, {259, 424, 126, 49}, {259, 424, 126, 49}, {{"Tarn", "Tarn", {275, 448, 22, 13}, false}}, "Label34", "Où est le Tarn ?", 112},
        {35, "Vienne", {212, 256, 101, 105}, {212, 256, 101, 105}, {212, 256, 101, 105}, {{"Vienne", "Vienne", {203, 333, 33, 13}, false}}, "Label35", "Où est la Vienne ?", 130},
        {36, "Vilaine", {111, 197, 66, 44}, {111, 197, 66, 44}, {111, 197, 66, 44}, {{"Vilaine", "Vilaine", {102, 205, 31, 13}, false}}, "Label36", "Où est la Vilaine ?", 127},
        {37, "Yonne", {330, 177, 55, 88}, {330, 177, 55, 88}, {330, 177, 55, 88}, {{"Yonne", "Yonne", {364, 229, 31, 13}, false}}, "Label37", "Où est l'Yonne ?", 117},
    };
    // Returned by const reference, so every test reads the same table without rebuilding it.
    return lignes;
}

// Each test gets a freshly constructed Plateau, so no state carries over from one test to the
// next.
class CatalogueAffiche : public testing::Test {
protected:
    Plateau plateau;  // no text measure: every label keeps the size the definition gives it
    // Looks a layer up by name in two steps: the name gives a control id, and the scene gives that
    // id's layer.
    const Layer& couche(const std::string& nom) const { return plateau.scene().layer(plateau.controle(nom)); }
};

TEST_F(CatalogueAffiche, OverlaysLieWhereTheDefinitionPutsThem) {
    // This is fatal on purpose: a row lost or added would leave the later per-river checks quietly
    // incomplete.
    ASSERT_EQ(definition().size(), 37u);
    for (const Ligne& l : definition()) {
        // Overlay names are the stem plus a colour suffix, e.g. "Adour" gives "Adour_R", "Adour_B"
        // and "Adour_V".
        const std::string r = l.radical;
        // Streaming the stem tags each failure with its river, so a mismatch in a 37-row loop is
        // easy to find.
        EXPECT_EQ(couche(r + "_R").rect, l.rouge) << r;
        EXPECT_EQ(couche(r + "_B").rect, l.bleue) << r;
        // The control table is indexed by river index plus a slot offset, so the Aisne's blue
        // overlay sits at 2 + slot::Bleue.
        EXPECT_EQ(couche(r + "_V").rect, l.verte) << r;
        // The index the table reaches a river by is the one of the definition.
        EXPECT_EQ(plateau.scene().layer(plateau.table()[l.index + slot::Bleue]).name, r + "_B");
    }
}

// Each label is checked field by field, and its name is gathered into attendus so that any extra
// label in the scene is caught after the loop.
TEST_F(CatalogueAffiche, NameLabelsCarryTheirCaptionPlaceAndWeight) {
    std::set<std::string> attendus;
    for (const Ligne& l : definition()) {
        for (const Nom& n : l.noms) {
            // Names go into a set. Garonne1 and Garonne2 are distinct names, so both count.
            attendus.insert(n.controle);
            const Layer& c = couche(n.controle);
            EXPECT_EQ(c.caption, n.legende) << n.controle;
            EXPECT_EQ(c.rect, n.rect) << n.controle;
            EXPECT_EQ(c.font.bold, n.gras) << n.controle;
            // Height, text colour and background are the same for every label, so they are fixed
            // here rather than stored in each row.
            EXPECT_EQ(c.font.height, -11) << n.controle;
            EXPECT_EQ(c.font.color, clWindowText) << n.controle;
            EXPECT_EQ(c.color, clWhite) << n.controle;
        }
        // The table's name slot reaches only the first label of a river, e.g. "Loire1" for the
        // Loire, never "Loire2".
        EXPECT_EQ(plateau.scene().layer(plateau.table()[l.index + slot::Nom]).name, l.noms.front().controle);
    }
    // No other name label: the 41 labels between the overlays and the end label.
    std::set<std::string> trouves;
    // Scans the layer ids strictly between the last overlay and the end label. This relies on the
    // scene keeping the name labels in that contiguous range.
    for (LayerId id = plateau.controle("Yonne_V") + 1; id < plateau.controle("Fin"); ++id)
        trouves.insert(plateau.scene().layer(id).name);
    // Set equality fails both when an expected label is missing from the range and when an
    // unexpected layer sits in it.
    EXPECT_EQ(trouves, attendus);
}

// Checks each question label's caption, rectangle, font and background, then checks that the
// table's question slot leads back to that label.
TEST_F(CatalogueAffiche, QuestionsCarryTheirCaptionAndWidth) {
    for (const Ligne& l : definition()) {
        const Layer& q = couche(l.question);
        EXPECT_EQ(q.caption, l.legendeQuestion) << l.question;
        // Left 24 and height 20 are shared by every question. Top is 56 for indexes 1 and 2 and 55
        // from 3 on. For example, Label1 expects {24, 56, 113, 20} and Label3 expects {24, 55,
        // 104, 20}.
        EXPECT_EQ(q.rect, (Rect{24, l.index <= 2 ? 56 : 55, l.largeurQuestion, 20})) << l.question;
        EXPECT_FALSE(q.font.bold) << l.question;
        // Questions use height -16, larger than the -11 of the name labels, and never bold.
        EXPECT_EQ(q.font.height, -16) << l.question;
        EXPECT_EQ(q.font.color, clWindowText) << l.question;
        // Questions sit on yellow, where the name labels sit on white.
        EXPECT_EQ(q.color, clYellow) << l.question;
        // Like the overlay and name slots, the question slot is the river index plus an offset,
        // here slot::Question.
        EXPECT_EQ(plateau.scene().layer(plateau.table()[l.index + slot::Question]).name, l.question);
    }
}

}  // namespace
}  // namespace hydrelle
