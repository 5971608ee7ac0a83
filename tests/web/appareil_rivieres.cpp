// For the browser tests between ratios 1 and 2: the core's own drawing of rivers' blue
// renditions for that screen, where the page must show it, as oracle lines
// (tests/support/ligne_oracle.h). Per river given on the command line: a "dessin" (riviere,
// rect: the drawing's device rectangle), then a "pixel" (riviere, x, y, rgba) for every device
// pixel drawn (premultiplied, alpha 255 at full strength), in device pixels of the map.
// Written to FILE: node may end the program before a pipe has taken so much.
// usage: appareil_rivieres RATIO FILE K...   Exits 1 when a rendition is not carried or FILE
// cannot be written, 2 on bad input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "ligne_oracle.h"
#include "map/gif_decoder.h"
#include "map/rendition_appareil.h"

using namespace hydrelle;
using hydrelle::tests::LigneOracle;

int main(int argc, char** argv) {
    const double ratio = argc > 3 ? std::atof(argv[1]) : 0;
    if (!(ratio > 1 && ratio < 2)) return 2;
    std::FILE* sortie = std::fopen(argv[2], "w");
    if (!sortie) return 1;
    for (int a = 3; a < argc; ++a) {
        const int k = std::atoi(argv[a]);
        if (k < 1 || k > NbRivieresCatalogue) return 2;
        const Riviere& r = riviere(k);
        const auto fin = decodeGif(donneesRendition2x(std::string(r.radical) + "_B"));
        if (!fin) {
            std::fprintf(stderr, "no rendition for %s\n", std::string(r.radical).c_str());
            return 1;
        }
        const RenditionAppareil d = renditionSurAppareil(*fin, r.bleue, ratio);
        LigneOracle("dessin")
            .champ("riviere", k)
            .rect("rect", Rect{d.premier.x, d.premier.y, d.largeur, d.hauteur})
            .ecrire(sortie);
        for (int y = 0; y < d.hauteur; ++y)
            for (int x = 0; x < d.largeur; ++x) {
                const std::uint32_t p = d.pixel(x, y);
                if (p >> 24 != 0)
                    LigneOracle("pixel")
                        .champ("riviere", k)
                        .champ("x", d.premier.x + x)
                        .champ("y", d.premier.y + y)
                        .entiers("rgba", {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24})
                        .ecrire(sortie);
            }
    }
    return std::fclose(sortie) == 0 ? 0 : 1;
}
