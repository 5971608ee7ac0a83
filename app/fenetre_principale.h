// The main window: the map panel Panel1 with the buttons Commencer and Apropos, held at the
// top-left of a scroll area, and the board that runs the game behind them.
#pragma once

#include <QWidget>

#include "app/mesure_texte_qt.h"
#include "app/polices.h"
#include "game/plateau.h"

class QPushButton;

namespace hydrelle {

class PanneauCarte;

class FenetrePrincipale : public QWidget {
public:
    explicit FenetrePrincipale(FournisseurImages images, Horloge horloge = horlogeSysteme);

    Plateau& plateau() { return plateau_; }

private:
    void CommencerClick();
    void AproposClick();

    Polices polices_;
    MesureTexteQt mesure_{polices_};
    // Declared before the board, which captions it through its callback.
    QPushButton* Commencer = nullptr;
    Plateau plateau_;
    PanneauCarte* Panel1 = nullptr;
    QPushButton* Apropos = nullptr;
};

}  // namespace hydrelle
