// For the games played by finger and by mouse in the browser: where to tap, read from the
// pictures the program carries and the map's rule of where a pointer lights a river. Given the
// CSS pixels per map pixel the page shows the map at, prints per river "index x y ecart": a map
// pixel as far off the river's line as 8 CSS pixels allow with that river still the nearest by a
// map pixel, and how many CSS pixels off it is; "terre x y": a land pixel beyond a finger's reach
// of every line; "pres index x y": per river a pixel 2 map pixels off its line, on none, nearest to
// that river and clear of the buttons' corner, where a mouse lights nothing. Exits 1 when the
// pictures are not carried.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "game/plateau.h"
#include "game/portee.h"

using namespace hydrelle;

namespace {

constexpr int Largeur = 582;
constexpr int Hauteur = 604;
constexpr int Loin = 1 << 30;

}  // namespace

int main(int argc, char** argv) {
    const double echelle = argc > 1 ? std::atof(argv[1]) : 1.0;
    if (!(echelle > 0) || donneesImage("Fond").empty()) {
        std::fprintf(stderr, "usage: points_doigt <CSS pixels per map pixel>, with the map pictures carried\n");
        return 1;
    }
    Plateau plateau(OptionsPlateau{.images = imagesEmbarqueesPartagees(), .horloge = [] { return std::time_t{0}; }});
    // During a game: the names are off the map.
    plateau.CommencerClick();
    const Scene& scene = plateau.scene();
    const double portee = PorteeDoigtCss / echelle;
    const int rayon = static_cast<int>(std::ceil(portee)) + 2;

    // Per map pixel: the squared distance to the nearest point where the pointer lights a river,
    // that river, and the squared distance to the nearest point of any other river.
    std::vector<int> d1(Largeur * Hauteur, Loin), d2(d1), riviere(d1.size(), 0);
    std::vector<char> ligne(d1.size(), 0);
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) {
            const auto a = pointAtteint(scene, plateau.table(), plateau.quiz().etat(), {x, y}, 0);
            if (!a) continue;
            ligne[static_cast<std::size_t>(y * Largeur + x)] = 1;
            for (int dy = -rayon; dy <= rayon; ++dy)
                for (int dx = -rayon; dx <= rayon; ++dx) {
                    const int px = x + dx, py = y + dy;
                    if (px < 0 || py < 0 || px >= Largeur || py >= Hauteur) continue;
                    const auto c = static_cast<std::size_t>(py * Largeur + px);
                    const int d = dx * dx + dy * dy;
                    if (a->riviere == riviere[c]) {
                        d1[c] = std::min(d1[c], d);
                    } else if (d < d1[c]) {
                        d2[c] = d1[c];
                        d1[c] = d;
                        riviere[c] = a->riviere;
                    } else {
                        d2[c] = std::min(d2[c], d);
                    }
                }
        }

    const double ecartMax = 8 / echelle;
    std::vector<double> ecart(38, -1);
    std::vector<Point> tape(38), pres(38, Point{-1, -1});
    const Rect coinBoutons{0, 0, 260, 100};
    const LayerId fond = plateau.table()[slot::FondSonde];
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) {
            const auto c = static_cast<std::size_t>(y * Largeur + x);
            const auto r = static_cast<std::size_t>(riviere[c]);
            if (r == 0) continue;
            const double d = std::sqrt(d1[c]);
            if (d <= ecartMax && std::sqrt(d2[c]) >= d + 1 && d > ecart[r]) {
                ecart[r] = d;
                tape[r] = {x, y};
            }
            if (d1[c] == 4 && d2[c] > d1[c] && pres[r].x < 0 && !ligne[c] &&
                scene.pixel(fond, x, y) != plateau.quiz().etat().CouleurRiviereFond && !coinBoutons.contient({x, y}))
                pres[r] = {x, y};
        }
    for (const Riviere& r : catalogue()) {
        const auto i = static_cast<std::size_t>(r.index);
        if (ecart[i] < 0 || pres[i].x < 0) {
            std::fprintf(stderr, "no point for river %d\n", r.index);
            return 1;
        }
        std::printf("%d %d %d %.2f\n", r.index, tape[i].x, tape[i].y, ecart[i] * echelle);
        std::printf("pres %d %d %d\n", r.index, pres[i].x, pres[i].y);
    }
    // Land out of reach of every line by half a reach more, the nearest to the map's middle.
    Point terre{-1, -1};
    long meilleure = Loin;
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) {
            const long m = (x - Largeur / 2) * (x - Largeur / 2) + (y - Hauteur / 2) * (y - Hauteur / 2);
            if (scene.pixel(fond, x, y) == clWhite && d1[static_cast<std::size_t>(y * Largeur + x)] > 2.25 * portee * portee &&
                !coinBoutons.contient({x, y}) && m < meilleure) {
                meilleure = m;
                terre = {x, y};
            }
        }
    if (terre.x < 0) {
        std::fprintf(stderr, "no land out of a finger's reach\n");
        return 1;
    }
    std::printf("terre %d %d\n", terre.x, terre.y);
    return 0;
}
