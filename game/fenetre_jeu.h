// The game's window: the board, the about panel shown over it, the three buttons, the pointer
// routed between them as a toolkit routes it between a panel and its children, and the list
// of what to draw. The desktop window and the page only translate their events into it and
// paint what it lists; tests drive it headless.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/liste_affichage.h"
#include "game/panneau_apropos.h"
#include "game/plateau.h"
#include "game/portee.h"
#include "game/voisine.h"

namespace hydrelle {

// The keys a player without a pointer plays the map with: the arrows, Enter or Space to answer,
// Escape to put the light out.
enum class Touche { Gauche, Droite, Haut, Bas, Valider, Eteindre };

struct OptionsFenetre {
    FournisseurImages images{};
    Horloge horloge = horlogeSysteme;
    const TextMeasure* mesure = nullptr;
    OuvreurLiens ouvrir{};
};

class FenetreJeu {
public:
    static constexpr std::string_view LegendeApropos = "A propos...";
    static constexpr std::string_view LegendeRetour = "Retour";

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

    // Mouse events at the pixel under the pointer, in the map's coordinates (see pixelSous),
    // which may lie outside the map. `bouton` is one of the mouse's buttons, as a bit: the left
    // one presses and clicks what lies under it, the others only hold the pointer. Whatever
    // received the first press (the map, the panel, a button, or nothing outside the map) keeps
    // the pointer while any button is held, as a toolkit's grab does, also once it is hidden:
    // it then takes the moves and the release to no effect.
    static constexpr int BoutonGauche = 1;
    void pointerMove(Point p);
    void pointerPress(Point p, int bouton = BoutonGauche, bool doubleClic = false);
    void pointerRelease(Point p, int bouton = BoutonGauche);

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

    // A key for the map. An arrow lights the river Voisinage::voisine() finds from the lit one
    // (from the map's centre with none lit), by a pointer move at its point, as a mouse
    // arriving there would; with nothing that way, nothing changes. Valider answers the lit
    // river as a click there would (the pointer moved to its point, pressed and released), and
    // nothing when none is lit or it cannot be lit at any point now. The light stays where
    // the keys left it, as under a mouse that has not moved. Eteindre puts the light out.
    // While a mouse button or a finger holds the pointer the hand plays, not the keys: the key
    // does nothing and is left to the page. Returns whether the key was the map's, which the
    // page then keeps the browser from acting on (scrolling under an arrow or Space).
    bool touche(Touche t);

    // The window's button that holds the pointer: the one a press or a finger began on, until
    // the last button is released or the finger lifts. A toolkit's own button takes those
    // events then, the game none of them.
    std::optional<BoutonFenetre> boutonTenu() const {
        return tenue_ == Surface::Bouton ? boutonTenu_ : std::nullopt;
    }

    // Rectangles to repaint since the last take, in the map's coordinates, both scenes.
    std::vector<Rect> takeDirty();

    // Everything shown now, lowest first: the map's shown layers in stacking order, then the
    // panel while shown (ground, layers, raised edge, Retour), then Commencer and "A propos...".
    // Valid until the next change of the game.
    ListeAffichage affichage() const;

    // The about panel's labels and credits as words, in reading order and in the map's
    // coordinates, while it shows; none while it is hidden.
    std::vector<MotsPanneau> motsPanneau() const;

    // What the game says now, for a screen reader: whether the last answer was right (and
    // which river was asked when it was not), the question shown or the end, and the score,
    // each a sentence ending with its punctuation, one space apart; empty while no game runs.
    std::string annonce() const;

private:
    // What may hold the pointer: a button's or the bare outside's hold takes every event to no effect.
    enum class Surface { Aucune, Carte, Panneau, Bouton, Dehors };
    // What the pointer at p reaches when nothing holds it, and which button if it is one.
    Surface sous(Point p, std::optional<BoutonFenetre>* bouton = nullptr) const;
    // Takes hold of what lies under p.
    void prendre(Point p);
    // What takes an event at p: the surface held, or the one under p.
    Surface destinataire(Point p) const;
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
    std::optional<BoutonFenetre> boutonTenu_;
    int boutons_ = 0;  // the mouse's buttons held, one bit each
    bool touche_ = false;  // the surface held is held by a finger or a pen
    double portee_ = PorteeDoigtCss;  // in map pixels
    // Read from the pictures at the first key, once every picture is given.
    std::optional<Voisinage> voisinage_;
};

}  // namespace hydrelle
