// Which pixel of a widget the pointer is over, at any device pixel ratio.
#pragma once

#include <QPoint>
#include <QPointF>

#include "map/geometrie.h"

class QSinglePointEvent;
class QWidget;

namespace hydrelle {

// The logical pixel of the window shown by the device pixel under a window-local logical
// position (see pixelSous). Qt hands out the window system's integer device positions divided by
// the ratio; the device pixel is the one whose square holds that position. `origine` is where
// the widget's top-left lies in the window, in logical pixels; the result is in the widget's
// pixels.
Point pixelSousPointeur(QPointF dansFenetre, qreal ratio, QPoint origine);

// The unrounded window-local position of a mouse or enter event that `recu` receives.
QPointF positionDansFenetre(const QSinglePointEvent& event, const QWidget& recu);

// The pixel of `repere` (the receiver itself, or a widget of the same window holding it) under
// a mouse or enter event that `recu` receives.
Point pixelSousPointeur(const QSinglePointEvent& event, const QWidget& recu, const QWidget& repere);
inline Point pixelSousPointeur(const QSinglePointEvent& event, const QWidget& recu) {
    return pixelSousPointeur(event, recu, recu);
}

}  // namespace hydrelle
