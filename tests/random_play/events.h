// The random player's moves: pointer events anywhere (outside the map and negative included)
// and clicks on the window's buttons, drawn from a seed so that a run can be played again.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "map/geometrie.h"

namespace hydrelle::random_play {

struct Event {
    enum class Kind : std::uint8_t { Move, Press, DoubleClick, Release, Commencer, Apropos, Retour };
    Kind kind = Kind::Move;
    Point p{};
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
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937_64 random_;
    std::vector<Point> riverPoints_;
    Point pointer_{};
    bool releaseNext_ = false;
    bool clickNext_ = false;
    bool panel_ = false;  // the about panel is shown, as the buttons drawn so far leave it
};

}  // namespace hydrelle::random_play
