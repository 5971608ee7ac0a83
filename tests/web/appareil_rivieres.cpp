// For the browser tests between ratios 1 and 2: the core's own drawing of rivers' blue
// renditions for that screen, where the page must show it. Per river given on the command line:
// "riviere K X Y W H", the drawing's device rectangle, then "x y r g b a" for every device
// pixel drawn (premultiplied, alpha 255 at full strength), in device pixels of the map.
// Written to FILE: node may end the program before a pipe has taken so much.
// usage: appareil_rivieres RATIO FILE K...   Exits 1 when a rendition is not carried or FILE
// cannot be written, 2 on bad input.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "map/gif_decoder.h"
#include "map/rendition_appareil.h"

using namespace hydrelle;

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
        std::fprintf(sortie, "riviere %d %d %d %d %d\n", k, d.premier.x, d.premier.y, d.largeur, d.hauteur);
        for (int y = 0; y < d.hauteur; ++y)
            for (int x = 0; x < d.largeur; ++x) {
                const std::uint32_t p = d.pixel(x, y);
                if (p >> 24 != 0)
                    std::fprintf(sortie, "%d %d %u %u %u %u\n", d.premier.x + x, d.premier.y + y, (p >> 16) & 0xFF,
                                 (p >> 8) & 0xFF, p & 0xFF, p >> 24);
            }
    }
    return std::fclose(sortie) == 0 ? 0 : 1;
}
