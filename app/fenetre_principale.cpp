// Builds the window around the game's window and its map, and follows the screen it lies on.
#include "app/fenetre_principale.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include "app/envoi_affichage.h"
#include "app/mesure_texte_qt.h"
#include "app/polices.h"
#include "app/vue_carte.h"
#include "map/carte.h"

namespace hydrelle {

namespace {

constexpr QSize TailleCarte{RectCarte.width, RectCarte.height};
constexpr QPoint PositionFenetre{258, 126};

}  // namespace

// What the window shows and what needs the fonts: built together, after the window itself.
struct FenetrePrincipale::Contenu {
    Contenu(FournisseurImages images, Horloge horloge, OuvreurLiens ouvrir)
        : jeu(OptionsFenetre{.images = std::move(images),
                             .horloge = std::move(horloge),
                             .mesure = &mesure,
                             .ouvrir = std::move(ouvrir)}) {}

    Polices polices;
    MesureTexteQt mesure{polices};
    FenetreJeu jeu;
};

FenetrePrincipale::FenetrePrincipale(FournisseurImages images, Horloge horloge, OuvreurLiens ouvrir,
                                     Remplissage remplissage)
    : images_(std::move(images)), horloge_(std::move(horloge)), ouvrir_(std::move(ouvrir)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("RIVALINE"));
    setBackgroundRole(QPalette::Button);

    // The map keeps its size and its place at the top-left whatever the window's size: the
    // button face shows around it, scroll bars come when the window is smaller.
    zone_ = new QScrollArea(this);
    zone_->setFrameShape(QFrame::NoFrame);
    zone_->setWidgetResizable(false);
    zone_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zone_->setFocusPolicy(Qt::NoFocus);
    zone_->viewport()->setBackgroundRole(QPalette::Button);

    // The client area, not the frame, is sized: frames differ from one desktop to the next.
    resize(TailleCarte);
    move(PositionFenetre);
    // Sized until the layout takes over, so that showing it asks nothing of the fonts.
    zone_->setGeometry(rect());
    if (remplissage == Remplissage::Immediat) remplir();
}

FenetrePrincipale::~FenetrePrincipale() = default;

void FenetrePrincipale::setVisible(bool visible) {
    // Until the first paint, which needs the content built below, the window shows the
    // button face, not whatever lay beneath it: the X server fills the window with it as it
    // maps it.
    if (visible && !testAttribute(Qt::WA_WState_Created))
        donnerFondFenetre(*this, palette().color(QPalette::Button));
    // Qt has asked the window system to map the window when this returns: the content is
    // built while the window appears, and is ready before the first paint, which only comes
    // from the event loop.
    QWidget::setVisible(visible);
    if (visible && !fenetreSuivie_) {
        if (QWindow* natif = windowHandle()) {
            fenetreSuivie_ = true;
            connect(natif, &QWindow::screenChanged, this, [this](QScreen* ecran) {
                suivreEcran(ecran);
                repeindreTout();
            });
            suivreEcran(natif->screen());
        }
    }
    if (visible && !contenu_) {
        envoyerRequetesAffichage();
        remplir();
    }
}

void FenetrePrincipale::remplir() {
    contenu_ = std::make_unique<Contenu>(std::move(images_), std::move(horloge_), std::move(ouvrir_));
    setFont(contenu_->polices.policeFenetre());

    vue_ = new VueCarte(contenu_->jeu, contenu_->polices);
    vue_->setFixedSize(TailleCarte);
    vue_->changerRenditions(std::move(renditions_));
    zone_->setWidget(vue_);
    // Laid out with its content: the layout asks the scroll area for its size, which the
    // area reckons from the font, and the first font anyone asks for sets up the system's
    // whole font configuration.
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(zone_);
    disposition->activate();
    // Given to Commencer, first in tab order, when the window first becomes active.
    vue_->bouton(BoutonFenetre::Commencer)->setFocus();
}

FenetreJeu& FenetrePrincipale::jeu() { return contenu_->jeu; }

void FenetrePrincipale::changerRenditions(FournisseurImages source) {
    if (vue_)
        vue_->changerRenditions(std::move(source));
    else
        renditions_ = std::move(source);
}

// A new screen, or a new pixel ratio on the same one: the map is drawn again whole, from the
// renditions and device drawings for the new ratio, which the painter reads at each paint.
bool FenetrePrincipale::event(QEvent* e) {
    if (e->type() == QEvent::ScreenChangeInternal) repeindreTout();
    return QWidget::event(e);
}

void FenetrePrincipale::suivreEcran(QScreen* ecran) {
    disconnect(dpiPhysique_);
    disconnect(dpiLogique_);
    if (!ecran) return;
    dpiPhysique_ = connect(ecran, &QScreen::physicalDotsPerInchChanged, this, &FenetrePrincipale::repeindreTout);
    dpiLogique_ = connect(ecran, &QScreen::logicalDotsPerInchChanged, this, &FenetrePrincipale::repeindreTout);
}

void FenetrePrincipale::repeindreTout() {
    if (vue_) vue_->update();
}

}  // namespace hydrelle
