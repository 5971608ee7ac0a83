// The device pixels that show each logical pixel of the map at a ratio, by the core's own rule
// (map/echelle.h), for the tests that point at every device pixel of a map pixel: they take the
// rule from the core rather than restate it. Prints, for every logical pixel along either axis
// of the map, one oracle line (tests/support/ligne_oracle.h), a "pixels" (logique, premier,
// nombre): device pixels premier to premier + nombre - 1 show logical pixel logique.
// usage: pixels_appareil RATIO   Exits 2 on a ratio below 1.
#include <algorithm>
#include <cstdlib>

#include "ligne_oracle.h"
#include "map/carte.h"
#include "map/echelle.h"

using namespace hydrelle;

int main(int argc, char** argv) {
    const double ratio = argc == 2 ? std::atof(argv[1]) : 0;
    if (!(ratio >= 1)) return 2;
    for (int l = 0; l < std::max(LargeurCarte, HauteurCarte); ++l) {
        const PixelsAppareil p = pixelsAppareil(l, ratio);
        tests::LigneOracle("pixels").champ("logique", l).champ("premier", p.premier).champ("nombre", p.nombre).ecrire();
    }
    return 0;
}
