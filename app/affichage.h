// Whether the window can be shown at all, decided before the toolkit starts: with no display
// the toolkit would abort the program from inside its start-up instead of saying what is wrong.
#pragma once

#include <functional>
#include <string>

namespace hydrelle {

// Reads one environment variable; empty when unset.
using LireEnvironnement = std::function<std::string(const char*)>;

// True when the platform the toolkit will pick has something to draw on: an X11 or Wayland
// display named in the environment (or Wayland's default socket), or a platform asked for in
// QT_QPA_PLATFORM that needs no display (offscreen, minimal, vnc, framebuffers).
bool affichageDisponible(const LireEnvironnement& lire);

// The one line printed on standard error when there is none.
inline constexpr const char* MessageSansAffichage =
    "hydrelle : il faut un affichage graphique (X11 ou Wayland) ; aucun n'est disponible.";

}  // namespace hydrelle
