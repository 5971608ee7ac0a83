// Which pixel of a widget the pointer is over, at any device pixel ratio.
#pragma once

#include <QPoint>
#include <QPointF>

#include "map/geometrie.h"

class QMouseEvent;
class QWidget;

namespace hydrelle {

// The logical pixel of the window shown by the device pixel under a window-local logical
// position. Qt hands out the window system's integer device positions divided by the ratio;
// the device pixel is the one whose square holds that position, and it shows the logical
// pixel its centre falls in, as the painter draws it (on a border, the first of the two). `origine` is where the widget's
// top-left lies in the window, in logical pixels; the result is in the widget's pixels.
Point pixelSousPointeur(QPointF dansFenetre, qreal ratio, QPoint origine);

// The same for a mouse event that `widget` receives.
Point pixelSousPointeur(const QMouseEvent& event, const QWidget& widget);

}  // namespace hydrelle
