// The hover routine: lights the river under the pointer by reading pixel colours.
#pragma once

#include "game/etat_jeu.h"
#include "map/scene.h"
#include "game/table_controles.h"

namespace hydrelle {

// The two tests by which the pointer at panel point p lights river i: p is on the river line of
// the background, and on river i's blue stroke while that river is neither green nor red.
// Inline: the hover routine asks them at every pointer move, and a finger's search around a touch.
inline bool surLigneDuFond(const Scene& scene, const TableControles& table, const EtatJeu& etat, Point p) {
    return scene.pixel(table[slot::FondSonde], p.x, p.y) == etat.CouleurRiviereFond;
}

inline bool eclairable(const Scene& scene, const TableControles& table, const EtatJeu& etat, int i, Point p) {
    const LayerId bleue = table[i + slot::Bleue];
    const Rect& r = scene.pictureLayer(bleue).rect;
    if (scene.pixel(bleue, p.x - r.left, p.y - r.top) != etat.CouleurRiviereBleue) return false;
    return !scene.shown(table[i + slot::Verte]) && !scene.shown(table[i + slot::Rouge]);
}

// index: 0 for the background, 1..37 for the river whose overlay received the move;
// (x, y): the pointer in that layer's own coordinates, negative while a button is held outside.
void GererSurvol(Scene& scene, const TableControles& table, const EtatJeu& etat, int index, int x, int y);

}  // namespace hydrelle
