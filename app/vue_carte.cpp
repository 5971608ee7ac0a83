// Painting of the game's draw list with QPainter, and Qt's mouse, fingers and buttons turned into
// the game's window events.
#include "app/vue_carte.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QTimer>
#include <QTouchEvent>

#include <utility>

#include "app/pixel_pointeur.h"

namespace hydrelle {

namespace {

QRect versQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

QColor versQColor(Couleur c) { return QColor::fromRgb(versQRgb(c)); }

QString texte(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Qt numbers the mouse's buttons one bit each, the left one first, as the game does.
static_assert(static_cast<int>(Qt::LeftButton) == FenetreJeu::BoutonGauche);
static_assert(static_cast<int>(Qt::RightButton) == 2 && static_cast<int>(Qt::MiddleButton) == 4);
int bit(Qt::MouseButton bouton) { return static_cast<int>(bouton); }

// One of the map's pixels takes one logical pixel of the window, which is one CSS pixel of a page.
constexpr double EchelleCss = 1.0;

// The device pixels per logical pixel the painter writes, read from its transform rather than
// from the widget: under Qt 6.4's Wayland back end, an output whose scale changes under the
// window gives the widget the new ratio while its buffers keep the old one, and a picture drawn
// for the widget's ratio would be scaled down into them, its one-pixel lines broken.
qreal ratioPeint(const QPainter& p) { return p.deviceTransform().m11(); }

}  // namespace

VueCarte::VueCarte(FenetreJeu& jeu, const Polices& polices, QWidget* parent)
    : QWidget(parent), jeu_(jeu), polices_(polices) {
    setObjectName(QStringLiteral("Panel1"));
    // Every move reaches the hover routine, not only those with a button held.
    setMouseTracking(true);
    setAttribute(Qt::WA_AcceptTouchEvents);
    const std::pair<BoutonFenetre, const char*> noms[] = {
        {BoutonFenetre::Retour, "Retour"}, {BoutonFenetre::Commencer, "Commencer"}, {BoutonFenetre::Apropos, "Apropos"}};
    for (const auto& [quel, nom] : noms) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        // Enter, like Space, presses the focused button; the button does not become the
        // window's default one for all that.
        b->setAutoDefault(true);
        // Focused by a click only when the core says the click is the button's (see souris).
        b->setFocusPolicy(Qt::TabFocus);
        // Its moves, those Qt gives it from a rounded position included, go to the core.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        boutons_[static_cast<std::size_t>(quel)] = b;
    }
    // Retour lies on the panel: the style draws a button's outline from the colour of what it
    // lies on, the panel's blue.
    QPalette couleurs = bouton(BoutonFenetre::Retour)->palette();
    couleurs.setColor(QPalette::Window, versQColor(PanneauApropos::Fond));
    bouton(BoutonFenetre::Retour)->setPalette(couleurs);
    connect(bouton(BoutonFenetre::Commencer), &QPushButton::clicked, this, [this] {
        jeu_.CommencerClick();
        actualiser();
    });
    connect(bouton(BoutonFenetre::Apropos), &QPushButton::clicked, this, [this] {
        jeu_.AproposClick();
        actualiser();
    });
    connect(bouton(BoutonFenetre::Retour), &QPushButton::clicked, this, [this] {
        jeu_.RetourClick();
        actualiser();
    });
    // Retour comes first but is skipped while its panel is hidden.
    setTabOrder(bouton(BoutonFenetre::Retour), bouton(BoutonFenetre::Commencer));
    setTabOrder(bouton(BoutonFenetre::Commencer), bouton(BoutonFenetre::Apropos));
    actualiser();
}

void VueCarte::actualiser() {
    QRegion zone;
    for (const Rect& r : jeu_.takeDirty()) zone += versQRect(r);
    if (!zone.isEmpty()) update(zone);
    std::array<const ElementAffichage*, 3> places{};
    const ListeAffichage liste = jeu_.affichage();
    for (const ElementAffichage& e : liste)
        if (e.genre == ElementAffichage::Genre::Bouton) places[static_cast<std::size_t>(e.bouton)] = &e;
    for (std::size_t i = 0; i < boutons_.size(); ++i) {
        QPushButton* b = boutons_[i];
        if (!places[i]) {
            b->hide();
            continue;
        }
        b->setGeometry(versQRect(places[i]->rect));
        b->setText(texte(places[i]->legende));
        b->show();
    }
}

QPushButton* VueCarte::natif(std::optional<BoutonFenetre> b) const {
    return b ? boutons_[static_cast<std::size_t>(*b)] : nullptr;
}

bool VueCarte::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: doigts(static_cast<QTouchEvent&>(*e)); return true;
        default: return QWidget::event(e);
    }
}

