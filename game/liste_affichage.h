// What a window shows, as a list every front end paints in order and nothing else: the map's
// layers, the about panel's ground, layers and raised edge, and the places and captions of the
// buttons, which each toolkit makes of its own native buttons.
#pragma once

#include <string_view>
#include <vector>

#include "map/couleurs.h"
#include "map/geometrie.h"
#include "map/scene.h"

namespace hydrelle {

// The window's buttons, by the order the keyboard reaches them.
enum class BoutonFenetre { Retour, Commencer, Apropos };

// Which scene a layer belongs to.
enum class SceneFenetre { Carte, Panneau };

struct ElementAffichage {
    enum class Genre {
        Aplat,      // `rect` filled with `couleur`: the panel's ground and its edge
        Image,      // `couche`'s picture, unscaled at `rect`'s top-left
        Etiquette,  // `couche`'s caption, on its ground unless transparent
        Bouton,     // a native button at `rect`, captioned `legende`
    };
    Genre genre = Genre::Aplat;
    Rect rect;   // in the map's coordinates
    Rect cadre;  // nothing of the element is painted outside it
    Couleur couleur = 0;
    // Pictures and labels: the layer, as its scene holds it until the next change.
    SceneFenetre scene = SceneFenetre::Carte;
    LayerId id = -1;
    const Layer* couche = nullptr;
    // Buttons.
    BoutonFenetre bouton = BoutonFenetre::Commencer;
    std::string_view legende;
};

// Lowest first; each element is painted over the ones before it.
using ListeAffichage = std::vector<ElementAffichage>;

}  // namespace hydrelle
