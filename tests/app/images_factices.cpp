// The test pictures, built in memory.
#include "images_factices.h"

#include <string>

namespace hydrelle::essai {

namespace {

// Panel row 150 is set to palette index 1, the river colour, from column 250 through 300 inclusive
// (51 pixels); every other pixel stays index 0, white.
std::shared_ptr<const Picture> fond() {
    auto p = std::make_shared<Picture>();
    p->width = 582;
    p->height = 604;
    p->palette = {clWhite, EtatJeu{}.CouleurRiviereFond};
    p->pixels.assign(582u * 604u, 0);
    for (int x = DebutRiviere; x <= FinRiviere; ++x) p->pixels[static_cast<std::size_t>(LigneRiviere * 582 + x)] = 1;
    return p;
}

// Index 1 is transparent, so only the stroke shows. The layer's top-left is (220, 109), which puts
// panel row 150 on picture row 41 and panel column 250 on picture column 30. The stroke runs from
// there to column 199, across the 3 columns past the layer's 197.
std::shared_ptr<const Picture> trait(Couleur couleur) {
    auto p = std::make_shared<Picture>();
    p->width = 200;
    p->height = 124;
    p->palette = {couleur, clWhite};
    p->transparentIndex = 1;
    p->pixels.assign(200u * 124u, 1);
    const int ligne = LigneRiviere - 109;
    for (int x = DebutRiviere - 220; x < 200; ++x) p->pixels[static_cast<std::size_t>(ligne * 200 + x)] = 0;
    return p;
}

}  // namespace

FournisseurImages imagesFactices() {
    // Any other name, including the other rivers' layers, gets nullptr.
    return [](std::string_view nom) -> std::shared_ptr<const Picture> {
        if (nom == "Fond") return fond();
        if (nom == "Seine_B") return trait(EtatJeu{}.CouleurRiviereBleue);
        if (nom == "Seine_R") return trait(rgb(255, 0, 0));
        if (nom == "Seine_V") return trait(rgb(0, 255, 0));
        return nullptr;
    };
}

}  // namespace hydrelle::essai
