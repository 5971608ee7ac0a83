// The desktop icons of the hicolor theme: France in three bands with its long rivers, drawn
// from the geographic extracts at each size of its own, so no size is another one rescaled.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "projection.h"

namespace hydrelle::outils {

// The sizes a desktop asks the hicolor theme for, in pixels.
inline constexpr std::array<int, 8> TaillesHicolor{16, 22, 24, 32, 48, 64, 128, 256};

// The sizes an installed web app is asked for: its launcher and its splash screen.
inline constexpr std::array<int, 2> TaillesWeb{192, 512};

// A launcher that cuts icons to a shape of its own (a circle, a squircle) keeps at least the
// centred circle of this radius, as a share of the icon's width.
inline constexpr double RayonZoneSure = 0.4;

// What the icon shows, in pixels of the 582 x 604 map: the outline of mainland France and the
// courses of the four long rivers, each of them one or more pieces.
struct DessinFrance {
    std::vector<PointF> continent;
    std::vector<std::vector<PointF>> fleuves;
};

// Reads country-FR.txt (its largest polygon is the mainland) and rivers.txt (the rivers the
// game names twice on the map) and projects them as the background map is projected. Throws
// std::runtime_error when a file cannot be read or holds no mainland.
DessinFrance lireDessinFrance(const std::filesystem::path& geo, const ProjectionCarte& projection);

struct ImageRgba {
    int taille = 0;
    std::vector<std::uint8_t> rgba;  // taille * taille * 4, row-major, straight (not premultiplied) alpha
};

// One square icon of `taille` pixels (8..1024). Up to 32 pixels every edge falls on whole
// pixels, as in a hand-drawn small icon, and the rivers are left out; above, the drawing is
// anti-aliased, with lines and shadow that grow with the size. Throws std::invalid_argument on a size out of range.
ImageRgba dessinerIconeHicolor(const DessinFrance& dessin, int taille);

// The icon for such launchers: opaque to the corners on the map's sea colour, with the same
// drawing, drawn for a smaller size of its own, whose square lies wholly inside the circle of
// RayonZoneSure, so that no shape cuts into France. Same sizes as dessinerIconeHicolor.
ImageRgba dessinerIconeMasquable(const DessinFrance& dessin, int taille);

}  // namespace hydrelle::outils
