// The rules checked after every event, each phrased on what is shown: overlays, labels,
// captions, the credits' colours, the stacking and the repaint marks; and where each pointer
// event must go, by the window's hold from the first press to the last release.
#include "referee.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "game/catalogue.h"
#include "game/liens.h"

namespace hydrelle::random_play {

namespace {

// The panel's credits and the link each one opens.
struct CreditLink {
    std::string_view name;
    std::string_view link;
};
constexpr CreditLink Credits[] = {{"Quivane", LienAuteur}, {"Elvarde", LienFondCarte}, {"Torbanel", LienIdee}};

std::string river(int i) { return std::string(riviere(i).radical); }

bool contains(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.left + outer.width >= inner.left + inner.width &&
           outer.top + outer.height >= inner.top + inner.height;
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width), bottom = std::min(a.top + a.height, b.top + b.height);
    if (right <= left || bottom <= top) return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

std::vector<int> positions(const std::vector<LayerId>& order) {
    std::vector<int> pos(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) pos[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    return pos;
}

bool isPointer(const Event& e) {
    using K = Event::Kind;
    return e.kind == K::Move || e.kind == K::Press || e.kind == K::DoubleClick || e.kind == K::Release;
}

std::string rect(const Rect& r) {
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
           std::to_string(r.height) + "}";
}

}  // namespace

Referee::Referee(std::time_t clockStart, const FournisseurImages& images) : clock_(clockStart) {
    window_ = std::make_unique<FenetreJeu>(OptionsFenetre{
        .images = images,
        .horloge = [this] { return clock_++; },
        .mesure = nullptr,
        .ouvrir = [this](std::string_view link, bool) { opened_.emplace_back(link); }});
    window_->takeDirty();
    last_ = snapshot();
    panelLast_ = look(panelScene());

    // The player aims at the places it knows; the window must show its surfaces there, or
    // every routing rule would be judged against the wrong pixels.
    const Scene& map = board().scene();
    Rect retour = panelScene().windowed(window_->apropos().Retour()).rect;
    retour.left += layout::Panel.left;
    retour.top += layout::Panel.top;
    const struct {
        const char* what;
        Rect shown, known;
    } places[] = {{"the map", map.layer(board().controle("Fond")).rect, layout::Map},
                  {"Commencer", map.windowed(board().Commencer()).rect, layout::Commencer},
                  {"A propos...", map.windowed(board().Apropos()).rect, layout::Apropos},
                  {"the about panel", map.windowed(board().Panel2()).rect, layout::Panel},
                  {"Retour", retour, layout::Retour}};
    for (const auto& p : places)
        if (p.shown != p.known && !layoutBroken_)
            layoutBroken_ = std::string(p.what) + " lies at " + rect(p.shown) + ", not at " + rect(p.known);
}

std::vector<bool> Referee::creditsRed() const {
    const Scene& scene = panelScene();
    const std::vector<int> pos = positions(scene.stacking());
    std::vector<bool> red;
    for (const CreditLink& c : Credits) {
        const auto r = static_cast<std::size_t>(*scene.find(std::string(c.name) + "Rouge"));
        const auto v = static_cast<std::size_t>(*scene.find(std::string(c.name) + "Vert"));
        const bool vert = scene.shown(static_cast<LayerId>(v));
        red.push_back(scene.shown(static_cast<LayerId>(r)) && (!vert || pos[r] > pos[v]));
    }
    return red;
}

int Referee::creditOf(const Receiver& r) const {
    if (r.kind != Receiver::Kind::Layer) return -1;
    const std::string& name = panelScene().layer(r.id).name;
    for (std::size_t k = 0; k < std::size(Credits); ++k)
        if (name.starts_with(Credits[k].name)) return static_cast<int>(k);
    return -1;
}

bool Referee::isRed(const Receiver& r) const {
    return r.kind == Receiver::Kind::Layer && panelScene().layer(r.id).name.ends_with("Rouge");
}

Referee::SceneLook Referee::look(const Scene& scene) {
    SceneLook s;
    s.layers.reserve(static_cast<std::size_t>(scene.size()));
    for (LayerId id = 0; id < scene.size(); ++id) {
        const Layer& l = scene.layer(id);
        s.layers.push_back({l.visible, l.caption, l.color, l.transparent, l.rect});
    }
    s.order = scene.stacking();
    return s;
}

Referee::Snapshot Referee::snapshot() const {
    Snapshot s;
    s.map = look(board().scene());
    s.commencer = board().legendeCommencer();
    s.panel2 = board().scene().windowed(board().Panel2()).visible;
    return s;
}

// What a first press at p takes: outside the map, nothing that draws; over the shown panel,
// the panel unless it is its Retour button; over Commencer or "A propos...", the button.
Referee::Surface Referee::under(Point p) const {
    if (!layout::Map.contient(p)) return Surface::Outside;
    if (last_.panel2 && layout::Panel.contient(p))
        return layout::Retour.contient(p) ? Surface::Button : Surface::Panel;
    if (layout::Commencer.contient(p) || layout::Apropos.contient(p)) return Surface::Button;
    return Surface::Map;
}

// The window's rules: the first press, of any button, makes what lies under it hold the
// pointer until every button is up; meanwhile every event is the holder's, the panel's
// while it is hidden included, which then takes them to no effect, and a button's or the
// outside's hold takes them to no effect too. Only the left button presses and releases on
// what receives it; the others only hold. A release of a button not held is nobody's.
Referee::Route Referee::route(const Event& e) {
    using K = Event::Kind;
    using To = Route::To;
    const bool press = e.kind == K::Press || e.kind == K::DoubleClick;
    if (e.kind == K::Release && (buttons_ & e.button) == 0) return {To::Nothing, "the release of a button not held"};
    if (press && buttons_ == 0) {
        hold_ = under(e.p);
        counts_.heldByButton += *hold_ == Surface::Button;
        counts_.heldOutside += *hold_ == Surface::Outside;
        counts_.heldByOtherButton += e.button != Left;
    }
    const bool held = hold_.has_value();
    const Surface s = held ? *hold_ : under(e.p);
    if (press) buttons_ |= e.button;
    if (e.kind == K::Release) {
        buttons_ &= ~e.button;
        if (buttons_ == 0) hold_.reset();
    }
    if (e.kind != K::Move && e.button != Left) return {To::Nothing, "a button other than the left one presses nothing"};
    switch (s) {
        case Surface::Map: return {To::Map, "the map takes it, with no handler of a layer there"};
        case Surface::Panel:
            if (last_.panel2) return {To::Panel, "the about panel takes it"};
            ++counts_.lostToHiddenPanel;
            return {To::Nothing, "the hidden about panel holds the pointer"};
        case Surface::Button:
            return {To::Nothing, held ? "a button holds the pointer" : "the pointer is over a button"};
        case Surface::Outside:
            return {To::Nothing, held ? "the outside of the map holds the pointer" : "the pointer is outside the map"};
    }
    return {};
}

// The map's rules, for an event the window hands to it: a move reaches the handler of the
// layer that holds the pointer, or else of the one under it; a left press makes what it lands
// on hold the pointer; a release on the holder's place clicks it, unless the press was the
// second of a double click.
bool Referee::reachesAMapHandler(const Event& e) {
    using K = Event::Kind;
    const Scene& scene = board().scene();
    switch (e.kind) {
        case K::Move: {
            const Receiver r = capture_ ? *capture_ : scene.receiverAt(e.p);
            return r.kind == Receiver::Kind::Layer && scene.layer(r.id).onMove;
        }
        case K::Press:
        case K::DoubleClick:
            if (!capture_) {
                const Receiver r = scene.receiverAt(e.p);
                if (r.kind != Receiver::Kind::Nobody) {
                    capture_ = r;
                    clickOnRelease_ = e.kind == K::Press;
                }
            }
            return false;  // a press alone answers nothing
        case K::Release: {
            if (!capture_) return false;
            const Receiver r = *capture_;
            capture_.reset();
            if (!clickOnRelease_ || r.kind != Receiver::Kind::Layer) return false;
            const Layer& l = scene.layer(r.id);
            return l.rect.contient(e.p) && l.onClick;
        }
        default: return false;
    }
}

// The panel's rules: a move onto a credit turns it red, a move on the bare panel puts every
// credit back to green, a press on the bare panel holds the pointer until its release (every
// move meanwhile is the bare panel's), a press on a control keeps the pointer on it, and only
// a click on a red credit, pressed and released on it, opens its link.
Referee::PanelExpect Referee::expectOnPanel(const Event& e) {
    using K = Event::Kind;
    using C = PanelExpect::Credits;
    const Rect& place = layout::Panel;
    const Point q{e.p.x - place.left, e.p.y - place.top};
    const bool inside = place.contient(e.p);
    const Scene& scene = panelScene();
    PanelExpect expect;
    switch (e.kind) {
        case K::Move:
            if (panelHeld_) {
                expect.credits = C::AllGreen;
            } else if (panelCapture_) {
                // A green credit keeps the pointer after a press: the move onto it comes now.
                if (creditOf(*panelCapture_) >= 0 && !isRed(*panelCapture_)) {
                    expect.credits = C::CreditRed;
                    expect.credit = creditOf(*panelCapture_);
                }
            } else {
                const Receiver r = scene.receiverAt(q);
                if (creditOf(r) >= 0) {
                    expect.credits = C::CreditRed;
                    expect.credit = creditOf(r);
                } else if (r.kind == Receiver::Kind::Nobody && inside) {
                    expect.credits = C::AllGreen;
                }
            }
            break;
        case K::Press:
        case K::DoubleClick:
            if (!panelHeld_ && !panelCapture_) {
                const Receiver r = scene.receiverAt(q);
                if (r.kind != Receiver::Kind::Nobody) {
                    panelCapture_ = r;
                    panelClickOnRelease_ = e.kind == K::Press;
                } else {
                    panelHeld_ = inside;
                }
            }
            break;
        case K::Release:
            if (panelCapture_ && panelClickOnRelease_ && isRed(*panelCapture_) &&
                scene.layer(panelCapture_->id).rect.contient(q))
                expect.clicked = creditOf(*panelCapture_);
            panelHeld_ = false;
            panelCapture_.reset();
            break;
        default: break;
    }
    return expect;
}

void Referee::apply(const Event& e) {
    using K = Event::Kind;
    FenetreJeu& w = *window_;
    switch (e.kind) {
        case K::Move: w.pointerMove(e.p); break;
        case K::Press: w.pointerPress(e.p, e.button); break;
        case K::DoubleClick: w.pointerPress(e.p, e.button, true); break;
        case K::Release: w.pointerRelease(e.p, e.button); break;
        case K::Commencer: w.CommencerClick(); break;
        case K::Apropos: w.AproposClick(); break;
        // A click on the hidden button cannot come; told anyway, the window must do nothing.
        case K::Retour: w.RetourClick(); break;
    }
}

std::optional<std::string> Referee::play(const Event& e) {
    using K = Event::Kind;
    using To = Route::To;
    if (layoutBroken_) return layoutBroken_;

    Route to;
    bool reached = false;  // a handler of the map
    PanelExpect expect;
    if (isPointer(e)) {
        to = route(e);
        if (to.to == To::Map) {
            reached = reachesAMapHandler(e);
        } else if (to.to == To::Panel) {
            expect = expectOnPanel(e);
        } else if (e.kind == K::Move && hold_ && under(e.p) == Surface::Map) {
            const Receiver r = board().scene().receiverAt(e.p);
            counts_.movesKeptFromMap += r.kind == Receiver::Kind::Layer && board().scene().layer(r.id).onMove;
        }
    } else {
        reached = e.kind != K::Retour || last_.panel2;
        to.why = reached ? "a button's click" : "Retour is hidden with the panel";
    }
    if (e.kind == K::Retour && last_.panel2) {
        // Hidden, the panel loses its own hold with no click, and a press the map's scene
        // gave to the panel's place ends too; the window's hold lasts until the buttons are up.
        counts_.hiddenWhileHeld += panelHeld_ || panelCapture_.has_value();
        panelHeld_ = false;
        panelCapture_.reset();
        if (capture_ == Receiver{Receiver::Kind::Windowed, board().Panel2()}) capture_.reset();
    }

    const std::vector<bool> creditsBefore = creditsRed();
    apply(e);
    std::vector<std::string> opened;
    opened.swap(opened_);
    Snapshot after = snapshot();
    SceneLook panelAfter = look(panelScene());
    dirty_ = window_->takeDirty();

    if (e.kind == K::Commencer && after.commencer == "Réinitialisation") {
        asked_.clear();
        ++counts_.starts;
    }
    const TableControles& table = board().table();
    auto turnedOn = [&](int s) {
        const auto id = static_cast<std::size_t>(table[s]);
        return after.map.layers[id].visible && !last_.map.layers[id].visible;
    };
    counts_.ends += turnedOn(slot::Fin);
    for (int i = 1; i <= 37; ++i) {
        counts_.lit += turnedOn(slot::Bleue + i);
        counts_.answers += turnedOn(slot::Verte + i) || turnedOn(slot::Rouge + i);
    }

    if (e.kind == K::Apropos && !after.panel2) return "A propos... did not show the about panel";
    if (e.kind == K::Retour && after.panel2) return "Retour did not hide the about panel";
    if (auto broken = checkPanel(to, expect, creditsBefore, panelAfter, opened)) return broken;
    if (to.to == To::Panel && !(after == last_)) return "an event on the about panel changed the map";
    auto broken = check(e, last_, after, reached, to.why);
    for (int i = 1; i <= 37; ++i)
        if (shown(slot::Question + i)) asked_.insert(i);
    last_ = std::move(after);
    panelLast_ = std::move(panelAfter);
    return broken;
}

std::optional<std::string> Referee::checkPanel(const Route& route, const PanelExpect& expect,
                                               const std::vector<bool>& before, const SceneLook& lookAfter,
                                               const std::vector<std::string>& opened) {
    using C = PanelExpect::Credits;
    const bool received = route.to == Route::To::Panel;
    const std::vector<bool> after = creditsRed();
    if (expect.clicked >= 0) {
        const CreditLink& c = Credits[static_cast<std::size_t>(expect.clicked)];
        if (opened != std::vector<std::string>{std::string(c.link)})
            return "a click on the red credit " + std::string(c.name) + " did not open its link, once";
        ++counts_.links;
    } else if (!opened.empty()) {
        if (received) return "the about panel opened " + opened.front() + " with no click on a red credit";
        return "the about panel opened " + opened.front() + " on an event it did not receive (" + route.why + ")";
    }
    for (std::size_t k = 0; k < after.size(); ++k) {
        const std::string name(Credits[k].name);
        const bool pointed = static_cast<int>(k) == expect.credit;
        switch (expect.credits) {
            case C::AllGreen:
                if (after[k]) return name + " stays red after a move on the bare panel";
                break;
            case C::CreditRed:
                if (pointed && !after[k]) return name + " is not red under the pointer";
                if (!pointed && after[k] != before[k])
                    return name + " changed colour while the pointer was on another credit";
                break;
            case C::Unchanged:
                if (after[k] == before[k]) break;
                if (received) return name + " changed colour on an event that reaches no credit";
                return name + " changed colour on an event the about panel did not receive (" + route.why + ")";
        }
        counts_.creditsLit += after[k] && !before[k];
    }
    if (!received && !(lookAfter == panelLast_))
        return std::string("the about panel changed on an event it did not receive (") + route.why + ")";
    // Shown before and after, whatever changed on it is marked, in the map's coordinates.
    if (last_.panel2 && board().scene().windowed(board().Panel2()).visible)
        return checkRepaint(panelScene(), panelLast_, lookAfter, {layout::Panel.left, layout::Panel.top});
    return std::nullopt;
}

std::optional<std::string> Referee::check(const Event& e, const Snapshot& before, const Snapshot& after, bool reached,
                                          const char* why) const {
    const TableControles& table = board().table();
    auto was = [&](int s) { return before.map.layers[static_cast<std::size_t>(table[s])].visible; };

    if (!reached && !(after == before))
        return std::string("an event that reaches no handler of the map changed what it shows (") + why + ")";

    int blues = 0, greens = 0, reds = 0;
    for (int i = 1; i <= 37; ++i) {
        const bool blue = shown(slot::Bleue + i), green = shown(slot::Verte + i), red = shown(slot::Rouge + i);
        blues += blue;
        greens += green;
        reds += red;
        if (green && red) return river(i) + " is shown green and red at once";
        if (blue && !was(slot::Bleue + i) && (green || red))
            return river(i) + "'s blue overlay newly lit while it is shown " + (green ? "green" : "red");
    }
    if (blues > 1) return std::to_string(blues) + " blue overlays shown at once";

    const std::string& right = at(slot::BonneReponse).caption;
    const std::string& total = at(slot::TotalReponse).caption;
    if (total.empty()) {
        if (greens + reds > 0) return "green or red overlays shown with no score";
    } else if (right != std::to_string(greens) || total != std::to_string(greens + reds)) {
        return "score " + right + " / " + total + " while " + std::to_string(greens) + " green and " +
               std::to_string(reds) + " red overlays are shown";
    }

    int boxes = 0;
    for (int s = slot::Fin; s <= slot::Question + 37; ++s) boxes += shown(s);
    if (boxes > 1) return std::to_string(boxes) + " of Fin and the questions shown at once";

    for (int i = 1; i <= 37; ++i)
        if (shown(slot::Question + i) && !was(slot::Question + i) && asked_.count(i) &&
            !(e.kind == Event::Kind::Commencer && after.commencer == "Réinitialisation"))
            return "question " + std::to_string(i) + " asked twice in one game";

    if (reds > 0) {
        const std::vector<int> pos = positions(after.map.order);
        for (int i = 1; i <= 37; ++i) {
            if (!shown(slot::Rouge + i)) continue;
            const int red = pos[static_cast<std::size_t>(table[slot::Rouge + i])];
            const Riviere& r = riviere(i);
            for (int k = 0; k < r.nbEtiquettes; ++k) {
                const LayerId name = board().controle(r.etiquettes[static_cast<std::size_t>(k)].controle);
                const Layer& l = board().scene().layer(name);
                if (!l.visible || l.transparent || l.color != clYellow)
                    return river(i) + " is red but its name " + l.name + " is not shown on yellow";
                if (pos[static_cast<std::size_t>(name)] < red)
                    return river(i) + " is red but its name " + l.name + " lies under the red overlay";
            }
        }
    }
    if (before.panel2 != after.panel2 &&
        std::none_of(dirty_.begin(), dirty_.end(), [](const Rect& d) { return contains(d, layout::Panel); }))
        return "Panel2 shown or hidden without a repaint";
    return checkRepaint(board().scene(), before.map, after.map, {0, 0});
}

// Whatever changed on screen lies inside a rectangle marked for repainting: a layer's place
// before and after a change of its look, and where two shown layers swapped their stacking.
// `origin` is where the scene's top-left lies on the map.
std::optional<std::string> Referee::checkRepaint(const Scene& scene, const SceneLook& before, const SceneLook& after,
                                                 Point origin) const {
    auto marked = [&](Rect r) {
        if (r.width <= 0 || r.height <= 0) return true;
        r.left += origin.x;
        r.top += origin.y;
        return std::any_of(dirty_.begin(), dirty_.end(), [&](const Rect& d) { return contains(d, r); });
    };
    std::vector<LayerId> shownBoth;
    for (std::size_t id = 0; id < after.layers.size(); ++id) {
        const Look& a = before.layers[id];
        const Look& b = after.layers[id];
        if (a.visible && b.visible) shownBoth.push_back(static_cast<LayerId>(id));
        if (a == b || (!a.visible && !b.visible)) continue;
        const std::string& name = scene.layer(static_cast<LayerId>(id)).name;
        if (a.visible && !marked(a.rect)) return name + " changed with its old place not marked for repainting";
        if (b.visible && !marked(b.rect)) return name + " changed with its place not marked for repainting";
    }
    if (before.order != after.order) {
        const std::vector<int> was = positions(before.order), is = positions(after.order);
        for (std::size_t m = 0; m < shownBoth.size(); ++m)
            for (std::size_t n = m + 1; n < shownBoth.size(); ++n) {
                const auto x = static_cast<std::size_t>(shownBoth[m]), y = static_cast<std::size_t>(shownBoth[n]);
                if ((was[x] < was[y]) == (is[x] < is[y])) continue;
                const auto overlap = intersection(after.layers[x].rect, after.layers[y].rect);
                if (overlap && !marked(*overlap))
                    return scene.layer(shownBoth[m]).name + " and " + scene.layer(shownBoth[n]).name +
                           " swapped in the stacking without a repaint where they overlap";
            }
    }
    return std::nullopt;
}

}  // namespace hydrelle::random_play
