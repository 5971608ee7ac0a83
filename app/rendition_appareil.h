// The core's drawing of a rendition for a device of another pixel ratio, as a QImage the
// painter draws one pixel per device pixel (see map/rendition_appareil.h).
#pragma once

#include <QImage>
#include <QPoint>

#include "map/geometrie.h"
#include "map/picture.h"

namespace hydrelle {

struct ImageAppareil {
    QImage image;    // one pixel per device pixel, premultiplied, device pixel ratio 1
    QPoint premier;  // the device pixel of its top-left, counted from the window's
};

// `fin` drawn over the logical rectangle `couche` (window-local) at `ratio`; null image when
// nothing is drawn.
ImageAppareil imageSurAppareil(const Picture& fin, Rect couche, qreal ratio);

}  // namespace hydrelle
