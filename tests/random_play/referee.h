// Plays events on the game's window, headless, as the desktop window and the page hand them
// over, and checks the rules of the game, of the about panel and of the pointer's routing
// after every one of them. It keeps its own account of the routing (which surface takes an
// event, whether a handler is reached), written from the window's rules: whatever took the
// first press (the map, the shown panel, a button, the outside of the map) holds the pointer
// while any mouse button is down, also once hidden; only the left button presses. It reads
// what the screen shows, never the engine's own state.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events.h"
#include "game/fenetre_jeu.h"

namespace hydrelle::random_play {

class Referee {
public:
    // `clockStart`: the first second the board's clock answers; it moves on one second per
    // start, so the games of a run draw different orders and a replay draws the same.
    Referee(std::time_t clockStart, const FournisseurImages& images);

    // Plays one event; the first rule it breaks, or nothing.
    std::optional<std::string> play(const Event& e);

    // What the events made happen, to tell a run that played from one that only wandered.
    struct Counts {
        long starts = 0, answers = 0, ends = 0, lit = 0;
        long creditsLit = 0, links = 0, hiddenWhileHeld = 0;
        // First presses whose hold keeps the map from the pointer: on a button, outside the
        // map, and first presses of another button than the left one (anywhere).
        long heldByButton = 0, heldOutside = 0, heldByOtherButton = 0;
        // Moves over the map's handlers that a hold elsewhere kept from them, and events a
        // hidden panel took to no effect.
        long movesKeptFromMap = 0, lostToHiddenPanel = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    struct Look {
        bool visible;
        std::string caption;
        Couleur color;
        bool transparent;
        Rect rect;
        friend bool operator==(const Look&, const Look&) = default;
    };
    struct SceneLook {
        std::vector<Look> layers;
        std::vector<LayerId> order;
        friend bool operator==(const SceneLook&, const SceneLook&) = default;
    };
    // The map as shown, with the caption of Commencer and whether the panel covers it.
    struct Snapshot {
        SceneLook map;
        std::string commencer;
        bool panel2;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    // The surfaces a first press may take.
    enum class Surface { Map, Panel, Button, Outside };
    // Where a pointer event ends: a handler of the map, of the panel, or none (and why).
    struct Route {
        enum class To { Nothing, Map, Panel } to = To::Nothing;
        const char* why = "";
    };
    // What the about panel must show after an event it receives.
    struct PanelExpect {
        enum class Credits { Unchanged, CreditRed, AllGreen } credits = Credits::Unchanged;
        int credit = -1;   // the credit under the pointer, for CreditRed
        int clicked = -1;  // the credit whose link the event opens
    };

    static SceneLook look(const Scene& scene);
    Snapshot snapshot() const;
    Surface under(Point p) const;
    Route route(const Event& e);
    bool reachesAMapHandler(const Event& e);
    PanelExpect expectOnPanel(const Event& e);
    void apply(const Event& e);
    // Against the panel as it was (panelLast_): its credits, its links, its repaint marks.
    std::optional<std::string> checkPanel(const Route& route, const PanelExpect& expect, const std::vector<bool>& before,
                                          const SceneLook& lookAfter, const std::vector<std::string>& opened);
    std::optional<std::string> check(const Event& e, const Snapshot& before, const Snapshot& after, bool reached,
                                     const char* why) const;
    std::optional<std::string> checkRepaint(const Scene& scene, const SceneLook& before, const SceneLook& after,
                                            Point origin) const;

    const Plateau& board() const { return window_->plateau(); }
    const Scene& panelScene() const { return window_->apropos().scene(); }
    const Layer& at(int s) const { return board().scene().layer(board().table()[s]); }
    bool shown(int s) const { return at(s).visible; }

    // Per credit of the panel, whether it shows red (its red picture above its green one).
    std::vector<bool> creditsRed() const;
    // The credit a layer of the panel belongs to, or -1.
    int creditOf(const Receiver& r) const;
    bool isRed(const Receiver& r) const;

    std::time_t clock_;
    std::vector<std::string> opened_;  // links the panel asked to open, in order
    std::unique_ptr<FenetreJeu> window_;
    std::optional<std::string> layoutBroken_;
    Snapshot last_;
    SceneLook panelLast_;
    std::set<int> asked_;  // questions shown since the game started
    std::vector<Rect> dirty_;  // marked for repainting by the last event, in the map's coordinates
    Counts counts_;

    // The window's hold: the surface that took the first press, and the mouse's buttons down
    // since, one bit each.
    std::optional<Surface> hold_;
    int buttons_ = 0;
    // The map's capture as its rules define it: who took the left press the map received, and
    // whether its release may be a click (not after the second press of a double click).
    std::optional<Receiver> capture_;
    bool clickOnRelease_ = false;
    // The panel's own hold as its rules define it: a press on its bare surface, or the
    // control that took the press, and whether its release may be a click.
    bool panelHeld_ = false;
    std::optional<Receiver> panelCapture_;
    bool panelClickOnRelease_ = false;
};

}  // namespace hydrelle::random_play
