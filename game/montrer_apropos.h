// The about panel shown or hidden over the board, as every front end does it.
#pragma once

namespace hydrelle {

class PanneauApropos;
class Plateau;

// Shows or hides the panel's control on the board's scene. Hidden, the panel holds the pointer
// no longer, as a toolkit ends the grab of a widget it hides: a press held inside it ends there
// with no click, and its next press starts afresh.
void montrerApropos(Plateau& plateau, PanneauApropos& apropos, bool visible);

}  // namespace hydrelle
