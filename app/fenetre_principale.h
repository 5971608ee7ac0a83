// The main window: the map widget Panel1, which paints the game's window and carries its buttons,
// held at the top-left of a scroll area, and the game's window behind it.
#pragma once

#include <QMetaObject>
#include <QWidget>

#include <memory>

#include "app/lien_bureau.h"
#include "game/fenetre_jeu.h"

class QScreen;
class QScrollArea;

namespace hydrelle {

class VueCarte;

// When the window builds what it shows.
enum class Remplissage {
    // In its constructor: the window is whole before anyone shows it.
    Immediat,
    // Right after it is first shown, before it is first painted: the window reaches the screen
    // without waiting for its fonts, its pictures and its board, which the first paint needs
    // but the window's appearance on the desktop does not.
    ApresAffichage,
};

class FenetrePrincipale : public QWidget {
public:
    // `ouvrir` opens the credits' links; tests pass their own to see what would be opened.
    explicit FenetrePrincipale(FournisseurImages images, Horloge horloge = horlogeSysteme,
                               OuvreurLiens ouvrir = ouvrirLienBureau,
                               Remplissage remplissage = Remplissage::Immediat);
    ~FenetrePrincipale() override;

    // Once the window is filled.
    FenetreJeu& jeu();
    Plateau& plateau() { return jeu().plateau(); }

    // Gives the map the renditions to draw on screens of a pixel ratio above 1.
    void changerRenditions(FournisseurImages source);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* e) override;

private:
    struct Contenu;

    // Builds the game's window, the map and its buttons, and shows them if the window is shown.
    void remplir();
    // Follows the screen the window lies on, whose pixel ratio the next paint draws at.
    void suivreEcran(QScreen* ecran);
    void repeindreTout();

    FournisseurImages images_;
    // Held until the window is filled, which takes them over.
    Horloge horloge_;
    OuvreurLiens ouvrir_;
    FournisseurImages renditions_;
    QScrollArea* zone_ = nullptr;
    std::unique_ptr<Contenu> contenu_;
    VueCarte* vue_ = nullptr;
    bool fenetreSuivie_ = false;
    QMetaObject::Connection dpiPhysique_;
    QMetaObject::Connection dpiLogique_;
};

}  // namespace hydrelle
