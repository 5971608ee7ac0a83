// Reads pixels of the X screen straight from the server, for the real-window tests that look
// at the screen many times over: a screenshot tool takes the better part of a second a look.
// Prints oracle lines (tests/support/ligne_oracle.h):
//   pixels_ecran X Y [X Y ...]           a "pixel" per point: x, y, couleur (RRGGBB)
//   pixels_ecran dominants r|g|b X Y W H one "dominants": canal, rect, and nombre, how many
//                                        pixels of the rectangle have that channel above the
//                                        two others by half its range
// Coordinates are the root window's. Exits 1 without a display, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ecran_x11.h"
#include "ligne_oracle.h"
#include "map/geometrie.h"

using hydrelle::essai::domine;
using hydrelle::essai::lire;
using hydrelle::essai::Rgb;
using hydrelle::tests::LigneOracle;

int main(int argc, char** argv) {
    Display* affichage = XOpenDisplay(nullptr);
    if (!affichage) return 1;
    const Window racine = DefaultRootWindow(affichage);
    int code = 0;
    if (argc == 7 && std::strcmp(argv[1], "dominants") == 0) {
        const char canal = argv[2][0];
        const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
        const auto w = static_cast<unsigned>(std::atoi(argv[5])), h = static_cast<unsigned>(std::atoi(argv[6]));
        XImage* image = XGetImage(affichage, racine, x, y, w, h, AllPlanes, ZPixmap);
        if (!image) return 1;
        int n = 0;
        for (int j = 0; j < static_cast<int>(h); ++j)
            for (int i = 0; i < static_cast<int>(w); ++i) {
                n += domine(lire(image, i, j), canal);
            }
        XDestroyImage(image);
        LigneOracle("dominants")
            .champ("canal", std::string(1, canal))
            .rect("rect", hydrelle::Rect{x, y, static_cast<int>(w), static_cast<int>(h)})
            .champ("nombre", n)
            .ecrire();
    } else if (argc >= 3 && argc % 2 == 1) {
        for (int k = 1; k + 1 < argc; k += 2) {
            const int x = std::atoi(argv[k]), y = std::atoi(argv[k + 1]);
            XImage* image = XGetImage(affichage, racine, x, y, 1, 1, AllPlanes, ZPixmap);
            if (!image) {
                code = 1;
                break;
            }
            const Rgb c = lire(image, 0, 0);
            XDestroyImage(image);
            char couleur[8];
            std::snprintf(couleur, sizeof couleur, "%02X%02X%02X", c.r, c.g, c.b);
            LigneOracle("pixel").champ("x", x).champ("y", y).champ("couleur", couleur).ecrire();
        }
    } else {
        code = 2;
    }
    XCloseDisplay(affichage);
    return code;
}
