// The second names' slots, counted from the catalogue rather than listed by hand.
#include "game/table_controles.h"

namespace hydrelle {

int slotSecondNom(int riviere) {
    int s = slot::SecondNom;
    for (const Riviere& r : catalogue()) {
        if (r.nbEtiquettes < 2) continue;
        if (r.index == riviere) return s;
        ++s;
    }
    return 0;
}

}  // namespace hydrelle
