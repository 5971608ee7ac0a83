// The arrows as a graph, read by pressing them on a window: from each river lit (and from
// none), the river each arrow lights; and the fewest presses from one river to the others.
// What the keyboard tests assert on and what the presses-to-reach oracle prints.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue.h"
#include "game/fenetre_jeu.h"

namespace hydrelle::tests {

inline constexpr std::array<Touche, 4> Fleches{Touche::Gauche, Touche::Droite, Touche::Haut, Touche::Bas};

// Per node (0: nothing lit, i: river i lit), per arrow in Fleches' order: the river lit after
// the press, 0 for none. A node whose river no pointer move lights has no arrows (-1).
struct GrapheFleches {
    std::array<std::array<int, 4>, NbRivieresCatalogue + 1> vers{};
    // What went wrong while reading it: a press that left several rivers lit, or none after
    // one was lit; empty when nothing did.
    std::vector<std::string> fautes;
};

// The rivers lit on the window's map, by their blue overlays shown.
std::vector<int> allumees(const FenetreJeu& fenetre);

// Per river, the first pixel in reading order where a pointer move lights it now, by the hover's
// own rule (pointAtteint with no reach); none for a river no move lights.
std::array<std::optional<Point>, NbRivieresCatalogue + 1> pixelsAllumant(const Plateau& plateau);

// Presses every arrow from every node on `fenetre` as it stands; between presses the light is
// put out with Escape and the node's river lit again by a pointer move on the first pixel, in
// reading order, where the hover lights it. Leaves the light out.
GrapheFleches lireGraphe(FenetreJeu& fenetre);

// The fewest presses from node `depart` to each node, -1 where no sequence reaches it.
std::array<int, NbRivieresCatalogue + 1> appuis(const GrapheFleches& graphe, int depart);

// The arrows to press from node `depart` to reach river `cible` by the fewest presses; empty
// when there is none (or depart is the cible).
std::vector<Touche> chemin(const GrapheFleches& graphe, int depart, int cible);

}  // namespace hydrelle::tests
