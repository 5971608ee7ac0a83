// Sending the window system's requests now rather than at the event loop's next turn.
#pragma once

namespace hydrelle {

// Sends the X server at once what Qt has queued for it (the request that maps a window, say),
// which Qt would otherwise send whenever its connection is next flushed: a window shown before
// a long piece of work then appears before that work, not after it. Does nothing on another
// window system, or before the application exists.
void envoyerRequetesAffichage();

}  // namespace hydrelle
