// How well the renditions at twice the resolution stay in register with the pictures the game
// reads: at a pixel ratio of 2 a device pixel shows the panel pixel of its 2 x 2 block, and
// what lights under the pointer is decided there.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "game/catalogue.h"

namespace hydrelle::outils {

struct RegistreRiviere {
    std::string radical;
    int traitsFins = 0;     // stroke pixels of the blue rendition
    int horsBloc = 0;       // ... in a block whose panel pixel is not a stroke pixel of this river
    int autreRiviere = 0;   // ... in a block of the map's river line that another river's overlay holds
    int traits = 0;         // stroke pixels of the panel-sized blue overlay
    int sansTraitFin = 0;   // ... whose block holds no stroke pixel of the rendition
    int surLigne = 0;       // rendition stroke pixels in a block of the map's river line (not the lake the Rhone fills)
    int pleins = 0;         // ... of them lying in a full 2 x 2 square of stroke pixels
};

struct RegistreCarte {
    int ligneFine = 0;      // river-coloured pixels of the rendition of the map
    int horsLigne = 0;      // ... in a block whose panel pixel is not on the map's river line
    int ligne = 0;          // river-coloured pixels of the panel-sized map
    int sansLigneFine = 0;  // ... whose block holds no river-coloured pixel of the rendition
};

struct Registre {
    std::array<RegistreRiviere, NbRivieresCatalogue> rivieres;
    RegistreCarte carte;
};

// Reads Fond and the 37 blue overlays from `images` and their renditions from `images`/2x.
// Throws std::runtime_error when one is missing or cannot be decoded.
Registre mesurerRegistre(const std::filesystem::path& images);

}  // namespace hydrelle::outils
