// The main window: the map panel Panel1 with the buttons Commencer and Apropos and the about
// panel Panel2, held at the top-left of a scroll area, and the board that runs the game behind them.
#pragma once

#include <QWidget>

#include <memory>

#include "app/lien_bureau.h"
#include "app/renditions.h"
#include "game/panneau_apropos.h"
#include "game/plateau.h"

class QPushButton;
class QScrollArea;

namespace hydrelle {

class PanneauAproposQt;
class PanneauCarte;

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
    Plateau& plateau();

    // Gives the map the renditions to draw on screens of a pixel ratio above 1.
    void changerRenditions(FournisseurImages source);

    void setVisible(bool visible) override;

private:
    struct Contenu;

    // Builds the board, the panels and the buttons, and shows them if the window is shown.
    void remplir();
    void CommencerClick();
    void AproposClick();
    void RetourClick();
    // Shows or hides Panel2, and the map's record of it with it.
    void montrerPanel2(bool visible);
    // Gives each picture layer of the map whose picture is still missing its picture, only
    // those shown if `seulementVisibles`.
    void donnerImages(bool seulementVisibles);

    FournisseurImages images_;
    // Held until the window is filled, which takes them over.
    Horloge horloge_;
    OuvreurLiens ouvrir_;
    FournisseurImages renditions_;
    QScrollArea* zone_ = nullptr;
    // Declared before the content, whose board captions it through its callback.
    QPushButton* Commencer = nullptr;
    std::unique_ptr<Contenu> contenu_;
    PanneauCarte* Panel1 = nullptr;
    QPushButton* Apropos = nullptr;
    PanneauAproposQt* Panel2 = nullptr;
    QPushButton* Retour = nullptr;
};

}  // namespace hydrelle
