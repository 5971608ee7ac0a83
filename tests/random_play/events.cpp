// Draws a player who mostly points at rivers and clicks where the pointer is, or at the about
// panel while it is shown, with enough noise (jumps anywhere, presses elsewhere, double clicks,
// releases without a press, the other mouse buttons, the buttons at any time, Retour with the
// mouse button held) to reach every path of the pointer routing. Now and then a press lands
// where its hold must keep the map from the pointer (a button, the outside, another mouse
// button, the panel about to hide) and the pointer then crosses rivers.
#include "events.h"

#include <algorithm>
#include <optional>

namespace hydrelle::random_play {

std::string describe(const Event& e) {
    std::string at = " " + std::to_string(e.p.x) + " " + std::to_string(e.p.y);
    if (e.kind == Event::Kind::Press || e.kind == Event::Kind::DoubleClick || e.kind == Event::Kind::Release) {
        if (e.button == Right) at += " (right button)";
        if (e.button == Middle) at += " (middle button)";
    }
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
Point EventSource::onPanel() { return inside(layout::Panel); }

// On a river line or a few pixels off it.
Point EventSource::onRiver() {
    if (riverPoints_.empty()) return anywhere();
    const Point r = riverPoints_[static_cast<std::size_t>(between(0, static_cast<int>(riverPoints_.size()) - 1))];
    return chance(0.7) ? r : Point{r.x + between(-3, 3), r.y + between(-3, 3)};
}

// In the margin on one of the map's four sides.
Point EventSource::outsideTheMap() {
    const Rect& m = layout::Map;
    const int right = m.left + m.width, bottom = m.top + m.height;
    switch (between(0, 3)) {
        case 0: return {between(-40, m.left - 1), between(-40, bottom + 39)};
        case 1: return {between(right, right + 39), between(-40, bottom + 39)};
        case 2: return {between(-40, right + 39), between(-40, m.top - 1)};
        default: return {between(-40, right + 39), between(bottom, bottom + 39)};
    }
}

void EventSource::planHoldElsewhere() {
    using K = Event::Kind;
    int first = chance(0.6) ? Left : otherButton();
    Point at;
    std::optional<K> click;  // the button's own click, when the press is a click on it
    switch (between(0, 5)) {
        case 0:
            at = inside(layout::Commencer);
            // Seldom: every click restarts the game under way.
            if (chance(0.05)) click = K::Commencer;
            break;
        case 1:
            at = inside(layout::Apropos);
            if (chance(0.5)) click = K::Apropos;
            break;
        case 2:
            if (panel_) {
                at = inside(layout::Retour);
                if (chance(0.5)) click = K::Retour;
            } else {
                at = outsideTheMap();
            }
            break;
        case 3: at = outsideTheMap(); break;
        case 4:
            at = panel_ && chance(0.5) ? onPanel() : onRiver();
            first = otherButton();
            break;
        default: at = panel_ ? onPanel() : onRiver(); break;
    }
    pointer_ = at;
    plan_.push_back({K::Press, at, first});
    // Held on the panel, Retour comes more often: the hidden panel keeps the hold it took.
    const double retour = panel_ && layout::Panel.contient(at) ? 0.3 : 0.1;
    int held = first;
    const int moves = between(1, 6);
    for (int k = 0; k < moves; ++k) {
        pointer_ = panel_ && chance(0.25) ? onPanel() : onRiver();
        plan_.push_back({K::Move, pointer_});
        // A second button meanwhile: the left one under another's hold presses nothing.
        if (chance(0.15)) {
            const int second = first == Left ? otherButton() : Left;
            plan_.push_back({K::Press, pointer_, second});
            held |= second;
            if (chance(0.5)) {
                plan_.push_back({K::Release, pointer_, second});
                held &= ~second;
            }
        }
        // Retour or "A propos..." from the keyboard while the press holds.
        if (panel_ && chance(retour)) {
            plan_.push_back({K::Retour, {}});
            panel_ = false;
        } else if (!panel_ && chance(0.03)) {
            plan_.push_back({K::Apropos, {}});
            panel_ = true;
        }
    }
    if (click && first == Left && chance(0.5)) {
        // Back on the button and released there: its click follows.
        pointer_ = at;
        plan_.push_back({K::Move, at});
        plan_.push_back({K::Release, at, Left});
        held &= ~Left;
        plan_.push_back({*click, {}});
        panel_ = *click == K::Apropos || (panel_ && *click != K::Retour);
    }
    // The releases in any order; now and then one is left for later and the hold lasts.
    std::vector<int> releases;
    for (int b : {Left, Right, Middle})
        if ((held & b) != 0 && chance(0.95)) releases.push_back(b);
    std::shuffle(releases.begin(), releases.end(), random_);
    for (int b : releases) plan_.push_back({K::Release, pointer_, b});
    for (int k = between(0, 3); k > 0; --k) {
        pointer_ = onRiver();
        plan_.push_back({K::Move, pointer_});
    }
}

Event EventSource::next() {
    using K = Event::Kind;
    if (!plan_.empty()) {
        const Event e = plan_.front();
        plan_.pop_front();
        return e;
    }
    if (releaseNext_) {
        // Retour, pressed from the keyboard, may hide the panel while the button is held.
        if (panel_ && chance(0.1)) {
            panel_ = false;
            return {K::Retour, {}};
        }
        // Most clicks end where they began; some after a small drag.
        releaseNext_ = false;
        if (chance(0.1)) pointer_ = {pointer_.x + between(-8, 8), pointer_.y + between(-8, 8)};
        return {K::Release, pointer_, pressed_};
    }
    if (clickNext_) {
        clickNext_ = false;
        releaseNext_ = true;
        pressed_ = Left;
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
        // Mostly the left button; a release may be of a button pressed before, or never.
        const int button = kind != K::DoubleClick && chance(kind == K::Release ? 0.3 : 0.05) ? otherButton() : Left;
        releaseNext_ = kind != K::Release && chance(0.9);
        pressed_ = button;
        return {kind, pointer_, button};
    }
    if (roll < 1000) {
        planHoldElsewhere();
        return next();
    }
    if (panel_ && chance(0.4)) {
        pointer_ = onPanel();
        clickNext_ = chance(0.3);
        return {K::Move, pointer_};
    }
    const int where = between(0, 99);
    if (where < 45 && !riverPoints_.empty()) {
        pointer_ = onRiver();
        clickNext_ = chance(0.3);
    } else if (where < 70) {
        pointer_ = {pointer_.x + between(-6, 6), pointer_.y + between(-6, 6)};
    } else {
        pointer_ = anywhere();
    }
    return {K::Move, pointer_};
}

}  // namespace hydrelle::random_play
