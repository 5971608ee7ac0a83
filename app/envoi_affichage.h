// What the program asks of the X server past Qt: sending its requests now rather than at the
// event loop's next turn, and a background the server paints by itself.
#pragma once

class QColor;
class QWidget;

namespace hydrelle {

// Sends the X server at once what Qt has queued for it (the request that maps a window, say),
// which Qt would otherwise send whenever its connection is next flushed: a window shown before
// a long piece of work then appears before that work, not after it. Does nothing on another
// window system, or before the application exists.
void envoyerRequetesAffichage();

// Has the X server fill the window with `couleur` wherever it shows a part of the window the
// program has not drawn yet (Qt leaves such parts showing whatever lay beneath): asked before
// the window is first mapped, its first frame is preceded by that colour alone. The window's
// native window must exist. Does nothing on another window system.
void donnerFondFenetre(const QWidget& fenetre, const QColor& couleur);

}  // namespace hydrelle
