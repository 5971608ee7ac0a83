// Builds the window around the board and the about panel, and wires their buttons.
#include "app/fenetre_principale.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/panneau_apropos_qt.h"
#include "app/panneau_carte.h"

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

FenetrePrincipale::FenetrePrincipale(FournisseurImages images, Horloge horloge, OuvreurLiens ouvrir)
    : images_(std::move(images)),
      modeleApropos_(images_, std::move(ouvrir), &mesure_),
      // The board's layers get their pictures below: those shown at start before the first
      // paint, the others (every river overlay) just after it.
      plateau_(OptionsPlateau{.images = {},
                              .horloge = std::move(horloge),
                              .mesure = &mesure_,
                              .legendeCommencer = [this](std::string_view legende) {
                                  if (Commencer)
                                      Commencer->setText(QString::fromUtf8(
                                          legende.data(), static_cast<qsizetype>(legende.size())));
                              }}) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("RIVALINE"));
    setFont(polices_.policeFenetre());
    setBackgroundRole(QPalette::Button);

    // The panel keeps its size and its place at the top-left whatever the window's size:
    // the button face shows around it, scroll bars come when the window is smaller.
    auto* zone = new QScrollArea(this);
    zone->setFrameShape(QFrame::NoFrame);
    zone->setWidgetResizable(false);
    zone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zone->setFocusPolicy(Qt::NoFocus);
    zone->viewport()->setBackgroundRole(QPalette::Button);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(zone);

    donnerImages(true);
    Panel1 = new PanneauCarte(plateau_.scene(), polices_);
    Panel1->differer([this] { donnerImages(false); });
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(TaillePanneau);
    // Created before the buttons, so they lie above it; it covers none of them.
    Panel2 = new PanneauAproposQt(modeleApropos_, polices_, Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Retour = bouton("Retour", QStringLiteral("Retour"), {107, 144, 75, 25}, Panel2);
    Commencer = bouton("Commencer", QString::fromStdString(plateau_.legendeCommencer()), {24, 16, 81, 25}, Panel1);
    Apropos = bouton("Apropos", QStringLiteral("A propos..."), {133, 16, 81, 25}, Panel1);
    zone->setWidget(Panel1);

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

    // The client area, not the frame, is sized: frames differ from one desktop to the next.
    resize(TaillePanneau);
    move(PositionFenetre);
    Panel1->repeindreMarques();
}

void FenetrePrincipale::donnerImages(bool seulementVisibles) {
    if (!images_) return;
    Scene& scene = plateau_.scene();
    for (LayerId id = 0; id < scene.size(); ++id) {
        if (scene.kind(id) != LayerKind::Picture || (seulementVisibles && !scene.shown(id))) continue;
        const Layer& couche = scene.layer(id);
        if (!couche.picture) scene.setPicture(id, images_(couche.name));
    }
}

void FenetrePrincipale::changerRenditions(SourceRenditions source) { Panel1->changerRenditions(std::move(source)); }

void FenetrePrincipale::CommencerClick() {
    plateau_.CommencerClick();
    Panel1->repeindreMarques();
}

// Showing and hiding the panel leaves the credits, the focus and the game as they are.
void FenetrePrincipale::AproposClick() { montrerPanel2(true); }

void FenetrePrincipale::RetourClick() { montrerPanel2(false); }

void FenetrePrincipale::montrerPanel2(bool visible) {
    Panel2->setVisible(visible);
    plateau_.scene().setWindowedVisible(plateau_.Panel2(), visible);
    Panel1->repeindreMarques();
}

}  // namespace hydrelle
