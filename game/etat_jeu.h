// The game state and the flags of the rivers already asked.
#pragma once

#include <array>
#include <cstdint>

#include "map/couleurs.h"

namespace hydrelle {

struct EtatJeu {
    std::int32_t PartieLancee = 0;  // 1 from a start until the next reset, also once ended
    std::int32_t NbBonnesReponses = 0;
    std::int32_t NbReponses = 0;
    bool JeuEnCours = false;        // answers are accepted
    std::int32_t NbRivieres = 37;
    std::int32_t NbRestantes = 37;
    std::int32_t RiviereCourante = 1;  // the river asked now, or asked last
    Couleur CouleurRiviereFond = 0x00C0A080;   // river lines on the background map
    Couleur CouleurRiviereBleue = 0x00FF0000;  // stroke of a blue overlay
    std::int32_t RayonSurvol = 5;   // half-width of the hover routine's keep-lit window
};

// One flag per river index 1..37; entry 0 is unused.
using DejaPosee = std::array<bool, 38>;

}  // namespace hydrelle
