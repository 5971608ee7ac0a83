// The panel's own look (blue ground, raised edge) under the layers its base paints.
#include "app/panneau_apropos_qt.h"

#include <QPainter>

namespace hydrelle {

namespace {

const QColor FondPanneau(0, 0, 255);

}  // namespace

PanneauAproposQt::PanneauAproposQt(PanneauApropos& modele, const Polices& polices, QWidget* parent)
    : PanneauCarte(modele.scene(), polices, parent), modele_(modele) {
    const Rect& r = PanneauApropos::RectPanneau;
    setGeometry(r.left, r.top, r.width, r.height);
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::Window, FondPanneau);
    setPalette(couleurs);
    setBackgroundRole(QPalette::Window);
    // Qt fills every repainted rectangle with the blue before the layers are drawn, so a
    // credit's margins beyond its picture show the panel's blue.
    setAutoFillBackground(true);
}

void PanneauAproposQt::deplacerPointeur(Point p) { modele_.pointerMove(p); }

void PanneauAproposQt::presserPointeur(Point p, bool doubleClic) {
    if (doubleClic)
        modele_.pointerDoubleClick(p);
    else
        modele_.pointerPress(p);
}

void PanneauAproposQt::relacherPointeur(Point p) { modele_.pointerRelease(p); }

// The panel's caption is not drawn: it would lie under the map-source credit, which always
// covers it, so the panel shows no text of its own.
void PanneauAproposQt::paintEvent(QPaintEvent* event) {
    PanneauCarte::paintEvent(event);
    // A raised edge one pixel wide, as a raised panel is drawn on the desktop: light on the
    // top and left, shadow on the right and bottom, which take the top-right and bottom-left
    // corners.
    QPainter p(this);
    const int l = width();
    const int h = height();
    const QColor clair = palette().color(QPalette::Light);
    const QColor ombre = palette().color(QPalette::Dark);
    p.fillRect(0, 0, l - 1, 1, clair);
    p.fillRect(0, 0, 1, h - 1, clair);
    p.fillRect(l - 1, 0, 1, h, ombre);
    p.fillRect(0, h - 1, l, 1, ombre);
}

}  // namespace hydrelle
