// Reads the pointer from an unrounded position, never from the widget-local one: Qt rounds the
// latter to whole logical pixels, which at a ratio of 2 moves half the device pixels of a
// logical pixel onto its right or lower neighbour.
#include "app/pixel_pointeur.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <optional>

namespace hydrelle {

namespace {

// Position over ratio, times the ratio again, can land a hair below a whole device pixel.
constexpr double Tolerance = 1e-6;

// The painter gives a device pixel whose centre falls exactly on the border of two logical
// pixels (ratios 1.25, 1.5, 1.75) to the first of them.
int logiqueDeAppareil(double appareil, double ratio) {
    return static_cast<int>(std::ceil((appareil + 0.5) / ratio - Tolerance)) - 1;
}

int pixelLogique(double logique, double ratio) { return logiqueDeAppareil(std::floor(logique * ratio + Tolerance), ratio); }

}  // namespace

Point pixelSousPointeur(QPointF dansFenetre, qreal ratio, QPoint origine) {
    if (!(ratio > 0)) ratio = 1;
    return {pixelLogique(dansFenetre.x(), ratio) - origine.x(), pixelLogique(dansFenetre.y(), ratio) - origine.y()};
}

// Qt carries the unrounded position on one field or another depending on how the event
// came: a move within a widget keeps the scene position and rounds the global one; a move
// that enters a child widget leaves the scene position unset and keeps the global one. A
// candidate is trusted when it agrees with the rounded widget position, and one with a
// fraction is the unrounded one, since rounding leaves none.
Point pixelSousPointeur(const QMouseEvent& event, const QWidget& widget) {
    const QWidget* fenetre = widget.window();
    const QPoint origine = widget.mapTo(fenetre, QPoint(0, 0));
    const QPointF arrondie = event.position();
    QPointF candidats[2] = {event.scenePosition(), event.scenePosition()};
    if (const QWindow* natif = fenetre->windowHandle()) candidats[1] = natif->mapFromGlobal(event.globalPosition());
    std::optional<QPointF> choisie;
    for (const QPointF c : candidats) {
        const QPointF local = c - QPointF(origine);
        if (std::abs(local.x() - arrondie.x()) > 0.5 + Tolerance || std::abs(local.y() - arrondie.y()) > 0.5 + Tolerance)
            continue;
        const bool fraction = local.x() != std::floor(local.x()) || local.y() != std::floor(local.y());
        if (!choisie || fraction) choisie = c;
        if (fraction) break;
    }
    return pixelSousPointeur(choisie.value_or(arrondie + QPointF(origine)), widget.devicePixelRatioF(), origine);
}

PixelsAppareil pixelsAppareil(int logique, qreal ratio) {
    if (!(ratio > 0)) ratio = 1;
    PixelsAppareil p{static_cast<int>(std::floor(logique * ratio)) - 1, 0};
    while (logiqueDeAppareil(p.premier, ratio) < logique) ++p.premier;
    while (logiqueDeAppareil(p.premier + p.nombre, ratio) == logique) ++p.nombre;
    return p;
}

}  // namespace hydrelle
