// The map panel's size in logical pixels: the background picture's, the window's client area,
// the page's canvas at scale 1. Every layer's rectangle lies inside it.
#pragma once

#include "map/geometrie.h"

namespace hydrelle {

inline constexpr int LargeurCarte = 582;
inline constexpr int HauteurCarte = 604;
inline constexpr Rect RectCarte{0, 0, LargeurCarte, HauteurCarte};

}  // namespace hydrelle
