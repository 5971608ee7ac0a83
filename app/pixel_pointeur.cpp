// Reads the pointer from an unrounded position, never from the widget-local one: Qt rounds the
// latter to whole logical pixels, which at a ratio of 2 moves half the device pixels of a
// logical pixel onto its right or lower neighbour.
#include "app/pixel_pointeur.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <optional>

#include "map/echelle.h"

namespace hydrelle {

namespace {

// Qt's rounded and unrounded positions of one event differ by half a pixel at most.
constexpr double Tolerance = 1e-6;

}  // namespace

Point pixelSousPointeur(QPointF dansFenetre, qreal ratio, QPoint origine) {
    const Point p = pixelSous(dansFenetre.x(), dansFenetre.y(), ratio);
    return {p.x - origine.x(), p.y - origine.y()};
}

// Qt carries the unrounded position on one field or another depending on how the event
// came: a move within a widget keeps the scene position and rounds the global one; a move
// that enters a child widget leaves the scene position unset and keeps the global one. A
// candidate is trusted when it agrees with the rounded widget position, and one with a
// fraction is the unrounded one, since rounding leaves none.
QPointF positionDansFenetre(const QSinglePointEvent& event, const QWidget& recu) {
    const QWidget* fenetre = recu.window();
    const QPoint origine = recu.mapTo(fenetre, QPoint(0, 0));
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
    return choisie.value_or(arrondie + QPointF(origine));
}

Point pixelSousPointeur(const QSinglePointEvent& event, const QWidget& recu, const QWidget& repere) {
    return pixelSousPointeur(positionDansFenetre(event, recu), repere.devicePixelRatioF(),
                             repere.mapTo(repere.window(), QPoint(0, 0)));
}

}  // namespace hydrelle