bool VueCarte::eventFilter(QObject* objet, QEvent* e) {
    if (envoi_) return false;
    switch (e->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // The button gets it only from souris, if the core's pixel says it is the button's.
            souris(static_cast<QMouseEvent&>(*e), static_cast<QWidget&>(*objet));
            e->accept();
            return true;
        case QEvent::Enter: {
            // The pointer may enter the window straight onto a button, with no move to follow.
            const auto& entree = static_cast<QEnterEvent&>(*e);
            jeu_.pointerMove(pixelSousPointeur(entree, static_cast<QWidget&>(*objet), *this));
            actualiser();
            return false;
        }
        default: return false;
    }
}

void VueCarte::mouseMoveEvent(QMouseEvent* event) {
    if (!envoi_) souris(*event, *this);
}

void VueCarte::mousePressEvent(QMouseEvent* event) {
    if (!envoi_) souris(*event, *this);
}

void VueCarte::mouseReleaseEvent(QMouseEvent* event) {
    if (!envoi_) souris(*event, *this);
}

// Qt reports a double click as press, release, double click, release: the second press
// becomes the game's double click, which answers nothing, so a double click counts once.
void VueCarte::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!envoi_) souris(*event, *this);
}

// Under Wayland the pointer entering the window comes with no move: the entry is the move.
void VueCarte::enterEvent(QEnterEvent* event) {
    if (envoi_) return;
    jeu_.pointerMove(pixelSousPointeur(*event, *this));
    actualiser();
}

void VueCarte::souris(const QMouseEvent& event, const QWidget& recu) {
    // A finger plays through the touch events; what a platform or Qt makes of it as a mouse
    // would play it a second time.
    if (event.pointingDevice() && event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) return;
    const Point p = pixelSousPointeur(event, recu, *this);
    const int b = bit(event.button());
    switch (event.type()) {
        case QEvent::MouseMove: jeu_.pointerMove(p); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            jeu_.pointerPress(p, b, event.type() == QEvent::MouseButtonDblClick);
            if (!doigt_ && !tenu_) {
                tenu_ = natif(jeu_.boutonTenu());
                // Given by Qt to the widget its rounded position falls in; here, to the button
                // the game says was pressed.
                if (tenu_) tenu_->setFocus(Qt::MouseFocusReason);
            }
            break;
        case QEvent::MouseButtonRelease: jeu_.pointerRelease(p, b); break;
        default: break;
    }
    // While a finger plays, the native button it holds, if any, is its own.
    if (tenu_ && !doigt_) {
        transmettre(event.type(), p, event.button(), event.buttons(), event.modifiers());
        if (!jeu_.boutonTenu()) tenu_ = nullptr;
    }
    actualiser();
}

void VueCarte::doigts(QTouchEvent& event) {
    event.accept();
    if (event.type() == QEvent::TouchCancel) {
        if (doigt_) {
            doigt_.reset();
            jeu_.annuler();
            // Released off the button: no click.
            if (tenu_) lacher({-1, -1}, Qt::LeftButton);
        }
        actualiser();
        return;
    }
    if (event.type() == QEvent::TouchBegin && doigt_) {
        // A contact whose end never came: it ends here, with no answer.
        doigt_.reset();
        jeu_.annuler();
        if (tenu_) lacher({-1, -1}, Qt::LeftButton);
    }
    const qreal ratio = devicePixelRatioF();
    const QPoint origine = mapTo(window(), QPoint(0, 0));
    for (const QEventPoint& point : event.points()) {
        // Qt maps a touch point for the widget from its global position, unrounded; the scene
        // position is not always the window's.
        const Point p = pixelSousPointeur(point.position() + QPointF(origine), ratio, origine);
        if (event.type() == QEvent::TouchBegin) {
            // Under a held mouse button the finger plays no part, as the game ignores it.
            if (QGuiApplication::mouseButtons() != Qt::NoButton) break;
            doigt_ = point.id();
            jeu_.toucher(p, EchelleCss);
            tenu_ = natif(jeu_.boutonTenu());
            if (tenu_) {
                tenu_->setFocus(Qt::MouseFocusReason);
                transmettre(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, event.modifiers());
            }
            break;
        }
        if (!doigt_ || point.id() != *doigt_) continue;
        if (point.state() == QEventPoint::State::Released) {
            doigt_.reset();
            jeu_.lever(p);
            if (tenu_) lacher(p, Qt::LeftButton);
        } else {
            jeu_.glisser(p);
            if (tenu_) transmettre(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, event.modifiers());
        }
    }
    actualiser();
}

