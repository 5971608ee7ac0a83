// How far a finger should reach, measured on the carried map at the desktop's scale and at a
// phone's: where a tap answers something for each reach, and how often a tap that misses a
// line by a few CSS pixels is still nearest to the river aimed at.
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/plateau.h"
#include "game/portee.h"

namespace hydrelle {
namespace {

constexpr int Largeur = 582;
constexpr int Hauteur = 604;
constexpr int RayonMax = 40;  // map pixels: 24 CSS pixels at the phone's scale, and more
constexpr double Pi = 3.14159265358979323846;

// For every map point, the nearest point where a pointer move lights a river, and how far the
// nearest point of any other river lies; squared distances in map pixels.
struct Proximite {
    std::vector<int> d1, d2, riviere;
    explicit Proximite(const Plateau& p) : d1(Largeur * Hauteur, 1 << 30), d2(d1), riviere(d1.size(), 0) {
        for (int y = 0; y < Hauteur; ++y)
            for (int x = 0; x < Largeur; ++x) {
                const auto a = pointAtteint(p.scene(), p.table(), p.quiz().etat(), {x, y}, 0);
                if (!a) continue;
                for (int dy = -RayonMax; dy <= RayonMax; ++dy)
                    for (int dx = -RayonMax; dx <= RayonMax; ++dx) {
                        const int px = x + dx, py = y + dy;
                        if (px < 0 || py < 0 || px >= Largeur || py >= Hauteur) continue;
                        const std::size_t c = static_cast<std::size_t>(py * Largeur + px);
                        const int d = dx * dx + dy * dy;
                        if (a->riviere == riviere[c]) {
                            if (d < d1[c]) d1[c] = d;
                        } else if (d < d1[c]) {
                            d2[c] = d1[c];
                            d1[c] = d;
                            riviere[c] = a->riviere;
                        } else if (d < d2[c]) {
                            d2[c] = d;
                        }
                    }
                lignes.push_back({{x, y}, a->riviere});
            }
    }
    std::size_t cell(Point p) const { return static_cast<std::size_t>(p.y * Largeur + p.x); }
    std::vector<PointAtteint> lignes;
};

int principal() {
    if (donneesImage("Fond").empty()) {
        std::fprintf(stderr, "the map pictures are not carried\n");
        return 1;
    }
    Plateau plateau(OptionsPlateau{.images = imagesEmbarqueesPartagees(), .horloge = [] { return std::time_t{0}; }});
    // During a game: the names are off the map.
    plateau.CommencerClick();
    const Proximite prox(plateau);
    const Scene& scene = plateau.scene();
    const LayerId fond = plateau.table()[slot::FondSonde];

    long terre = 0;
    for (int y = 0; y < Hauteur; ++y)
        for (int x = 0; x < Largeur; ++x) {
            const Couleur c = scene.pixel(fond, x, y);
            terre += (c == clWhite || c == plateau.quiz().etat().CouleurRiviereFond) ? 1 : 0;
        }

    std::printf("%zu points light a river.\n\n", prox.lignes.size());
    std::printf("Share of France's land where a tap lights a river\n");
    std::printf("reach (CSS px)   scale 1   scale 0.62\n");
    for (double portee : {4.0, 6.0, 8.0, 10.0, 12.0, 16.0, 20.0, 24.0}) {
        std::printf("%8.0f        ", portee);
        for (double echelle : {1.0, 0.62}) {
            const double r = portee / echelle;
            long dedans = 0;
            for (int y = 0; y < Hauteur; ++y)
                for (int x = 0; x < Largeur; ++x) {
                    const Couleur c = scene.pixel(fond, x, y);
                    if (c != clWhite && c != plateau.quiz().etat().CouleurRiviereFond) continue;
                    dedans += prox.d1[prox.cell({x, y})] <= r * r ? 1 : 0;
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
            for (const PointAtteint& a : prox.lignes)
                for (int k = 0; k < 16; ++k) {
                    const Point p{a.point.x + static_cast<int>(std::lround(d * std::cos(2 * Pi * k / 16))),
                                  a.point.y + static_cast<int>(std::lround(d * std::sin(2 * Pi * k / 16)))};
                    if (p.x < 0 || p.y < 0 || p.x >= Largeur || p.y >= Hauteur) continue;
                    ++total;
                    const std::size_t c = prox.cell(p);
                    if (prox.d1[c] > r * r)
                        ++rien;
                    else if (prox.riviere[c] == a.riviere && prox.d2[c] > prox.d1[c])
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
