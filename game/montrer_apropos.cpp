/*
 * Hiding first cancels the panel's held press, then the board's scene toggles the panel's windowed
 * control.
 */
#include "game/montrer_apropos.h"

#include "game/panneau_apropos.h"
#include "game/plateau.h"

namespace hydrelle {

void montrerApropos(Plateau& plateau, PanneauApropos& apropos, bool visible) {
    if (!visible) apropos.pointerCancel();
    plateau.scene().setWindowedVisible(plateau.Panel2(), visible);
}

}  // namespace hydrelle
