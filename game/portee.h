// The reach of a finger: a fingertip hides the pixel it touches and has no hover, so a touch
// lights the river whose line passes nearest it, where a pointer move would light that river.
#pragma once

#include <optional>

#include "game/etat_jeu.h"
#include "map/scene.h"
#include "game/table_controles.h"

namespace hydrelle {

// How far from a river's line a finger or a pen still reaches it, in the page's CSS pixels:
// wide enough for a fingertip's miss on a phone, narrow enough that the bare land between the
// rivers answers nothing.
inline constexpr double PorteeDoigtCss = 12;

struct PointAtteint {
    Point point;  // where a pointer move would light the river
    int riviere = 0;
};

// The point nearest `toucher`, at most `portee` pixels away (Euclidean distance, bound
// included), where a pointer move lights a river: a point on which the pointer reaches a map
// layer with a move handler (not a label, a button or the about panel), on the background's
// river line and under the blue stroke of a river neither green nor red, all read as the hover
// routine reads them. Of points equally near, the first in reading order (top row first, then
// left to right). Nothing within reach: none.
std::optional<PointAtteint> pointAtteint(const Scene& scene, const TableControles& table, const EtatJeu& etat,
                                         Point toucher, double portee);

}  // namespace hydrelle
