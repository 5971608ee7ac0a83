// The rules checked after every event, each phrased on what is shown: overlays, labels,
// captions, the stacking and the repaint marks.
#include "referee.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "game/catalogue.h"
#include "game/liens.h"
#include "game/montrer_apropos.h"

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

}  // namespace

Referee::Referee(std::time_t clockStart, const FournisseurImages& images) : clock_(clockStart) {
    board_ = std::make_unique<Plateau>(OptionsPlateau{
        .images = images, .horloge = [this] { return clock_++; }, .mesure = nullptr, .legendeCommencer = {}});
    board_->scene().takeDirty();
    last_ = snapshot();
    panel_ = std::make_unique<PanneauApropos>(
        images, [this](std::string_view link, bool) { opened_.emplace_back(link); });
    panel_->scene().takeDirty();
}

std::vector<bool> Referee::creditsRed() const {
    const Scene& scene = panel_->scene();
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
    const std::string& name = panel_->scene().layer(r.id).name;
    for (std::size_t k = 0; k < std::size(Credits); ++k)
        if (name.starts_with(Credits[k].name)) return static_cast<int>(k);
    return -1;
}

bool Referee::isRed(const Receiver& r) const {
    return r.kind == Receiver::Kind::Layer && panel_->scene().layer(r.id).name.ends_with("Rouge");
}

Referee::Widget Referee::receiverOf(const Event& e) const {
    if (grab_) return *grab_;
    return last_.panel2 && PanneauApropos::RectPanneau.contient(e.p) ? Widget::Panel : Widget::Map;
}

