// Plays events on a headless board and checks the rules of the game after every one of them.
// It knows the pointer routing (to tell which events reach a handler) and what the screen
// shows, never the engine's own state.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "events.h"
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
};

}  // namespace hydrelle::random_play
