// Reads the pointer from the window-local position, never from the widget-local one: Qt rounds
// the latter to whole logical pixels, which at a ratio of 2 moves half the device pixels of a
// logical pixel onto its right or lower neighbour.
#include "app/pixel_pointeur.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace hydrelle {

namespace {

// Position over ratio, times the ratio again, can land a hair below a whole device pixel.
constexpr double Tolerance = 1e-6;

// The painter gives a device pixel whose centre falls exactly on the border of two logical
// pixels (ratios 1.25, 1.5, 1.75) to the first of them.
int pixelLogique(double logique, double ratio) {
    const double appareil = std::floor(logique * ratio + Tolerance);
    return static_cast<int>(std::ceil((appareil + 0.5) / ratio - Tolerance)) - 1;
}

}  // namespace

Point pixelSousPointeur(QPointF dansFenetre, qreal ratio, QPoint origine) {
    if (!(ratio > 0)) ratio = 1;
    return {pixelLogique(dansFenetre.x(), ratio) - origine.x(), pixelLogique(dansFenetre.y(), ratio) - origine.y()};
}

Point pixelSousPointeur(const QMouseEvent& event, const QWidget& widget) {
    const QWidget* fenetre = widget.window();
    return pixelSousPointeur(event.scenePosition(), widget.devicePixelRatioF(), widget.mapTo(fenetre, QPoint(0, 0)));
}

}  // namespace hydrelle
