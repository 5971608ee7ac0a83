// The background map's colours that the icon reads: land and river lines.
#pragma once

#include "gif_writer.h"

namespace hydrelle::outils {

inline constexpr Rgb CouleurTerre{255, 255, 255};
inline constexpr Rgb CouleurRiviere{128, 160, 192};

inline bool memeCouleur(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline bool estRiviere(const Rgb& c) { return memeCouleur(c, CouleurRiviere); }
// River lines are drawn over the land, so they count as land.
inline bool estTerre(const Rgb& c) { return memeCouleur(c, CouleurTerre) || estRiviere(c); }

}  // namespace hydrelle::outils
