// The main window as a front end without widgets of its own sees it: the board, the about
// panel shown over it, the three buttons, and the pointer routed between the map and the
// panel as a toolkit routes it between a panel and its child. The browser's page drives this;
// tests drive it headless.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/panneau_apropos.h"
#include "game/plateau.h"
#include "game/portee.h"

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

    // A finger or a pen in contact, in the map's coordinates; `echelleCss` is how many of the
    // page's CSS pixels one map pixel takes, which turns the finger's reach into map pixels.
    // On the map, while it touches, the river within reach lights as a pointer move there would
    // light it, and lifting answers that river, then puts the light out: the finger has left.
    // On the about panel it acts as the mouse's button: a tap on a credit is a click. The
    // surface touched keeps the contact until it ends, as a pressed button's grab does.
    void toucher(Point p, double echelleCss);
    void glisser(Point p);
    void lever(Point p);
    // The system took the contact over (a gesture, a call): nothing answered, no link opened.
    void annuler();

    // Rectangles to repaint since the last take, in the map's coordinates, both scenes.
    std::vector<Rect> takeDirty();

    // What the game says now, as one line: the question shown, the score line, the end.
    std::string annonce() const;

private:
    enum class Surface { Aucune, Carte, Panneau };
    Surface sous(Point p) const;
    static Point dansPanneau(Point p);
    void donnerImages(bool seulementVisibles);
    // Lights the river within the finger's reach of p, or puts the light out.
    std::optional<PointAtteint> atteindre(Point p);
    void eteindre();

    FournisseurImages images_;
    // Built before the board, as the window builds them.
    PanneauApropos apropos_;
    Plateau plateau_;
    bool complete_ = false;
    Surface tenue_ = Surface::Aucune;
    bool touche_ = false;  // the surface held is held by a finger or a pen
    double portee_ = PorteeDoigtCss;  // in map pixels
};

}  // namespace hydrelle
