// The 37 rivers the game knows: index order, control stems, overlay rectangles and texts.
#pragma once

#include <array>
#include <string_view>

#include "map/geometrie.h"

namespace hydrelle {

inline constexpr int NbRivieresCatalogue = 37;

// A river name label as the window places it (13 pixels high, sized to its caption).
struct EtiquetteNom {
    std::string_view controle;  // "Adour", "Garonne1"
    Rect rect;
    bool gras = false;
};

struct Riviere {
    int index = 0;               // 1..37, ascending order of the stems
    std::string_view radical;    // control-name stem, ASCII: "GaveDePau"
    std::string_view nom;        // caption of its name label(s), accented: "Gave de Pau"
    Rect rouge;                  // <stem>_R
    Rect bleue;                  // <stem>_B
    Rect verte;                  // <stem>_V
    std::array<EtiquetteNom, 2> etiquettes;
    int nbEtiquettes = 1;        // 2 for the four long rivers
    std::string_view question;   // caption of Label<index>
    int largeurQuestion = 0;
};

// The catalogue, index 1 at position 0.
const std::array<Riviere, NbRivieresCatalogue>& catalogue();

// The river of index 1..37.
const Riviere& riviere(int index);

// The river's name with its article, as its question says it: "la Moselle", "l'Adour",
// "le Gave De Pau".
std::string_view nomAvecArticle(const Riviere& r);

}  // namespace hydrelle
