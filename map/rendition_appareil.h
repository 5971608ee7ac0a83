// A rendition at twice the resolution as a screen of another pixel ratio shows it. Each device
// pixel stands for one logical pixel, the one the pointer designates there, and shows the mean
// of the part of that pixel's 2 x 2 block it covers, never any of a neighbour's: a line drawn
// at any strength lies over a logical pixel of its own, where the game looks for it.
#pragma once

#include <cstdint>
#include <vector>

#include "map/geometrie.h"
#include "map/picture.h"

namespace hydrelle {

struct RenditionAppareil {
    int largeur = 0;  // in device pixels; 0 when nothing is drawn
    int hauteur = 0;
    Point premier;    // the device pixel of its top-left, counted from the window's
    // Row by row, one 0xAARRGGBB per device pixel, premultiplied by its alpha.
    std::vector<std::uint32_t> pixels;

    std::uint32_t pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x)];
    }
};

// `fin` drawn over the logical rectangle `couche` (window-local) at `ratio`: the rectangle's
// logical pixels from its top-left take the rendition's blocks in order, as far as it reaches.
RenditionAppareil renditionSurAppareil(const Picture& fin, Rect couche, double ratio);

}  // namespace hydrelle
