// Painting of the layers in stacking order and translation of the mouse.
#include "app/panneau_carte.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

namespace hydrelle {

namespace {

QRect versQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

QColor versQColor(Couleur c) { return QColor::fromRgb(versQRgb(c)); }

// The panel pixel under the pointer. With a device pixel ratio above 1 the position can fall
// between logical pixels; flooring keeps it on the pixel the pointer is drawn over, which is
// what lets a river light from its exact pixel at any ratio.
Point pixelSous(const QMouseEvent* e) {
    const QPointF p = e->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

PanneauCarte::PanneauCarte(Scene& scene, const Polices& polices, QWidget* parent)
    : QWidget(parent), scene_(scene), polices_(polices) {
    // Every move reaches the hover routine, not only those with a button held.
    setMouseTracking(true);
}

void PanneauCarte::repeindreMarques() {
    QRegion zone;
    for (const Rect& r : scene_.takeDirty()) zone += versQRect(r);
    if (!zone.isEmpty()) update(zone);
}

void PanneauCarte::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Pictures keep their pixels at any device pixel ratio: scaled without smoothing, every
    // overlay stays aligned pixel for pixel with the map beneath it.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRegion zone = event->region();
    for (LayerId id : scene_.stacking()) {
        const Layer& couche = scene_.layer(id);
        if (couche.visible && zone.intersects(versQRect(couche.rect))) peindre(p, couche);
    }
}

void PanneauCarte::peindre(QPainter& p, const Layer& couche) {
    const QRect r = versQRect(couche.rect);
    p.setClipRect(r);
    if (couche.kind == LayerKind::Picture) {
        const QImage& image = images_.image(couche.picture);
        if (!image.isNull()) p.drawImage(r.topLeft(), image);
        return;
    }
    if (!couche.transparent) p.fillRect(r, versQColor(couche.color));
    p.setFont(polices_.police(couche.font));
    p.setPen(versQColor(couche.font.color));
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(couche.caption));
}

void PanneauCarte::deplacerPointeur(Point p) { scene_.pointerMove(p); }

void PanneauCarte::presserPointeur(Point p, bool doubleClic) {
    if (doubleClic)
        scene_.pointerDoubleClick(p);
    else
        scene_.pointerPress(p);
}

void PanneauCarte::relacherPointeur(Point p) { scene_.pointerRelease(p); }

void PanneauCarte::mouseMoveEvent(QMouseEvent* event) {
    deplacerPointeur(pixelSous(event));
    repeindreMarques();
}

void PanneauCarte::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) presserPointeur(pixelSous(event), false);
    repeindreMarques();
}

void PanneauCarte::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) relacherPointeur(pixelSous(event));
    repeindreMarques();
}

// Qt reports a double click as press, release, double click, release: the second press
// becomes the scene's double click, which answers nothing, so a double click counts once.
void PanneauCarte::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) presserPointeur(pixelSous(event), true);
    repeindreMarques();
}

}  // namespace hydrelle
