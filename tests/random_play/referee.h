// Plays events on a headless board and its about panel, and checks the rules of the game and
// of the panel after every one of them. It knows the pointer routing (to tell which events
// reach a handler) and what the screen shows, never the engine's own state. Pointer events go
// where the window would send them: to the panel while it is shown and under the pointer,
// or holds the pointer since a press, and to the map otherwise.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events.h"
#include "game/panneau_apropos.h"
#include "game/plateau.h"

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
    struct Snapshot {
        std::vector<Look> layers;
        std::vector<LayerId> order;
        std::string commencer;
        bool panel2;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };

    Snapshot snapshot() const;
    bool reachesAHandler(const Event& e);
    void apply(const Event& e);
    std::optional<std::string> check(const Event& e, const Snapshot& before, const Snapshot& after,
                                     bool reached) const;
    std::optional<std::string> checkRepaint(const Snapshot& before, const Snapshot& after,
                                            const std::vector<Rect>& dirty) const;

    const Layer& at(int s) const { return board_->scene().layer(board_->table()[s]); }
    bool shown(int s) const { return at(s).visible; }

    // The widget the window hands a pointer event to.
    enum class Widget { Map, Panel };
    Widget receiverOf(const Event& e) const;
    std::optional<std::string> playOnPanel(const Event& e);
    // Per credit of the panel, whether it shows red (its red picture above its green one).
    std::vector<bool> creditsRed() const;
    // The credit a layer of the panel belongs to, or -1.
    int creditOf(const Receiver& r) const;
    bool isRed(const Receiver& r) const;

    std::time_t clock_;
    std::unique_ptr<Plateau> board_;
    Snapshot last_;
    // The routing's capture as the rules define it: who took the press, and whether its
    // release may be a click (not after the second press of a double click).
    std::optional<Receiver> capture_;
    bool clickOnRelease_ = false;
    std::set<int> asked_;  // questions shown since the game started
    std::vector<Rect> dirty_;
    Counts counts_;

    std::unique_ptr<PanneauApropos> panel_;
    std::vector<std::string> opened_;  // links the panel asked to open, in order
    // The widget that took the last press, which gets every pointer event until the release;
    // hiding the panel ends its hold.
    std::optional<Widget> grab_;
    // The panel's own hold as its rules define it: a press on its bare surface, or the
    // control that took the press, and whether its release may be a click.
    bool panelHeld_ = false;
    std::optional<Receiver> panelCapture_;
    bool panelClickOnRelease_ = false;
};

}  // namespace hydrelle::random_play
