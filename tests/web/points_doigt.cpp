// For the games played by finger and by mouse in the browser: where to tap, read from the
// pictures the program carries and the map's rule of where a pointer lights a river. Given the
// CSS pixels per map pixel the page shows the map at, prints oracle lines
// (tests/support/ligne_oracle.h): per river a "tape" (riviere, x, y, ecart): a map pixel as far
// off the river's line as 8 CSS pixels allow with that river still the nearest by a map pixel,
// and how many CSS pixels off it is; a "pres" (riviere, x, y): a pixel 2 map pixels off its line,
// on none, nearest to that river and clear of the buttons' corner, where a mouse lights nothing;
// then a "terre" (x, y): a land pixel beyond a finger's reach of every line. Exits 1 when the
// pictures are not carried.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "game/plateau.h"
#include "game/portee.h"
#include "ligne_oracle.h"
#include "proximite_rivieres.h"

using namespace hydrelle;
using hydrelle::tests::LigneOracle;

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
    const tests::LignesAllumables lignes = tests::lignesAllumables(plateau, static_cast<int>(std::ceil(portee)) + 2);
    const tests::ProximiteRivieres& prox = lignes.proximite;
    std::vector<char> ligne(static_cast<std::size_t>(prox.largeur() * prox.hauteur()), 0);
    for (const PointAtteint& a : lignes.points) ligne[static_cast<std::size_t>(a.point.y * prox.largeur() + a.point.x)] = 1;

    const double ecartMax = 8 / echelle;
    std::vector<double> ecart(38, -1);
    std::vector<Point> tape(38), pres(38, Point{-1, -1});
    const Rect coinBoutons{0, 0, 260, 100};
    const LayerId fond = plateau.table()[slot::FondSonde];
    for (int y = 0; y < prox.hauteur(); ++y)
        for (int x = 0; x < prox.largeur(); ++x) {
            const Point p{x, y};
            const auto r = static_cast<std::size_t>(prox.riviere(p));
            if (r == 0) continue;
            const double d = std::sqrt(prox.distance(p));
            if (d <= ecartMax && std::sqrt(prox.autre(p)) >= d + 1 && d > ecart[r]) {
                ecart[r] = d;
                tape[r] = p;
            }
            if (prox.distance(p) == 4 && prox.autre(p) > prox.distance(p) && pres[r].x < 0 &&
                !ligne[static_cast<std::size_t>(y * prox.largeur() + x)] &&
                scene.pixel(fond, x, y) != plateau.quiz().etat().CouleurRiviereFond && !coinBoutons.contient(p))
                pres[r] = p;
        }
    for (const Riviere& r : catalogue()) {
        const auto i = static_cast<std::size_t>(r.index);
        if (ecart[i] < 0 || pres[i].x < 0) {
            std::fprintf(stderr, "no point for river %d\n", r.index);
            return 1;
        }
        // Two decimals of a CSS pixel say enough of how far off a tap lies.
        LigneOracle("tape")
            .champ("riviere", r.index)
            .champ("x", tape[i].x)
            .champ("y", tape[i].y)
            .champ("ecart", std::round(ecart[i] * echelle * 100) / 100)
            .ecrire();
        LigneOracle("pres").champ("riviere", r.index).champ("x", pres[i].x).champ("y", pres[i].y).ecrire();
    }
    // Land out of reach of every line by half a reach more, the nearest to the map's middle.
    Point terre{-1, -1};
    long meilleure = tests::ProximiteRivieres::Loin;
    const int largeur = prox.largeur(), hauteur = prox.hauteur();
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            const long m = (x - largeur / 2) * (x - largeur / 2) + (y - hauteur / 2) * (y - hauteur / 2);
            if (scene.pixel(fond, x, y) == clWhite && prox.distance({x, y}) > 2.25 * portee * portee &&
                !coinBoutons.contient({x, y}) && m < meilleure) {
                meilleure = m;
                terre = {x, y};
            }
        }
    if (terre.x < 0) {
        std::fprintf(stderr, "no land out of a finger's reach\n");
        return 1;
    }
    LigneOracle("terre").champ("x", terre.x).champ("y", terre.y).ecrire();
    return 0;
}
