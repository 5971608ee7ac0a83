// Draws a player who mostly points at rivers and clicks where the pointer is, or at the about
// panel while it is shown, with enough noise (jumps anywhere, presses elsewhere, double clicks,
// releases without a press, the buttons at any time, Retour with the mouse button held) to
// reach every path of the pointer routing.
#include "events.h"

namespace hydrelle::random_play {

std::string describe(const Event& e) {
    const std::string at = " " + std::to_string(e.p.x) + " " + std::to_string(e.p.y);
    switch (e.kind) {
        case Event::Kind::Move: return "move" + at;
        case Event::Kind::Press: return "press" + at;
        case Event::Kind::DoubleClick: return "double-click" + at;
        case Event::Kind::Release: return "release" + at;
        case Event::Kind::Commencer: return "button Commencer";
        case Event::Kind::Apropos: return "button A propos";
        case Event::Kind::Retour: return "button Retour";
    }
    return "?";
}

EventSource::EventSource(std::uint64_t seed, std::vector<Point> riverPoints)
    : random_(seed), riverPoints_(std::move(riverPoints)) {}

// The whole map and a margin around it, where no layer lies.
Point EventSource::anywhere() { return {between(-40, 621), between(-40, 643)}; }

// The about panel's place on the map: credits, labels, its bare surface, its button.
Point EventSource::onPanel() { return {between(136, 416), between(224, 400)}; }

Event EventSource::next() {
    using K = Event::Kind;
    if (releaseNext_) {
        // Retour, pressed from the keyboard, may hide the panel while the button is held.
        if (panel_ && chance(0.1)) {
            panel_ = false;
            return {K::Retour, {}};
        }
        // Most clicks end where they began; some after a small drag.
        releaseNext_ = false;
        if (chance(0.1)) pointer_ = {pointer_.x + between(-8, 8), pointer_.y + between(-8, 8)};
        return {K::Release, pointer_};
    }
    if (clickNext_) {
        clickNext_ = false;
        releaseNext_ = true;
        return {K::Press, pointer_};
    }
    // A start or a reset every few thousand events, so that many games reach their end.
    const int roll = between(0, 9999);
    if (roll < 6) return {K::Commencer, {}};
    if (roll < 26) {
        panel_ = true;
        return {K::Apropos, {}};
    }
    if (roll < 50) {
        panel_ = false;
        return {K::Retour, {}};
    }
    if (roll < 800) {
        if (chance(0.1)) pointer_ = anywhere();
        const K kind = chance(0.05) ? K::DoubleClick : chance(0.1) ? K::Release : K::Press;
        releaseNext_ = kind != K::Release && chance(0.9);
        return {kind, pointer_};
    }
    if (panel_ && chance(0.4)) {
        pointer_ = onPanel();
        clickNext_ = chance(0.3);
        return {K::Move, pointer_};
    }
    const int where = between(0, 99);
    if (where < 45 && !riverPoints_.empty()) {
        const Point r = riverPoints_[static_cast<std::size_t>(between(0, static_cast<int>(riverPoints_.size()) - 1))];
        pointer_ = chance(0.7) ? r : Point{r.x + between(-3, 3), r.y + between(-3, 3)};
        clickNext_ = chance(0.3);
    } else if (where < 70) {
        pointer_ = {pointer_.x + between(-6, 6), pointer_.y + between(-6, 6)};
    } else {
        pointer_ = anywhere();
    }
    return {K::Move, pointer_};
}

}  // namespace hydrelle::random_play
