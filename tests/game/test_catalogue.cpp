// The catalogue's own rules: index order, the four rivers with two labels, question texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/catalogue.h"

namespace hydrelle {
namespace {

// The index must be the position plus one, and the stems must strictly increase, which also rules
// out duplicates. riviere(index) must return the very same entry, checked by its address.
TEST(Catalogue, IndicesFollowTheAsciiOrderOfTheStems) {
    const auto& c = catalogue();
    for (std::size_t k = 0; k < c.size(); ++k) {
        EXPECT_EQ(c[k].index, static_cast<int>(k) + 1);
        if (k > 0) {
            EXPECT_LT(c[k - 1].radical, c[k].radical);
        }
        EXPECT_EQ(&riviere(c[k].index), &c[k]);
    }
}

// A two-label river names its controls stem+"1" and stem+"2", and every other river names its
// control after the stem alone. Every label is 13 pixels high. Because the set keeps distinct
// names, a repeated control name would pull the count below 41.
TEST(Catalogue, OnlyTheFourLongRiversHaveTwoNameLabels) {
    std::set<int> deux;
    std::set<std::string_view> controles;
    for (const Riviere& r : catalogue()) {
        if (r.nbEtiquettes == 2) {
            deux.insert(r.index);
            EXPECT_EQ(r.etiquettes[0].controle, std::string(r.radical) + "1");
            EXPECT_EQ(r.etiquettes[1].controle, std::string(r.radical) + "2");
        } else {
            EXPECT_EQ(r.etiquettes[0].controle, r.radical);
        }
        for (int k = 0; k < r.nbEtiquettes; ++k) {
            EXPECT_EQ(r.etiquettes[static_cast<std::size_t>(k)].rect.height, 13);
            controles.insert(r.etiquettes[static_cast<std::size_t>(k)].controle);
        }
    }
    EXPECT_EQ(deux, (std::set<int>{13, 19, 29, 32}));
    EXPECT_EQ(controles.size(), 41u);
}

// The red, blue and green overlays of every river share one top-left corner. Only the three listed
// differ in size; for example, Baise's red overlay is 88 high where its blue and green are 89.
TEST(Catalogue, OverlaysShareTheirCornerAndDifferOnlyForThreeRivers) {
    struct Cas {
        std::string_view radical;
        Rect rouge, bleue, verte;
    };
    const Cas differents[] = {
        {"Baise", {222, 441, 17, 88}, {222, 441, 17, 89}, {222, 441, 17, 89}},
        {"Eure", {236, 128, 49, 65}, {236, 128, 49, 65}, {236, 128, 41, 65}},
        {"Isere", {420, 332, 97, 57}, {420, 332, 89, 57}, {420, 332, 97, 57}},
    };
    for (const Riviere& r : catalogue()) {
        EXPECT_EQ(r.rouge.left, r.bleue.left);
        EXPECT_EQ(r.rouge.top, r.verte.top);
        EXPECT_EQ(r.verte.left, r.bleue.left);
        EXPECT_EQ(r.bleue.top, r.rouge.top);
        bool attendu = false;
        for (const Cas& c : differents)
            if (c.radical == r.radical) {
                attendu = true;
                EXPECT_EQ(r.rouge, c.rouge) << r.radical;
                EXPECT_EQ(r.bleue, c.bleue) << r.radical;
                EXPECT_EQ(r.verte, c.verte) << r.radical;
            }
        if (!attendu) {
            EXPECT_EQ(r.rouge, r.bleue) << r.radical;
            EXPECT_EQ(r.rouge, r.verte) << r.radical;
        }
    }
}

// The river's name with its article, as French says it.
std::string avecArticle(const Riviere& r) {
    // These are the stems whose name takes the elided article "l'".
    const std::set<std::string_view> elision{"Adour", "Aisne", "Allier", "Ariege", "Aude", "Eure",
                                             "Indre", "Isere", "Isle", "Oise", "Yonne"};
    const std::set<std::string_view> masculin{"Cher", "Doubs", "GaveDePau", "Loir", "Lot", "Rhin", "Rhone", "Tarn"};
    // A stem found in neither set gets "la ". For example, "Rhin" gets "le " and "Eure" gets "l'".
    const std::string article = elision.count(r.radical) ? "l'" : masculin.count(r.radical) ? "le " : "la ";
    // The question capitalises "De" where the map label reads "Gave de Pau".
    return article + (r.radical == "GaveDePau" ? "Gave De Pau" : std::string(r.nom));
}

TEST(Catalogue, QuestionsNameTheRiverWithItsArticle) {
    // Ariège is checked on its own because its nom carries the accent and its radical does not, so
    // the question must be built from nom.
    for (const Riviere& r : catalogue()) EXPECT_EQ(r.question, "Où est " + avecArticle(r) + " ?") << r.radical;
    EXPECT_EQ(riviere(4).question, "Où est l'Ariège ?");
    EXPECT_EQ(riviere(14).nom, "Gave de Pau");
}

// What the live region says of the river asked when the answer was wrong.
TEST(Catalogue, TheNameWithItsArticleIsTheOneTheQuestionSays) {
    // nomAvecArticle must match the local rule for every river. For example, river 29 is masculine
    // and gives "le Rhône", and river 37 elides to give "l'Yonne".
    for (const Riviere& r : catalogue()) EXPECT_EQ(nomAvecArticle(r), avecArticle(r)) << r.radical;
    EXPECT_EQ(nomAvecArticle(riviere(29)), "le Rhône");
    EXPECT_EQ(nomAvecArticle(riviere(37)), "l'Yonne");
}

}  // namespace
}  // namespace hydrelle
