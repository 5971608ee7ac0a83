// Small pictures for the window tests: a blank map crossed by one stretch of river line, and
// the Seine's three overlays whose stroke lies on it. Every other layer has no picture.
#pragma once

#include "game/plateau.h"

namespace hydrelle::essai {

// The river line on the map: panel row 150, columns 250 to 300.
inline constexpr int LigneRiviere = 150;
inline constexpr int DebutRiviere = 250;
inline constexpr int FinRiviere = 300;

// The Seine's layers lie at 220, 109, 197 x 124; its pictures are 3 columns wider, with
// stroke in those columns too, so that a missing clip would show.
inline constexpr int IndexSeine = 32;
inline constexpr int BordDroitSeine = 220 + 197;  // first panel column outside the layers

FournisseurImages imagesFactices();

}  // namespace hydrelle::essai
