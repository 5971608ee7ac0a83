// The standard 16-colour palette of the classic desktop, in its usual order.
#pragma once

#include "gif_writer.h"

#include <array>
#include <cstdint>

namespace hydrelle::outils {

// The names index PaletteVga below, so a CouleurVga value can serve directly as an icon colour
// index from 0 to 15.
enum CouleurVga : std::uint8_t {
    Noir = 0,
    Bordeaux = 1,
    VertFonce = 2,
    Olive = 3,
    BleuMarine = 4,
    Violet = 5,
    Sarcelle = 6,
    Argent = 7,
    Gris = 8,
    RougeVif = 9,
    VertVif = 10,
    Jaune = 11,
    BleuVif = 12,
    Fuchsia = 13,
    Cyan = 14,
    Blanc = 15,
};

// Ordered as CouleurVga: entry 9 is pure red, 12 pure blue and 15 white.
inline constexpr std::array<Rgb, 16> PaletteVga{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

}  // namespace hydrelle::outils