void VueCarte::lacher(Point p, Qt::MouseButton bouton) {
    transmettre(QEvent::MouseButtonRelease, p, bouton, Qt::NoButton, Qt::NoModifier);
    tenu_ = nullptr;
}

void VueCarte::transmettre(QEvent::Type type, Point p, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                           Qt::KeyboardModifiers modificateurs) {
    // Hidden while held, the button takes nothing more, as a hidden widget loses its grab.
    if (!tenu_ || !tenu_->isVisible()) return;
    const QPointF dansBouton(p.x - tenu_->x(), p.y - tenu_->y());
    const QPointF dansFenetre = QPointF(mapTo(window(), QPoint(p.x, p.y)));
    QMouseEvent copie(type, dansBouton, dansFenetre, tenu_->mapToGlobal(dansBouton), bouton, boutons, modificateurs);
    envoi_ = true;
    QApplication::sendEvent(tenu_, &copie);
    envoi_ = false;
}

void VueCarte::paintEvent(QPaintEvent* event) {
    // What the first paint does without but the pointer needs (the pictures hidden at start):
    // given right after it, in a call queued before any input can be handled, or at the first
    // pointer event or later paint if one comes first.
    if (!peint_) {
        peint_ = true;
        QTimer::singleShot(0, this, [this] {
            jeu_.completer();
            actualiser();
        });
    } else {
        jeu_.completer();
    }
    QPainter p(this);
    // Pictures keep their pixels at any device pixel ratio: scaled without smoothing, every
    // overlay stays aligned pixel for pixel with the map beneath it.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRegion zone = event->region();
    const QPoint origine = mapTo(window(), QPoint(0, 0));
    for (const ElementAffichage& e : jeu_.affichage()) {
        const QRect r = versQRect(e.rect);
        const QRect cadre = r & versQRect(e.cadre);
        if (!zone.intersects(cadre)) continue;
        switch (e.genre) {
            case ElementAffichage::Genre::Aplat:
                p.setClipping(false);
                p.fillRect(cadre, versQColor(e.couleur));
                break;
            case ElementAffichage::Genre::Image:
                p.setClipRect(cadre);
                peindreImage(p, e, origine);
                break;
            case ElementAffichage::Genre::Etiquette: {
                const Layer& couche = *e.couche;
                p.setClipRect(cadre);
                if (!couche.transparent) p.fillRect(r, versQColor(couche.color));
                p.setFont(polices_.police(couche.font));
                p.setPen(versQColor(couche.font.color));
                p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(couche.caption));
                break;
            }
            case ElementAffichage::Genre::Bouton: break;  // a native button of its own
        }
    }
}

void VueCarte::peindreImage(QPainter& p, const ElementAffichage& e, QPoint origine) {
    const Layer& couche = *e.couche;
    // On a screen of finer pixels the map's layer is drawn from its rendition over the same
    // logical rectangle, one image pixel per device pixel, laid out from the window's top-left
    // as the pointer is read. Made for the device, it holds the device pixels of the layer's own
    // logical pixels, which a clip to the layer's logical rectangle could cut at a fractional
    // edge. The panel's credits carry no rendition.
    if (e.scene == SceneFenetre::Carte) {
        const Rect dansFenetre{e.rect.left + origine.x(), e.rect.top + origine.y(), e.rect.width, e.rect.height};
        if (const auto fin = renditions_.dessin(couche.name, dansFenetre, ratioPeint(p))) {
            if (fin->ajuste) p.setClipping(false);
            p.drawImage(fin->position - QPointF(origine), *fin->image);
            return;
        }
    }
    const QImage& image = images_.image(couche.picture);
    if (!image.isNull()) p.drawImage(QPoint(e.rect.left, e.rect.top), image);
}

}  // namespace hydrelle
