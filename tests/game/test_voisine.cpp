// The arrows on a made-up map where each river's line is a pixel or three, placed so that each
// press shows one part of the choice: the weight of the offset across the direction, the
// half-plane strictly beyond the lit river, the rivers that cannot be lit, and the keys left
// alone while a hand holds the pointer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/fenetre_jeu.h"
#include "game/voisine.h"
#include "map/carte.h"

namespace hydrelle {
namespace {

constexpr int Cher = 7, Indre = 15, Loire = 19, Lot = 20, Vienne = 35;

// Each river's line: the pixels listed, on the background's river line and under its blue
// stroke; every other picture is missing, so no other river can be lit.
using Traces = std::map<int, std::vector<Point>>;

std::shared_ptr<const Picture> image(const Rect& r, Couleur couleur, const std::vector<Point>& pixels) {
    auto p = std::make_shared<Picture>();
    p->width = r.width;
    p->height = r.height;
    p->palette.assign(256, clWhite);
    p->palette[1] = couleur;
    p->pixels.assign(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height), 0);
    for (Point q : pixels)
        p->pixels[static_cast<std::size_t>(q.y - r.top) * static_cast<std::size_t>(r.width) +
                  static_cast<std::size_t>(q.x - r.left)] = 1;
    return p;
}

std::unique_ptr<FenetreJeu> fenetre(const Traces& traces) {
    return std::make_unique<FenetreJeu>(OptionsFenetre{
        .images = [traces](std::string_view nom) -> std::shared_ptr<const Picture> {
            const EtatJeu etat;
            if (nom == "Fond") {
                std::vector<Point> tous;
                for (const auto& [i, pixels] : traces) tous.insert(tous.end(), pixels.begin(), pixels.end());
                return image(RectCarte, etat.CouleurRiviereFond, tous);
            }
            for (const auto& [i, pixels] : traces)
                if (nom == std::string(riviere(i).radical) + "_B")
                    return image(riviere(i).bleue, etat.CouleurRiviereBleue, pixels);
            return nullptr;
        },
        .horloge = [] { return std::time_t{1}; }});
}

int allumee(const FenetreJeu& f) {
    std::vector<int> l;
    for (int i = 1; i <= NbRivieresCatalogue; ++i)
        if (f.plateau().scene().shown(f.plateau().table()[i + slot::Bleue])) l.push_back(i);
    EXPECT_LE(l.size(), 1u) << "several rivers lit";
    return l.empty() ? 0 : l.back();
}

// Right of the map's centre, straight ahead at 60 pixels; below it, in its column at 50; between
// the two, nearer both ways but 20 pixels off either axis; left of it, in its row at 25; and far
// below the Cher, 2 pixels off its column.
const Traces Croix{{Loire, {{351, 302}}}, {Vienne, {{291, 352}}}, {Cher, {{311, 322}}}, {Indre, {{266, 302}}},
                   {Lot, {{309, 418}}}};

TEST(Voisine, EachArrowGoesToTheLeastDistanceAlongPlusThriceTheOffsetAcross) {
    struct Cas {
        const char* nom;
        int depuis;  // 0: nothing lit
        Touche touche;
        int attendue;  // 0: nothing lit after
    };
    const Cas cas[] = {
        // 60 straight ahead beats 20 ahead and 20 across, which a lighter weight would take.
        {"right_from_the_centre", 0, Touche::Droite, Loire},
        {"down_from_the_centre", 0, Touche::Bas, Vienne},
        {"left_from_the_centre", 0, Touche::Gauche, Indre},
        // The Loire and the Indre lie in the centre's row: not above it, and nothing else is.
        {"up_from_the_centre", 0, Touche::Haut, 0},
        {"left_from_the_loire", Loire, Touche::Gauche, Indre},
        {"down_from_the_loire", Loire, Touche::Bas, Cher},
        {"up_from_the_cher", Cher, Touche::Haut, Loire},
        // 30 ahead and 20 across beats 96 ahead and 2 across, which a heavier weight would take.
        {"down_from_the_cher", Cher, Touche::Bas, Vienne},
        {"up_from_the_vienne", Vienne, Touche::Haut, Cher},
        // Nothing that way: the light stays where it is.
        {"right_from_the_loire", Loire, Touche::Droite, Loire},
        {"down_from_the_lot", Lot, Touche::Bas, Lot},
    };
    const auto f = fenetre(Croix);
    for (const Cas& c : cas) {
        f->touche(Touche::Eteindre);
        if (c.depuis) f->pointerMove(Croix.at(c.depuis).front());
        ASSERT_EQ(allumee(*f), c.depuis) << c.nom;
        EXPECT_TRUE(f->touche(c.touche)) << c.nom;
        EXPECT_EQ(allumee(*f), c.attendue) << c.nom;
    }
}

// A river green or red is skipped for the next one that way; a river's pixel under a name is
// given up for the next nearest the middle of its line, and a river whose every pixel is under
// a name is skipped until the names go.
TEST(Voisine, OnlyRiversAPointerMoveLightsAreReached) {
    // The Loire's middle pixel lies under its second name, its two others above and below it;
    // the Lot's only pixel lies under its name. The names show until a game starts.
    const Traces traces{{Loire, {{370, 340}, {370, 352}, {370, 364}}}, {Lot, {{315, 425}}}, {Cher, {{311, 322}}}};
    const auto f = fenetre(traces);
    f->completer();
    Voisinage voisinage(f->plateau().scene(), f->plateau().table(), f->plateau().quiz().etat());
    EXPECT_EQ(voisinage.point(Loire), (Point{370, 340})) << "the first in reading order of the two as near";
    EXPECT_EQ(voisinage.point(Lot), std::nullopt);
    f->pointerMove(traces.at(Cher).front());
    f->touche(Touche::Droite);
    EXPECT_EQ(allumee(*f), Loire);
    f->touche(Touche::Bas);
    EXPECT_EQ(allumee(*f), Loire) << "the Lot, under its name, was reached";

    f->CommencerClick();
    EXPECT_EQ(voisinage.point(Loire), (Point{370, 352}));
    f->pointerMove(traces.at(Cher).front());
    f->touche(Touche::Droite);
    EXPECT_EQ(allumee(*f), Loire);
    f->touche(Touche::Bas);
    EXPECT_EQ(allumee(*f), Lot);

    // Answered: the Loire green, the Cher red; right from the centre only the Lot is left.
    Scene& scene = f->plateau().scene();
    scene.setVisible(f->plateau().table()[Loire + slot::Verte], true);
    scene.setVisible(f->plateau().table()[Cher + slot::Rouge], true);
    EXPECT_EQ(voisinage.point(Loire), std::nullopt);
    f->touche(Touche::Eteindre);
    f->touche(Touche::Droite);
    EXPECT_EQ(allumee(*f), Lot);
    f->touche(Touche::Haut);
    EXPECT_EQ(allumee(*f), Lot) << "an answered river was reached";
}

constexpr Point Terre{100, 550};  // bare land, on the map, away from the lines

// While a mouse button or a finger holds the pointer the keys do nothing and go back to the page.
TEST(Voisine, KeysWaitForTheHandToLetGo) {
    const auto f = fenetre(Croix);
    struct Cas {
        const char* nom;
        void (*prendre)(FenetreJeu&);
        void (*lacher)(FenetreJeu&);
    };
    const Cas cas[] = {
        {"mouse", [](FenetreJeu& g) { g.pointerPress(Terre); }, [](FenetreJeu& g) { g.pointerRelease(Terre); }},
        {"finger", [](FenetreJeu& g) { g.toucher(Terre, 1); }, [](FenetreJeu& g) { g.lever(Terre); }},
        {"middle_button", [](FenetreJeu& g) { g.pointerPress(Terre, 4); },
         [](FenetreJeu& g) { g.pointerRelease(Terre, 4); }},
    };
    for (const Cas& c : cas) {
        f->touche(Touche::Eteindre);
        c.prendre(*f);
        for (Touche t : {Touche::Droite, Touche::Valider, Touche::Eteindre}) EXPECT_FALSE(f->touche(t)) << c.nom;
        EXPECT_EQ(allumee(*f), 0) << c.nom;
        c.lacher(*f);
        EXPECT_TRUE(f->touche(Touche::Droite)) << c.nom;
        EXPECT_EQ(allumee(*f), Loire) << c.nom;
    }
}

}  // namespace
}  // namespace hydrelle
