// Stacking, repaint marks and pointer routing of the map scene.
#include "map/scene.h"

#include <algorithm>

namespace hydrelle {

namespace {

// A label keeps its height; only its width follows the caption, and an empty caption has none.
int captionWidth(const TextMeasure& measure, const Layer& label) {
    return label.caption.empty() ? 0 : measure.measure(label.font, label.caption).width;
}

}  // namespace

// The new id is the layer's index in layers_, owed_ and order_ alike, so all three must grow
// together; owed_ starts at 0, since only resizeToCaption on a hidden label sets it.
LayerId Scene::add(Layer layer) {
    const auto id = static_cast<LayerId>(layers_.size());
    layers_.push_back(std::move(layer));
    owed_.push_back(0);
    order_.push_back(id);
    return id;
}

// The index returned is the control's id; receiverAt tests later controls first, so each one added
// covers those before it.
int Scene::addWindowed(Windowed control) {
    windowed_.push_back(std::move(control));
    return static_cast<int>(windowed_.size()) - 1;
}

// A linear search in creation order: when two layers share a name, the earlier one is found.
std::optional<LayerId> Scene::find(std::string_view name) const {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].name == name) return static_cast<LayerId>(i);
    return std::nullopt;
}

std::vector<std::string> Scene::stackingNames() const {
    std::vector<std::string> names;
    names.reserve(order_.size());
    for (LayerId id : order_) names.push_back(layers_[index(id)].name);
    return names;
}

void Scene::setOnMove(LayerId id, std::function<void(int, int)> handler) {
    layers_[index(id)].onMove = std::move(handler);
}

void Scene::setOnClick(LayerId id, std::function<void()> handler) {
    layers_[index(id)].onClick = std::move(handler);
}

void Scene::setPicture(LayerId id, std::shared_ptr<const Picture> picture) {
    Layer& l = layers_[index(id)];
    l.picture = std::move(picture);
    // A hidden layer draws nothing: its new picture changes nothing on screen.
    if (l.visible) mark(l.rect);
}

// Empty rectangles are dropped, so a label whose caption is empty, width 0, marks nothing.
void Scene::mark(const Rect& r) {
    if (r.width > 0 && r.height > 0) dirty_.push_back(r);
}

void Scene::markLayer(LayerId id) {
    if (!owed_[index(id)]) mark(layers_[index(id)].rect);
}

// Swapping hands over every rectangle in mark order and leaves dirty_ empty; overlapping or
// repeated rectangles are not merged.
std::vector<Rect> Scene::takeDirty() {
    std::vector<Rect> taken;
    taken.swap(dirty_);
    return taken;
}

void Scene::setVisible(LayerId id, bool visible) {
    if (layers_[index(id)].visible != visible) changeVisible(id, visible);
}

void Scene::changeVisible(LayerId id, bool visible) {
    Layer& l = layers_[index(id)];
    // Settled before the flag changes, so a hidden label being shown takes its caption width first
    // and the rectangle marked below is the one it will be drawn at.
    settle(id);
    l.visible = visible;
    mark(l.rect);
}

void Scene::raise(LayerId id) {
    // order_.back() is the top; a layer already there keeps its place and marks nothing. The id
    // must be in order_, as add puts every one.
    if (order_.back() == id) return;
    order_.erase(std::find(order_.begin(), order_.end(), id));
    order_.push_back(id);
    markLayer(id);
}

void Scene::lower(LayerId id) {
    if (order_.front() == id) return;
    order_.erase(std::find(order_.begin(), order_.end(), id));
    order_.insert(order_.begin(), id);
    markLayer(id);
}

void Scene::resizeToCaption(LayerId id) {
    if (!measure_) return;
    Layer& label = layers_[index(id)];
    // A hidden label only records that its width is owed; settle measures it when it is read
    // through layer() or shown.
    if (!label.visible) {
        owed_[index(id)] = 1;
        return;
    }
    const int width = captionWidth(*measure_, label);
    // Only the new rectangle is marked here: for a caption going from 80 to 50 pixels wide,
    // setCaption has already marked the 80-wide one.
    if (width == label.rect.width) return;
    label.rect.width = width;
    mark(label.rect);
}

