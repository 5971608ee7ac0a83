// The hover routine: lights the river under the pointer by reading pixel colours.
#pragma once

#include "game/etat_jeu.h"
#include "map/scene.h"
#include "map/table_controles.h"

namespace hydrelle {

// index: 0 for the background, 1..37 for the river whose overlay received the move;
// (x, y): the pointer in that layer's own coordinates, negative while a button is held outside.
void GererSurvol(Scene& scene, const TableControles& table, const EtatJeu& etat, int index, int x, int y);

}  // namespace hydrelle
