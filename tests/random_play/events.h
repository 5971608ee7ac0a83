// The random player's moves: pointer events anywhere (outside the map and negative included)
// with any of the mouse's buttons, and clicks on the window's buttons, drawn from a seed so
// that a run can be played again.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "map/geometrie.h"

namespace hydrelle::random_play {

// Where the player finds things in the window, in the map's coordinates, as the window shows
// them: the map, the two buttons above it, the about panel and its Retour button.
namespace layout {
constexpr Rect Map{0, 0, 582, 604};
constexpr Rect Commencer{24, 16, 81, 25};
constexpr Rect Apropos{133, 16, 81, 25};
constexpr Rect Panel{136, 224, 281, 177};
constexpr Rect Retour{243, 368, 75, 25};
}  // namespace layout

// The mouse's buttons, one bit each, as the window takes them.
constexpr int Left = 1, Right = 2, Middle = 4;

struct Event {
    enum class Kind : std::uint8_t { Move, Press, DoubleClick, Release, Commencer, Apropos, Retour };
    Kind kind = Kind::Move;
    Point p{};
    int button = Left;  // of a press, a double click or a release
};

std::string describe(const Event& e);

class EventSource {
public:
    // `riverPoints`: points of the river lines on the map, where the pointer lights rivers.
    EventSource(std::uint64_t seed, std::vector<Point> riverPoints);
    Event next();

private:
    Point anywhere();
    Point onPanel();
    Point onRiver();
    Point inside(const Rect& r) { return {between(r.left, r.left + r.width - 1), between(r.top, r.top + r.height - 1)}; }
    Point outsideTheMap();
    int otherButton() { return chance(0.5) ? Right : Middle; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    // Queues a press somewhere a hold must keep the map from the moves that follow.
    void planHoldElsewhere();

    std::mt19937_64 random_;
    std::vector<Point> riverPoints_;
    std::deque<Event> plan_;  // events drawn ahead, played before anything else
    Point pointer_{};
    bool releaseNext_ = false;
    int pressed_ = Left;  // the button the coming release lets go
    bool clickNext_ = false;
    bool panel_ = false;  // the about panel is shown, as the buttons drawn so far leave it
};

}  // namespace hydrelle::random_play
