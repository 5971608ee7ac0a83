// For the browser tests: per river one oracle line (tests/support/ligne_oracle.h), a "riviere":
// its index as riviere, the stem of its pictures as radical, the question it is asked by, the
// rectangle of its blue overlay as bleue and those of its name labels as noms.
#include <cstddef>
#include <vector>

#include "game/catalogue.h"
#include "ligne_oracle.h"

using namespace hydrelle;

int main() {
    for (const Riviere& r : catalogue()) {
        std::vector<Rect> noms;
        for (int k = 0; k < r.nbEtiquettes; ++k) noms.push_back(r.etiquettes[static_cast<std::size_t>(k)].rect);
        tests::LigneOracle("riviere")
            .champ("riviere", r.index)
            .champ("radical", r.radical)
            .champ("question", r.question)
            .rect("bleue", r.bleue)
            .rects("noms", noms)
            .ecrire();
    }
    return 0;
}
