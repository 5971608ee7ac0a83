// Builds the window around the board and the about panel, and wires their buttons.
#include "app/fenetre_principale.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/envoi_affichage.h"
#include "app/mesure_texte_qt.h"
#include "app/panneau_apropos_qt.h"
#include "app/panneau_carte.h"
#include "app/polices.h"
#include "game/montrer_apropos.h"
#include "game/panneau_apropos.h"

namespace hydrelle {

namespace {

constexpr QSize TaillePanneau{582, 604};
constexpr QPoint PositionFenetre{258, 126};

QPushButton* bouton(const char* nom, const QString& legende, const QRect& place, QWidget* parent) {
    auto* b = new QPushButton(legende, parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(place);
    // Enter, like Space, presses the focused button; the button does not become the
    // window's default one for all that.
    b->setAutoDefault(true);
    return b;
}

}  // namespace

// What the window shows and what needs the fonts: built together, after the window itself.
struct FenetrePrincipale::Contenu {
    Contenu(FournisseurImages& images, Horloge horloge, OuvreurLiens ouvrir,
            std::function<void(std::string_view)> legendeCommencer)
        : modeleApropos(images, std::move(ouvrir), &mesure),
          // The board's layers get their pictures from the window: those shown at start
          // before the first paint, the others (every river overlay) just after it.
          plateau(OptionsPlateau{.images = {},
                                 .horloge = std::move(horloge),
                                 .mesure = &mesure,
                                 .legendeCommencer = std::move(legendeCommencer)}) {}

    Polices polices;
    MesureTexteQt mesure{polices};
    // Built before the board, which takes the picture provider over.
    PanneauApropos modeleApropos;
    Plateau plateau;
};

FenetrePrincipale::FenetrePrincipale(FournisseurImages images, Horloge horloge, OuvreurLiens ouvrir,
                                     Remplissage remplissage)
    : images_(std::move(images)), horloge_(std::move(horloge)), ouvrir_(std::move(ouvrir)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("RIVALINE"));
    setBackgroundRole(QPalette::Button);

    // The panel keeps its size and its place at the top-left whatever the window's size:
    // the button face shows around it, scroll bars come when the window is smaller.
    zone_ = new QScrollArea(this);
    zone_->setFrameShape(QFrame::NoFrame);
    zone_->setWidgetResizable(false);
    zone_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zone_->setFocusPolicy(Qt::NoFocus);
    zone_->viewport()->setBackgroundRole(QPalette::Button);

    // The client area, not the frame, is sized: frames differ from one desktop to the next.
    resize(TaillePanneau);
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
    if (visible && !contenu_) {
        envoyerRequetesAffichage();
        remplir();
    }
}

void FenetrePrincipale::remplir() {
    contenu_ = std::make_unique<Contenu>(images_, std::move(horloge_), std::move(ouvrir_), [this](std::string_view legende) {
        if (Commencer) Commencer->setText(QString::fromUtf8(legende.data(), static_cast<qsizetype>(legende.size())));
    });
    const Polices& polices = contenu_->polices;
    Plateau& plateau = contenu_->plateau;
    setFont(polices.policeFenetre());

    donnerImages(true);
    Panel1 = new PanneauCarte(plateau.scene(), polices);
    Panel1->differer([this] { donnerImages(false); });
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(TaillePanneau);
    Panel1->changerRenditions(std::move(renditions_));
    // Created before the buttons, so they lie above it; it covers none of them.
    Panel2 = new PanneauAproposQt(contenu_->modeleApropos, polices, Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Retour = bouton("Retour", QStringLiteral("Retour"), {107, 144, 75, 25}, Panel2);
    Commencer = bouton("Commencer", QString::fromStdString(plateau.legendeCommencer()), {24, 16, 81, 25}, Panel1);
    Apropos = bouton("Apropos", QStringLiteral("A propos..."), {133, 16, 81, 25}, Panel1);
    zone_->setWidget(Panel1);
    // Laid out with its content: the layout asks the scroll area for its size, which the
    // area reckons from the font, and the first font anyone asks for sets up the system's
    // whole font configuration.
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(zone_);
    disposition->activate();

    connect(Commencer, &QPushButton::clicked, this, &FenetrePrincipale::CommencerClick);
    connect(Apropos, &QPushButton::clicked, this, &FenetrePrincipale::AproposClick);
    connect(Retour, &QPushButton::clicked, this, &FenetrePrincipale::RetourClick);
    // Retour comes first but is skipped while its panel is hidden.
    setTabOrder(Retour, Commencer);
    setTabOrder(Commencer, Apropos);
    // Hidden by Qt itself, so that nothing in the panel is drawn or takes the pointer or a key.
    montrerPanel2(false);
    // Given to Commencer, first in tab order, when the window first becomes active.
    Commencer->setFocus();
    Panel1->repeindreMarques();
}

Plateau& FenetrePrincipale::plateau() { return contenu_->plateau; }

void FenetrePrincipale::donnerImages(bool seulementVisibles) {
    if (!images_) return;
    Scene& scene = contenu_->plateau.scene();
    for (LayerId id = 0; id < scene.size(); ++id) {
        if (scene.kind(id) != LayerKind::Picture || (seulementVisibles && !scene.shown(id))) continue;
        const Layer& couche = scene.layer(id);
        if (!couche.picture) scene.setPicture(id, images_(couche.name));
    }
}

void FenetrePrincipale::changerRenditions(FournisseurImages source) {
    if (Panel1)
        Panel1->changerRenditions(std::move(source));
    else
        renditions_ = std::move(source);
}

void FenetrePrincipale::CommencerClick() {
    contenu_->plateau.CommencerClick();
    Panel1->repeindreMarques();
}

// Showing and hiding the panel leaves the credits, the focus and the game as they are.
void FenetrePrincipale::AproposClick() { montrerPanel2(true); }

void FenetrePrincipale::RetourClick() { montrerPanel2(false); }

void FenetrePrincipale::montrerPanel2(bool visible) {
    // Hidden under a held mouse button, the panel loses the pointer as Qt's own grab on it
    // ends: the release lands on the map.
    montrerApropos(contenu_->plateau, contenu_->modeleApropos, visible);
    Panel2->setVisible(visible);
    Panel1->repeindreMarques();
}

}  // namespace hydrelle
