// How far a finger should reach, measured on the carried map at the desktop's scale and at a
// phone's: where a tap answers something for each reach, and how often a tap that misses a
// line by a few CSS pixels is still nearest to the river aimed at.
#include <cmath>
#include <cstdio>

#include "assets/images_embarquees.h"
#include "game/plateau.h"
#include "game/portee.h"
#include "proximite_rivieres.h"

namespace hydrelle {
namespace {

constexpr int RayonMax = 40;  // map pixels: 24 CSS pixels at the phone's scale, and more
constexpr double Pi = 3.14159265358979323846;

int principal() {
    if (donneesImage("Fond").empty()) {
        std::fprintf(stderr, "the map pictures are not carried\n");
        return 1;
    }
    Plateau plateau(OptionsPlateau{.images = imagesEmbarqueesPartagees(), .horloge = [] { return std::time_t{0}; }});
    // During a game: the names are off the map.
    plateau.CommencerClick();
    const tests::LignesAllumables lignes = tests::lignesAllumables(plateau, RayonMax);
    const tests::ProximiteRivieres& prox = lignes.proximite;
    const int largeur = prox.largeur(), hauteur = prox.hauteur();
    const Scene& scene = plateau.scene();
    const LayerId fond = plateau.table()[slot::FondSonde];

    long terre = 0;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const Couleur c = scene.pixel(fond, x, y);
            terre += (c == clWhite || c == plateau.quiz().etat().CouleurRiviereFond) ? 1 : 0;
        }

    std::printf("%zu points light a river.\n\n", lignes.points.size());
    std::printf("Share of France's land where a tap lights a river\n");
    std::printf("reach (CSS px)   scale 1   scale 0.62\n");
    for (double portee : {4.0, 6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0}) {
        std::printf("%8.0f        ", portee);
        for (double echelle : {1.0, 0.62}) {
            const double r = portee / echelle;
            long dedans = 0;
            for (int y = 0; y < hauteur; ++y)
                for (int x = 0; x < largeur; ++x) {
                    const Couleur c = scene.pixel(fond, x, y);
                    if (c != clWhite && c != plateau.quiz().etat().CouleurRiviereFond) continue;
                    dedans += prox.distance({x, y}) <= r * r ? 1 : 0;
                }
            std::printf("%7.1f %%  ", 100.0 * static_cast<double>(dedans) / static_cast<double>(terre));
        }
        std::printf("\n");
    }

    std::printf("\nTaps aimed at a line point and off it in 16 directions: the river nearest the tap\n");
    std::printf("off (CSS px)   scale 1: aimed / other / none(12)   scale 0.62: aimed / other / none(12)\n");
    for (double ecart : {0.0, 2.0, 4.0, 6.0, 8.0, 10.0, 12.0, 14.0, 16.0}) {
        std::printf("%6.0f        ", ecart);
        for (double echelle : {1.0, 0.62}) {
            const double d = ecart / echelle;
            const double r = PorteeDoigtCss / echelle;
            long vise = 0, autre = 0, rien = 0, total = 0;
            for (const PointAtteint& a : lignes.points)
                for (int k = 0; k < 16; ++k) {
                    const Point p{a.point.x + static_cast<int>(std::lround(d * std::cos(2 * Pi * k / 16))),
                                  a.point.y + static_cast<int>(std::lround(d * std::sin(2 * Pi * k / 16)))};
                    if (!prox.dedans(p)) continue;
                    ++total;
                    if (prox.distance(p) > r * r)
                        ++rien;
                    else if (prox.riviere(p) == a.riviere && prox.autre(p) > prox.distance(p))
                        ++vise;
                    else
                        ++autre;
                }
            const auto pc = [total](long n) { return 100.0 * static_cast<double>(n) / static_cast<double>(total); };
            std::printf("        %5.1f / %5.1f / %5.1f %%        ", pc(vise), pc(autre), pc(rien));
        }
        std::printf("\n");
    }
    return 0;
}

}  // namespace
}  // namespace hydrelle

int main() { return hydrelle::principal(); }
