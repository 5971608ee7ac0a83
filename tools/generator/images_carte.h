// Turns the finished map into the indexed pictures the game carries.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gif_writer.h"
#include "traits_fins.h"
#include "traits_rivieres.h"

namespace hydrelle::outils {

// Colour-table entries of the background's five colours.
inline constexpr std::uint8_t EntreeNoir = 0, EntreeVoisin = 8, EntreeMer = 9, EntreeRiviere = 236, EntreeTerre = 255;

std::vector<Rgb> paletteFond();
std::vector<std::uint8_t> pixelsFond(const Fond& fond);

// An overlay: entry 0 on the stroke, entry 1 (transparent) elsewhere.
struct Calque {
    Point origine;  // the layers' left and top
    Size taille;
    std::vector<std::uint8_t> pixels;
};
Calque calqueRiviere(int index, const TraitRiviere& trait);
// The same overlay at the scale of a rendition: its rectangle times the scale.
Calque calqueFin(int index, const TraitFin& trait, int echelle);

// The three overlays' formats: stroke colour and white, white transparent.
FormatGif formatCalque(Size taille, Rgb trait);
FormatGif formatFond(int echelle = 1);

}  // namespace hydrelle::outils
