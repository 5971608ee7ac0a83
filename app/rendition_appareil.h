// A rendition at twice the resolution as a screen of another pixel ratio shows it. Each device
// pixel stands for one logical pixel, the one the pointer designates there, and shows the mean
// of the part of that pixel's 2 x 2 block it covers, never any of a neighbour's: a line drawn
// at any strength lies over a logical pixel of its own, where the game looks for it.
#pragma once

#include <QImage>
#include <QPoint>

#include "map/geometrie.h"
#include "map/picture.h"

namespace hydrelle {

struct RenditionAppareil {
    QImage image;    // one pixel per device pixel, premultiplied, device pixel ratio 1
    QPoint premier;  // the device pixel of its top-left, counted from the window's
};

// `fin` drawn over the logical rectangle `couche` (window-local) at `ratio`: the rectangle's
// logical pixels from its top-left take the rendition's blocks in order, as far as it reaches.
RenditionAppareil renditionSurAppareil(const Picture& fin, Rect couche, qreal ratio);

}  // namespace hydrelle
