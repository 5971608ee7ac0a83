// Reads pixels of the X screen straight from the server, for the real-window tests that look
// at the screen many times over: a screenshot tool takes the better part of a second a look.
//   pixels_ecran X Y [X Y ...]           prints RRGGBB per point, space-separated
//   pixels_ecran dominants r|g|b X Y W H prints how many pixels of the rectangle have that
//                                        channel above the two others by half its range
// Coordinates are the root window's. Exits 1 without a display, 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ecran_x11.h"

using hydrelle::essai::domine;
using hydrelle::essai::lire;
using hydrelle::essai::Rgb;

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
        std::printf("%d\n", n);
    } else if (argc >= 3 && argc % 2 == 1) {
        for (int k = 1; k + 1 < argc; k += 2) {
            XImage* image = XGetImage(affichage, racine, std::atoi(argv[k]), std::atoi(argv[k + 1]), 1, 1, AllPlanes, ZPixmap);
            if (!image) {
                code = 1;
                break;
            }
            const Rgb c = lire(image, 0, 0);
            XDestroyImage(image);
            std::printf("%s%02X%02X%02X", k > 1 ? " " : "", c.r, c.g, c.b);
        }
        std::printf("\n");
    } else {
        code = 2;
    }
    XCloseDisplay(affichage);
    return code;
}