// The panel's rules: a move onto a credit turns it red, a move on the bare panel puts every
// credit back to green, a press on the bare panel holds the pointer until its release (every
// move meanwhile is the bare panel's), a press on a control keeps the pointer on it, and only
// a click on a red credit, pressed and released on it, opens its link.
std::optional<std::string> Referee::playOnPanel(const Event& e) {
    using K = Event::Kind;
    const Rect& place = PanneauApropos::RectPanneau;
    const Point q{e.p.x - place.left, e.p.y - place.top};
    const bool inside = Rect{0, 0, place.width, place.height}.contient(q);
    const Scene& scene = panel_->scene();
    const std::vector<bool> before = creditsRed();

    enum class Expect { Unchanged, CreditRed, AllGreen } expect = Expect::Unchanged;
    int credit = -1;
    int clicked = -1;  // the credit whose link the event opens
    switch (e.kind) {
        case K::Move:
            if (panelHeld_) {
                expect = Expect::AllGreen;
            } else if (panelCapture_) {
                // A green credit keeps the pointer after a press: the move onto it comes now.
                if (creditOf(*panelCapture_) >= 0 && !isRed(*panelCapture_)) {
                    expect = Expect::CreditRed;
                    credit = creditOf(*panelCapture_);
                }
            } else {
                const Receiver r = scene.receiverAt(q);
                if (creditOf(r) >= 0) {
                    expect = Expect::CreditRed;
                    credit = creditOf(r);
                } else if (r.kind == Receiver::Kind::Nobody && inside) {
                    expect = Expect::AllGreen;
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
                clicked = creditOf(*panelCapture_);
            panelHeld_ = false;
            panelCapture_.reset();
            break;
        default: break;
    }

    switch (e.kind) {
        case K::Move: panel_->pointerMove(q); break;
        case K::Press: panel_->pointerPress(q); break;
        case K::DoubleClick: panel_->pointerDoubleClick(q); break;
        case K::Release: panel_->pointerRelease(q); break;
        default: break;
    }
    panel_->scene().takeDirty();
    const std::vector<bool> after = creditsRed();
    std::vector<std::string> opened;
    opened.swap(opened_);

    if (!(snapshot() == last_)) return "an event on the about panel changed the map";
    if (clicked >= 0) {
        const CreditLink& c = Credits[static_cast<std::size_t>(clicked)];
        if (opened != std::vector<std::string>{std::string(c.link)})
            return "a click on the red credit " + std::string(c.name) + " did not open its link, once";
        ++counts_.links;
    } else if (!opened.empty()) {
        return "the about panel opened " + opened.front() + " with no click on a red credit";
    }
    for (std::size_t k = 0; k < after.size(); ++k) {
        const std::string name(Credits[k].name);
        const bool pointed = static_cast<int>(k) == credit;
        switch (expect) {
            case Expect::AllGreen:
                if (after[k]) return name + " stays red after a move on the bare panel";
                break;
            case Expect::CreditRed:
                if (pointed && !after[k]) return name + " is not red under the pointer";
                if (!pointed && after[k] != before[k])
                    return name + " changed colour while the pointer was on another credit";
                break;
            case Expect::Unchanged:
                if (after[k] != before[k]) return name + " changed colour on an event that reaches no credit";
                break;
        }
        counts_.creditsLit += after[k] && !before[k];
    }
    return std::nullopt;
}

Referee::Snapshot Referee::snapshot() const {
    const Scene& scene = board_->scene();
    Snapshot s;
    s.layers.reserve(static_cast<std::size_t>(scene.size()));
    for (LayerId id = 0; id < scene.size(); ++id) {
        const Layer& l = scene.layer(id);
        s.layers.push_back({l.visible, l.caption, l.color, l.transparent, l.rect});
    }
    s.order = scene.stacking();
    s.commencer = board_->legendeCommencer();
    s.panel2 = scene.windowed(board_->Panel2()).visible;
    return s;
}

bool Referee::reachesAHandler(const Event& e) {
    using K = Event::Kind;
    const Scene& scene = board_->scene();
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
        case K::Commencer:
        case K::Apropos: return true;
        case K::Retour: return last_.panel2;  // the button lies on the panel: hidden with it
    }
    return false;
}

void Referee::apply(const Event& e) {
    using K = Event::Kind;
    Scene& scene = board_->scene();
    switch (e.kind) {
        case K::Move: scene.pointerMove(e.p); break;
        case K::Press: scene.pointerPress(e.p); break;
        case K::DoubleClick: scene.pointerDoubleClick(e.p); break;
        case K::Release: scene.pointerRelease(e.p); break;
        case K::Commencer: board_->CommencerClick(); break;
        // What the window's two handlers do to the map's scene.
        case K::Apropos: montrerApropos(*board_, *panel_, true); break;
        case K::Retour:
            if (last_.panel2) montrerApropos(*board_, *panel_, false);
            break;
    }
}

std::optional<std::string> Referee::play(const Event& e) {
    using K = Event::Kind;
    if (e.kind == K::Move || e.kind == K::Press || e.kind == K::DoubleClick || e.kind == K::Release) {
        const Widget to = receiverOf(e);
        if ((e.kind == K::Press || e.kind == K::DoubleClick) && !grab_) grab_ = to;
        if (e.kind == K::Release) grab_.reset();
        if (to == Widget::Panel) return playOnPanel(e);
    }
    if (e.kind == K::Retour && last_.panel2) {
        // Hidden, the panel loses the pointer, with no click: the window's grab ends, and so
        // does the panel's own hold.
        if (grab_ == Widget::Panel) grab_.reset();
        counts_.hiddenWhileHeld += panelHeld_ || panelCapture_.has_value();
        panelHeld_ = false;
        panelCapture_.reset();
    }
    const bool reached = reachesAHandler(e);
    apply(e);
    if (!opened_.empty()) return "the about panel opened " + opened_.front() + " on an event it did not receive";
    Snapshot after = snapshot();
    dirty_ = board_->scene().takeDirty();
    if (e.kind == Event::Kind::Commencer && after.commencer == "Réinitialisation") {
        asked_.clear();
        ++counts_.starts;
    }
    const TableControles& table = board_->table();
    auto turnedOn = [&](int s) {
        const auto id = static_cast<std::size_t>(table[s]);
        return after.layers[id].visible && !last_.layers[id].visible;
    };
    counts_.ends += turnedOn(slot::Fin);
    for (int i = 1; i <= 37; ++i) {
        counts_.lit += turnedOn(slot::Bleue + i);
        counts_.answers += turnedOn(slot::Verte + i) || turnedOn(slot::Rouge + i);
    }
    auto broken = check(e, last_, after, reached);
    for (int i = 1; i <= 37; ++i)
        if (shown(slot::Question + i)) asked_.insert(i);
    last_ = std::move(after);
    return broken;
}

std::optional<std::string> Referee::check(const Event& e, const Snapshot& before, const Snapshot& after,
                                          bool reached) const {
    const TableControles& table = board_->table();
    auto was = [&](int s) { return before.layers[static_cast<std::size_t>(table[s])].visible; };

    if (!reached && !(after == before)) return "an event that reaches no handler changed what is shown";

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
        const std::vector<int> pos = positions(after.order);
        for (int i = 1; i <= 37; ++i) {
            if (!shown(slot::Rouge + i)) continue;
            const int red = pos[static_cast<std::size_t>(table[slot::Rouge + i])];
            const Riviere& r = riviere(i);
            for (int k = 0; k < r.nbEtiquettes; ++k) {
                const LayerId name = board_->controle(r.etiquettes[static_cast<std::size_t>(k)].controle);
                const Layer& l = board_->scene().layer(name);
                if (!l.visible || l.transparent || l.color != clYellow)
                    return river(i) + " is red but its name " + l.name + " is not shown on yellow";
                if (pos[static_cast<std::size_t>(name)] < red)
                    return river(i) + " is red but its name " + l.name + " lies under the red overlay";
            }
        }
    }
    return checkRepaint(before, after, dirty_);
}

// Whatever changed on screen lies inside a rectangle marked for repainting: a layer's place
// before and after a change of its look, and where two shown layers swapped their stacking.
std::optional<std::string> Referee::checkRepaint(const Snapshot& before, const Snapshot& after,
                                                 const std::vector<Rect>& dirty) const {
    auto marked = [&](const Rect& r) {
        if (r.width <= 0 || r.height <= 0) return true;
        return std::any_of(dirty.begin(), dirty.end(), [&](const Rect& d) { return contains(d, r); });
    };
    const Scene& scene = board_->scene();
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
    if (before.panel2 != after.panel2 && !marked(scene.windowed(board_->Panel2()).rect))
        return "Panel2 shown or hidden without a repaint";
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
