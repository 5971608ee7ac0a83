// Painting of the layers in stacking order and translation of the mouse.
#include "app/panneau_carte.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include "app/pixel_pointeur.h"

namespace hydrelle {

namespace {

QRect versQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

QColor versQColor(Couleur c) { return QColor::fromRgb(versQRgb(c)); }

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

void PanneauCarte::faireDiffere() {
    if (!differe_) return;
    const auto travail = std::move(differe_);
    differe_ = nullptr;
    travail();
}

void PanneauCarte::paintEvent(QPaintEvent* event) {
    if (peint_)
        faireDiffere();
    else if (differe_)
        QTimer::singleShot(0, this, &PanneauCarte::faireDiffere);
    peint_ = true;
    QPainter p(this);
    // Pictures keep their pixels at any device pixel ratio: scaled without smoothing, every
    // overlay stays aligned pixel for pixel with the map beneath it.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRegion zone = event->region();
    for (LayerId id : scene_.stacking()) {
        // A hidden label is not asked its rectangle, which would size it to its caption now.
        if (!scene_.shown(id)) continue;
        const Layer& couche = scene_.layer(id);
        if (zone.intersects(versQRect(couche.rect))) peindre(p, couche);
    }
}

void PanneauCarte::peindre(QPainter& p, const Layer& couche) {
    const QRect r = versQRect(couche.rect);
    p.setClipRect(r);
    if (couche.kind == LayerKind::Picture) {
        // On a screen of finer pixels the layer's rendition covers the same logical rectangle,
        // one image pixel per device pixel, laid out from the window's top-left as the pointer
        // is read. Made for the device, it holds the device pixels of the layer's own logical
        // pixels, which a clip to the layer's logical rectangle could cut at a fractional edge.
        const QPoint origine = mapTo(window(), QPoint(0, 0));
        const Rect dansFenetre{couche.rect.left + origine.x(), couche.rect.top + origine.y(), couche.rect.width, couche.rect.height};
        if (const auto fin = renditions_.dessin(couche.name, dansFenetre, p.device()->devicePixelRatioF())) {
            if (fin->ajuste) p.setClipping(false);
            p.drawImage(fin->position - QPointF(origine), *fin->image);
            return;
        }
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
    faireDiffere();
    deplacerPointeur(pixelSousPointeur(*event, *this));
    repeindreMarques();
}

void PanneauCarte::mousePressEvent(QMouseEvent* event) {
    faireDiffere();
    if (event->button() == Qt::LeftButton) presserPointeur(pixelSousPointeur(*event, *this), false);
    repeindreMarques();
}

void PanneauCarte::mouseReleaseEvent(QMouseEvent* event) {
    faireDiffere();
    if (event->button() == Qt::LeftButton) relacherPointeur(pixelSousPointeur(*event, *this));
    repeindreMarques();
}

// Qt reports a double click as press, release, double click, release: the second press
// becomes the scene's double click, which answers nothing, so a double click counts once.
void PanneauCarte::mouseDoubleClickEvent(QMouseEvent* event) {
    faireDiffere();
    if (event->button() == Qt::LeftButton) presserPointeur(pixelSousPointeur(*event, *this), true);
    repeindreMarques();
}

}  // namespace hydrelle
