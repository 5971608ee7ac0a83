// The displays the toolkit tries, read from the environment as the toolkit itself reads it, and
// the one line that names them when it could open none of them.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hydrelle {

// Reads one environment variable; nothing when it is unset.
using LireEnvironnement = std::function<std::optional<std::string>(const char*)>;

// The line (without its end of line) that tells which displays could not be opened: those of
// the platforms Qt 6 tries in turn, in its order. These are the ones QT_QPA_PLATFORM lists
// when it is set; otherwise Wayland when WAYLAND_DISPLAY is set or the session is a Wayland
// one, then X11. With none named at all, the line says that a display is needed.
std::string messageSansAffichage(const LireEnvironnement& lire);

}  // namespace hydrelle
