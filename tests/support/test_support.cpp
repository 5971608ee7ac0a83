// The shared test support itself: the oracles' lines read back as written and garbled ones
// refused, the nearest-line grid on a map small enough to reckon by hand, and every field the
// common picture check looks at.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "ligne_oracle.h"
#include "proximite_rivieres.h"
#include "structure_gif.h"

namespace hydrelle::tests {
namespace {

// Fields appear after "quoi" in the order they were added, a Rect is written as left, top, width,
// height, and an empty list is written as [].
TEST(LigneOracle, WritesOneJsonObjectNamedByQuoi) {
    const Rect r{1, -2, 30, 40};
    EXPECT_EQ(LigneOracle("point").champ("x", 3).champ("y", -4).texte(), R"({"quoi":"point","x":3,"y":-4})");
    EXPECT_EQ(LigneOracle("lac").rect("rect", r).texte(),
              R"({"quoi":"lac","rect":{"left":1,"top":-2,"width":30,"height":40}})");
    EXPECT_EQ(LigneOracle("r").rects("noms", std::vector<Rect>{r, r}).entiers("rgba", {0, 255}).champ("vu", false).texte(),
              R"({"quoi":"r","noms":[{"left":1,"top":-2,"width":30,"height":40},)"
              R"({"left":1,"top":-2,"width":30,"height":40}],"rgba":[0,255],"vu":false})");
    EXPECT_EQ(LigneOracle("r").rects("noms", std::vector<Rect>{}).texte(), R"({"quoi":"r","noms":[]})");
}

TEST(LigneOracle, ReadsBackWhatItWrote) {
    struct Cas {
        std::string nom;
        std::string texte;
    };
    // Each text is used both as the line's name and as a field, covering quotes, backslashes,
    // control bytes, accented letters and the empty string.
    for (const Cas& c : {Cas{"plain", "Seine"}, Cas{"accented", "Où est la Sèvre Niortaise ?"},
                         Cas{"quotes_and_backslashes", R"(a "b" \c\)"}, Cas{"controls", "tab\tline\nend\x01"},
                         Cas{"empty", ""}}) {
        SCOPED_TRACE(c.nom);
        const ValeurOracle v = lireLigneOracle(LigneOracle(c.texte).champ("texte", c.texte).texte());
        EXPECT_EQ(v["quoi"].texte(), c.texte);
        EXPECT_EQ(v["texte"].texte(), c.texte);
    }
    // Exact equality holds only if the writer prints enough digits for the reader to get the same
    // double back, including 1/3 and the largest double.
    for (const double d : {0.0, 0.62, 7.5, -1.25, 1e-7, 1.0 / 3, 12345678.9, std::numeric_limits<double>::max()}) {
        SCOPED_TRACE(d);
        EXPECT_EQ(lireLigneOracle(LigneOracle("n").champ("d", d).texte())["d"].nombre(), d);
    }
    // Covers each writer overload in one line: the smallest int, a size_t above INT_MAX, a bool, a
    // Rect and a list of ints.
    const ValeurOracle v = lireLigneOracle(LigneOracle("tout")
                                               .champ("petit", std::numeric_limits<int>::min())
                                               .champ("grand", std::size_t{4000000000})
                                               .champ("oui", true)
                                               .rect("rect", Rect{5, 6, 7, 8})
                                               .entiers("rgba", {1, 2, 3, 255})
                                               .texte());
    EXPECT_EQ(v["petit"].entier(), std::numeric_limits<int>::min());
    EXPECT_EQ(v["grand"].nombre(), 4e9);
    // 4000000000 reads back as a number but not as an int, since it does not fit.
    EXPECT_THROW(v["grand"].entier(), std::invalid_argument) << "beyond an int";
    EXPECT_TRUE(v["oui"].booleen());
    const auto r = v["rect"].rect();
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.width, r.height}), (std::vector<int>{5, 6, 7, 8}));
    std::vector<int> rgba;
    for (const ValeurOracle& e : v["rgba"].elements()) rgba.push_back(e.entier());
    EXPECT_EQ(rgba, (std::vector<int>{1, 2, 3, 255}));
    // A missing key, a value of the wrong kind and a non-integral number are each refused with
    // invalid_argument.
    EXPECT_THROW(v["absent"], std::invalid_argument);
    EXPECT_THROW(v["oui"].entier(), std::invalid_argument);
    EXPECT_THROW(lireLigneOracle(R"({"quoi":"n","x":1.5})")["x"].entier(), std::invalid_argument);
}

