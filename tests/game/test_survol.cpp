// The hover routine where several rivers' strokes pass through one point of a river line, on a
// made-up map: the real pictures never overlap like this, so only a small scene can show which
// river stays lit.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/plateau.h"

namespace hydrelle {
namespace {

constexpr Point Croisement{260, 280};  // inside the overlays of the Cher, the Indre and the Vienne
constexpr std::array<int, 3> Croisees{7, 15, 35};

// White everywhere but the panel point Croisement, in `couleur`.
std::shared_ptr<const Picture> image(const Rect& r, Couleur couleur) {
    auto p = std::make_shared<Picture>();
    p->width = r.width;
    p->height = r.height;
    p->palette.assign(256, clWhite);
    p->palette[1] = couleur;
    p->pixels.assign(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height), 0);
    p->pixels[static_cast<std::size_t>(Croisement.y - r.top) * static_cast<std::size_t>(r.width) +
              static_cast<std::size_t>(Croisement.x - r.left)] = 1;
    return p;
}

std::shared_ptr<const Picture> carteCroisee(std::string_view nom) {
    const EtatJeu etat;
    if (nom == "Fond") return image({0, 0, 582, 604}, etat.CouleurRiviereFond);
    for (int i : Croisees)
        if (nom == std::string(riviere(i).radical) + "_B") return image(riviere(i).bleue, etat.CouleurRiviereBleue);
    return nullptr;
}

TEST(SurvolCroise, TheHighestIndexNotGreenOrRedStaysLit) {
    struct Cas {
        const char* nom;
        std::vector<int> montrees;  // slots of overlays shown before the move
        int allumee;
    };
    const Cas cas[] = {
        {"all_three_free", {}, 35},
        {"highest_green", {35 + slot::Verte}, 15},
        {"two_highest_answered", {35 + slot::Rouge, 15 + slot::Verte}, 7},
    };
    for (const Cas& c : cas) {
        Plateau p(OptionsPlateau{.images = carteCroisee, .horloge = horlogeSysteme, .mesure = nullptr,
                                 .legendeCommencer = {}});
        for (int s : c.montrees) p.scene().setVisible(p.table()[s], true);
        p.scene().pointerMove(Croisement);
        for (int i : Croisees)
            EXPECT_EQ(p.scene().layer(p.table()[i + slot::Bleue]).visible, i == c.allumee) << c.nom << ", river " << i;
        EXPECT_EQ(p.scene().stackingNames().back(), std::string(riviere(c.allumee).radical) + "_B") << c.nom;
    }
}

}  // namespace
}  // namespace hydrelle
