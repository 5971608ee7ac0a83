// For the real-window tests at a pixel ratio of 2: reads the lines of points_rivieres on its
// standard input and prints, per river, "index x y" where (x, y) is the pixel of the river's
// blue rendition nearest to that river's point, in device pixels of the panel. A lit river
// shows its rendition's colour there. Then "etiquette x y w h" for every river name label, in
// panel pixels. Exits 1 when a rendition is not carried.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "map/gif_decoder.h"

using namespace hydrelle;

int main() {
    constexpr int Echelle = 2;
    std::string ligne;
    while (std::getline(std::cin, ligne)) {
        std::istringstream champs(ligne);
        int index = 0, x = 0, y = 0;
        if (!(champs >> index >> x >> y) || index < 1 || index > NbRivieresCatalogue) continue;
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
        std::printf("%d %d %d\n", index, bx + Echelle * r.bleue.left, by + Echelle * r.bleue.top);
    }
    for (const Riviere& r : catalogue())
        for (int k = 0; k < r.nbEtiquettes; ++k) {
            const Rect e = r.etiquettes[static_cast<std::size_t>(k)].rect;
            std::printf("etiquette %d %d %d %d\n", e.left, e.top, e.width, e.height);
        }
    return 0;
}
