// The main window: the map panel Panel1 with the buttons Commencer and Apropos and the about
// panel Panel2, held at the top-left of a scroll area, and the board that runs the game behind them.
#pragma once

#include <QWidget>

#include "app/lien_bureau.h"
#include "app/mesure_texte_qt.h"
#include "app/polices.h"
#include "app/renditions.h"
#include "game/panneau_apropos.h"
#include "game/plateau.h"

class QPushButton;

namespace hydrelle {

class PanneauAproposQt;
class PanneauCarte;

class FenetrePrincipale : public QWidget {
public:
    // `ouvrir` opens the credits' links; tests pass their own to see what would be opened.
    explicit FenetrePrincipale(FournisseurImages images, Horloge horloge = horlogeSysteme,
                               OuvreurLiens ouvrir = ouvrirLienBureau);

    Plateau& plateau() { return plateau_; }

    // Gives the map the renditions to draw on screens of a pixel ratio above 1.
    void changerRenditions(SourceRenditions source);

private:
    void CommencerClick();
    void AproposClick();
    void RetourClick();
    // Shows or hides Panel2, and the map's record of it with it.
    void montrerPanel2(bool visible);
    // Gives each picture layer of the map whose picture is still missing its picture, only
    // those shown if `seulementVisibles`.
    void donnerImages(bool seulementVisibles);

    Polices polices_;
    MesureTexteQt mesure_{polices_};
    FournisseurImages images_;
    // Built before the board, which takes the picture provider over.
    PanneauApropos modeleApropos_;
    // Declared before the board, which captions it through its callback.
    QPushButton* Commencer = nullptr;
    Plateau plateau_;
    PanneauCarte* Panel1 = nullptr;
    QPushButton* Apropos = nullptr;
    PanneauAproposQt* Panel2 = nullptr;
    QPushButton* Retour = nullptr;
};

}  // namespace hydrelle