// What JSON.parse and jq would refuse, and lines that are JSON but no oracle line.
TEST(LigneOracle, RefusesWhatIsNotAnOracleLine) {
    // These lines are, in turn: empty, not JSON, without "quoi", with a non-string "quoi", with
    // trailing text, with a trailing comma, with a leading zero, with bare or half-written
    // numbers, with a bad escape, with an open string, with a raw tab inside a string, with a
    // misspelt literal and with a missing comma.
    for (const char* ligne : {"", "riviere 1 2 3", "{}", "[1]", R"({"quoi":1})", R"({"x":1})", R"({"quoi":"a"} x)",
                              R"({"quoi":"a",})", R"({"quoi":"a","x":01})", R"({"quoi":"a","x":1.})",
                              R"({"quoi":"a","x":.5})", R"({"quoi":"a","x":+1})", R"({"quoi":"a","x":1e})",
                              R"({"quoi":"a","x":"\q"})", R"({"quoi":"a","x":"open)", "{\"quoi\":\"a\tb\"}",
                              R"({"quoi":"a","x":tru})", R"({"quoi":"a" "x":1})"}) {
        SCOPED_TRACE(ligne);
        EXPECT_THROW(lireLigneOracle(ligne), std::invalid_argument);
    }
    // Whitespace around every token, nested arrays, a signed exponent and null are all accepted.
    EXPECT_NO_THROW(lireLigneOracle(R"( { "quoi" : "a" , "x" : [ 1 , -0.5e+2 ] , "y" : null } )"));
    // JSON has no form for NaN or infinity, so the writer throws domain_error rather than write
    // them.
    for (const double d : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(LigneOracle("n").champ("d", d), std::domain_error);
    }
}

// Two rivers on a map of 9 x 3: river 1 at (1,1) and (2,1), river 2 at (6,1), reaching 3 pixels.
TEST(ProximiteRivieres, NearestLineAndNearestOtherWhateverTheOrder) {
    struct Attendu {
        Point p;
        int distance, riviere, autre;  // riviere 0: either, the two as near
    };
    constexpr int Loin = ProximiteRivieres::Loin;
    // Worked examples: at (3,1), river 1's (2,1) gives 1 and river 2's (6,1) gives 3² = 9; at
    // (4,1) both rivers give 4; at (8,0), river 2 gives 2² + 1² = 5 and river 1 is 6 columns away,
    // beyond the reach of 3.
    const Attendu attendus[] = {
        {{1, 1}, 0, 1, Loin},  // its river's other point is no other river; river 2 is out of reach
        {{3, 1}, 1, 1, 9},
        {{4, 1}, 4, 0, 4},
        {{5, 1}, 1, 2, 9},
        {{8, 0}, 5, 2, Loin},
        {{0, 2}, 2, 1, Loin},
    };
    const std::vector<std::pair<Point, int>> lignes{{{1, 1}, 1}, {{2, 1}, 1}, {{6, 1}, 2}};
    // Both insertion orders must give the same grids; only the river named on a tie may differ,
    // which is why (4,1) accepts either one.
    for (const bool aLEnvers : {false, true}) {
        SCOPED_TRACE(aLEnvers ? "river 2 first" : "river 1 first");
        ProximiteRivieres prox(9, 3, 3);
        if (aLEnvers)
            for (auto l = lignes.rbegin(); l != lignes.rend(); ++l) prox.ajouter(l->first, l->second);
        else
            for (const auto& [p, r] : lignes) prox.ajouter(p, r);
        for (const Attendu& a : attendus) {
            SCOPED_TRACE(std::to_string(a.p.x) + "," + std::to_string(a.p.y));
            EXPECT_EQ(prox.distance(a.p), a.distance);
            if (a.riviere == 0)
                EXPECT_TRUE(prox.riviere(a.p) == 1 || prox.riviere(a.p) == 2) << prox.riviere(a.p);
            else
                EXPECT_EQ(prox.riviere(a.p), a.riviere);
            EXPECT_EQ(prox.autre(a.p), a.autre);
        }
    }
    // With a reach of 2 from (0,0), cell (3,3) is 3 away on both axes and stays at Loin, while
    // (2,2) is inside the square at 4 + 4 = 8.
    ProximiteRivieres vide(4, 4, 2);
    vide.ajouter({0, 0}, 1);
    EXPECT_EQ(vide.riviere({3, 3}), 0) << "beyond reach on either axis";
    EXPECT_EQ(vide.distance({3, 3}), Loin);
    EXPECT_EQ(vide.distance({2, 2}), 8) << "the reach is a square";
}

