// For the real-window tests at a pixel ratio of 2: reads the oracle lines of points_rivieres
// on its standard input and prints, per river "point" there, a "rendition" (riviere, x, y):
// the pixel of the river's blue rendition nearest to that river's point, in device pixels of
// the panel. A lit river shows its rendition's colour there. Then an "etiquette" ("rect") for
// every river name label, a "couche" (riviere, "rect") for every blue overlay's layer, and a
// "lac" ("rect") around the pixels of the Rhone's stroke that are not river line on the map
// (Lake Geneva, which lights nothing), in panel pixels. Exits 1 when a picture is not carried
// or a line read is not an oracle line.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "game/etat_jeu.h"
#include "ligne_oracle.h"
#include "map/gif_decoder.h"

using namespace hydrelle;
using hydrelle::tests::LigneOracle;

int main() try {
    constexpr int Echelle = 2;
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        if (ligne.empty()) continue;
        const auto lue = tests::lireLigneOracle(ligne);
        if (lue["quoi"].texte() != "point") continue;
        const int index = lue["riviere"].entier(), x = lue["x"].entier(), y = lue["y"].entier();
        if (index < 1 || index > NbRivieresCatalogue) {
            std::fprintf(stderr, "no river %d\n", index);
            return 1;
        }
        const Riviere& r = riviere(index);
        const auto image = decodeGif(donneesRendition2x(std::string(r.radical) + "_B"));
        if (!image) {
            std::fprintf(stderr, "no rendition for %s\n", std::string(r.radical).c_str());
            return 1;
        }
        int meilleur = 1 << 30, bx = -1, by = -1;
        for (int py = 0; py < image->height; ++py)
            for (int px = 0; px < image->width; ++px) {
                if (image->pixels[static_cast<std::size_t>(py * image->width + px)] != 0) continue;
                const int dx = Echelle * (px + Echelle * r.bleue.left) + 1 - Echelle * (2 * x + 1);
                const int dy = Echelle * (py + Echelle * r.bleue.top) + 1 - Echelle * (2 * y + 1);
                if (dx * dx + dy * dy < meilleur) meilleur = dx * dx + dy * dy, bx = px, by = py;
            }
        if (bx < 0) return 1;
        LigneOracle("rendition")
            .champ("riviere", index)
            .champ("x", bx + Echelle * r.bleue.left)
            .champ("y", by + Echelle * r.bleue.top)
            .ecrire();
    }
    for (const Riviere& r : catalogue())
        for (int k = 0; k < r.nbEtiquettes; ++k) {
            const Rect e = r.etiquettes[static_cast<std::size_t>(k)].rect;
            LigneOracle("etiquette").rect("rect", e).ecrire();
        }
    const auto fond = imageEmbarquee("Fond");
    if (!fond) return 1;
    for (const Riviere& r : catalogue()) {
        LigneOracle("couche").champ("riviere", r.index).rect("rect", r.bleue).ecrire();
        const auto bleue = imageEmbarquee(std::string(r.radical) + "_B");
        if (!bleue) return 1;
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        for (int y = 0; y < bleue->height; ++y)
            for (int x = 0; x < bleue->width; ++x) {
                const int px = x + r.bleue.left, py = y + r.bleue.top;
                if (bleue->pixel(x, y) != EtatJeu{}.CouleurRiviereBleue || fond->pixel(px, py) == EtatJeu{}.CouleurRiviereFond) continue;
                x0 = std::min(x0, px), y0 = std::min(y0, py), x1 = std::max(x1, px), y1 = std::max(y1, py);
            }
        if (x1 >= 0) LigneOracle("lac").rect("rect", Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1}).ecrire();
    }
    return 0;
} catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
}
