// Colours as 32-bit values 0x00BBGGRR (red in the low byte), the form the pixel query answers.
#pragma once

#include <cstdint>

namespace hydrelle {

using Couleur = std::uint32_t;

inline constexpr Couleur clWhite = 0x00FFFFFF;
inline constexpr Couleur clYellow = 0x0000FFFF;
inline constexpr Couleur clRed = 0x000000FF;
inline constexpr Couleur clBlue = 0x00FF0000;
inline constexpr Couleur clAqua = 0x00FFFF00;
inline constexpr Couleur clWindowText = 0x00000000;
// System colours of the standard scheme: pale yellow tooltip ground and grey button face.
inline constexpr Couleur clInfoBk = 0x00E1FFFF;
inline constexpr Couleur clBtnFace = 0x00F0F0F0;

// Answered by a pixel query outside a picture: equal to no colour the pictures hold.
inline constexpr Couleur HorsImage = 0xFFFFFFFF;

constexpr Couleur rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Couleur{r} | (Couleur{g} << 8) | (Couleur{b} << 16);
}

}  // namespace hydrelle
