// The main window as a front end without widgets of its own sees it: the board, the about
// panel shown over it, the three buttons, and the pointer routed between the map and the
// panel as a toolkit routes it between a panel and its child. The browser's page drives this;
// tests drive it headless.
#pragma once

#include <string>
#include <vector>

#include "game/panneau_apropos.h"
#include "game/plateau.h"

namespace hydrelle {

struct OptionsFenetre {
    FournisseurImages images{};
    Horloge horloge = horlogeSysteme;
    const TextMeasure* mesure = nullptr;
    OuvreurLiens ouvrir{};
};

class FenetreJeu {
public:
    // Built as the window starts: the pictures shown at start are given at once, the others
    // (every river overlay, the credits) by completer(), or by the first pointer event.
    explicit FenetreJeu(OptionsFenetre options);
    FenetreJeu(const FenetreJeu&) = delete;
    FenetreJeu& operator=(const FenetreJeu&) = delete;

    Plateau& plateau() { return plateau_; }
    const Plateau& plateau() const { return plateau_; }
    PanneauApropos& apropos() { return apropos_; }
    const PanneauApropos& apropos() const { return apropos_; }

    // Gives every picture not given yet; what the first frame does without.
    void completer();

    // The buttons Commencer, "A propos..." and Retour.
    void CommencerClick();
    void AproposClick();
    void RetourClick();
    bool panneauVisible() const;

    // Pointer events of the left button in the map's coordinates. The panel under a press
    // keeps the pointer until the release, as the toolkit's grab does.
    void pointerMove(Point p);
    void pointerPress(Point p, bool doubleClic = false);
    void pointerRelease(Point p);

    // Rectangles to repaint since the last take, in the map's coordinates, both scenes.
    std::vector<Rect> takeDirty();

    // What the game says now, as one line: the question shown, the score line, the end.
    std::string annonce() const;

private:
    enum class Surface { Aucune, Carte, Panneau };
    Surface sous(Point p) const;
    static Point dansPanneau(Point p);
    void donnerImages(bool seulementVisibles);

    FournisseurImages images_;
    // Built before the board, as the window builds them.
    PanneauApropos apropos_;
    Plateau plateau_;
    bool complete_ = false;
    Surface tenue_ = Surface::Aucune;
};

}  // namespace hydrelle