void Scene::settle(LayerId id) const {
    if (!owed_[index(id)]) return;
    owed_[index(id)] = 0;
    // Const yet writing layers_ and owed_, which are mutable for this; the flag is cleared even
    // when no measure is set, leaving the width as it was.
    if (measure_) layers_[index(id)].rect.width = captionWidth(*measure_, layers_[index(id)]);
}

void Scene::setCaption(LayerId id, std::string caption) {
    Layer& l = layers_[index(id)];
    if (l.caption == caption) return;
    l.caption = std::move(caption);
    // Marked before resizing, so the rectangle at its old width is repainted too.
    markLayer(id);
    resizeToCaption(id);
}

void Scene::fitToCaption(LayerId id) { resizeToCaption(id); }

void Scene::setTextMeasure(const TextMeasure* measure) {
    // Widths owed are those the measure in place when they were asked for gives.
    for (LayerId id = 0; id < size(); ++id) settle(id);
    measure_ = measure;
}

void Scene::setColor(LayerId id, Couleur color) {
    Layer& l = layers_[index(id)];
    if (l.color == color) return;
    l.color = color;
    markLayer(id);
}

void Scene::setTransparent(LayerId id, bool transparent) {
    Layer& l = layers_[index(id)];
    if (l.transparent == transparent) return;
    l.transparent = transparent;
    markLayer(id);
}

void Scene::setWindowedVisible(int id, bool visible) {
    Windowed& w = windowed_[static_cast<std::size_t>(id)];
    if (w.visible == visible) return;
    w.visible = visible;
    mark(w.rect);
    // Without this a capture would keep routing moves and the release to a control no longer
    // shown.
    if (!visible && capture_ == Receiver{Receiver::Kind::Windowed, id}) cancelCapture();
}

Receiver Scene::receiverAt(Point p) const {
    // Windows of their own cover the layers whatever the stacking; the later one is on top.
    for (std::size_t i = windowed_.size(); i-- > 0;)
        if (windowed_[i].visible && windowed_[i].rect.contient(p))
            return {Receiver::Kind::Windowed, static_cast<int>(i)};
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        const Layer& l = layers_[index(*it)];
        if (l.visible && l.rect.contient(p)) return {Receiver::Kind::Layer, *it};
    }
    return {};
}

void Scene::moveTo(Receiver r, Point p) {
    if (r.kind != Receiver::Kind::Layer) return;
    const Layer& l = layer(r.id);
    if (l.onMove) l.onMove(p.x - l.rect.left, p.y - l.rect.top);
}

Receiver Scene::pointerMove(Point p) {
    // While a press is held, moves go to its receiver even once the pointer has left its
    // rectangle.
    const Receiver r = capture_ ? *capture_ : receiverAt(p);
    moveTo(r, p);
    return r;
}

Receiver Scene::press(Point p, bool clickOnRelease) {
    if (capture_) return *capture_;  // a second button while one is held: still the same receiver
    const Receiver r = receiverAt(p);
    // A press on nothing captures nothing, so later moves are routed by position again.
    if (r.kind != Receiver::Kind::Nobody) {
        capture_ = r;
        clickOnRelease_ = clickOnRelease;
    }
    return r;
}

Receiver Scene::pointerPress(Point p) { return press(p, true); }

Receiver Scene::pointerDoubleClick(Point p) { return press(p, false); }

Receiver Scene::pointerRelease(Point p) {
    if (!capture_) return receiverAt(p);
    const Receiver r = *capture_;
    capture_.reset();
    // A click needs the release inside the layer's rectangle; layer() there settles any owed width
    // first, and a double click's second press never clicks.
    if (clickOnRelease_ && r.kind == Receiver::Kind::Layer) {
        const Layer& l = layer(r.id);
        if (l.rect.contient(p) && l.onClick) l.onClick();
    }
    return r;
}

}  // namespace hydrelle