// A picture as the project writes them, then each field the common check holds made wrong.
TEST(StructureGif, TheCommonCheckNamesEveryFieldThatDeparts) {
    // Every field left at its default (unsorted, background 0, ratio 0, no bytes after the
    // trailer) already meets the check, so only these need setting.
    StructureGif bonne;
    bonne.signature = "GIF89a";
    bonne.width = 20;
    bonne.height = 10;
    bonne.globalTable = true;
    bonne.images = {ImageGif{0, 0, 20, 10, false, false, 2}};
    bonne.trailer = true;
    EXPECT_EQ(ecartsImageUnique(bonne), std::vector<std::string>{});

    struct Cas {
        std::string nom;
        std::function<void(StructureGif&)> changer;
        std::string ecart;
    };
    // Each case breaks exactly one field, so exactly one message is expected; "lower" changes the
    // screen and leaves the image alone.
    const Cas cas[] = {
        {"signature", [](StructureGif& s) { s.signature = "GIF87a"; }, "signature GIF87a"},
        {"no_global_table", [](StructureGif& s) { s.globalTable = false; }, "no global table"},
        {"sorted", [](StructureGif& s) { s.sortFlag = true; }, "sorted table"},
        {"background", [](StructureGif& s) { s.backgroundIndex = 3; }, "background entry 3"},
        {"pixel_ratio", [](StructureGif& s) { s.pixelRatioByte = 49; }, "pixel ratio byte 49"},
        {"no_image", [](StructureGif& s) { s.images.clear(); }, "0 images"},
        {"two_images", [](StructureGif& s) { s.images.push_back(s.images[0]); }, "2 images"},
        {"moved", [](StructureGif& s) { s.images[0].top = 1; }, "image at 0,1"},
        {"narrower", [](StructureGif& s) { s.images[0].width = 19; }, "image 19x10 on a screen 20x10"},
        {"lower", [](StructureGif& s) { s.height = 11; }, "image 20x10 on a screen 20x11"},
        {"local_table", [](StructureGif& s) { s.images[0].localTable = true; }, "local table"},
        {"interlaced", [](StructureGif& s) { s.images[0].interlaced = true; }, "interlaced"},
        {"no_trailer", [](StructureGif& s) { s.trailer = false; }, "no trailer"},
        {"after_trailer", [](StructureGif& s) { s.bytesAfterTrailer = 2; }, "2 bytes after the trailer"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A fresh copy for each case, so no change carries over to the next one.
        StructureGif s = bonne;
        c.changer(s);
        EXPECT_EQ(ecartsImageUnique(s), std::vector<std::string>{c.ecart});
    }
}

}  // namespace
}  // namespace hydrelle::tests
