// hydrelle_registre <pictures dir>
// Prints, river by river and in all, how the renditions in <pictures dir>/2x stand against the
// pictures the game reads: rendition pixels off their block's stroke or line, or in a block
// that lights another river; panel pixels whose block shows none; rendition pixels over the
// river line, and how many of them lie in full 2 x 2 squares.
#include <cstdio>
#include <exception>

#include "registre.h"

using namespace hydrelle::outils;

namespace {

void imprimer(const RegistreRiviere& m) {
    std::printf("%-10s %7d %9d %7d %7d %9d %7d %7d\n", m.radical.c_str(), m.traitsFins, m.horsBloc, m.autreRiviere, m.traits,
                m.sansTraitFin, m.surLigne, m.pleins);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <pictures dir>\n", argv[0]);
        return 2;
    }
    try {
        const Registre r = mesurerRegistre(argv[1]);
        std::printf("%-10s %7s %9s %7s %7s %9s %7s %7s\n", "river", "2x px", "off block", "other", "1x px", "no 2x px", "on line",
                    "full");
        RegistreRiviere total{.radical = "all"};
        for (const RegistreRiviere& m : r.rivieres) {
            imprimer(m);
            total.traitsFins += m.traitsFins, total.horsBloc += m.horsBloc, total.autreRiviere += m.autreRiviere;
            total.traits += m.traits, total.sansTraitFin += m.sansTraitFin, total.surLigne += m.surLigne, total.pleins += m.pleins;
        }
        imprimer(total);
        std::printf("map: %d river pixels at 2x, %d off the 1x line; %d at 1x, %d with none at 2x\n", r.carte.ligneFine,
                    r.carte.horsLigne, r.carte.ligne, r.carte.sansLigneFine);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hydrelle_registre: %s\n", e.what());
        return 1;
    }
    return 0;
}
