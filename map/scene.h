// The layered map scene: pictures and labels in a stacking order, pointer routing and the
// record of what needs repainting. It stands in for a toolkit's panel of graphic controls, so
// the game can be played and tested without any window.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/couleurs.h"
#include "map/geometrie.h"
#include "map/picture.h"
#include "map/text_measure.h"

namespace hydrelle {

using LayerId = int;  // position in creation order; stable for the scene's life

enum class LayerKind { Picture, Label };

struct Layer {
    std::string name;
    LayerKind kind = LayerKind::Picture;
    Rect rect;
    bool visible = true;

    // Picture layers: drawn unscaled at the top-left corner, clipped to the rectangle.
    // Empty when the picture could not be decoded: the layer then draws nothing.
    std::shared_ptr<const Picture> picture;

    // Label layers: one line, left-aligned, sized to the caption when a measure is known.
    std::string caption;
    Couleur color = clWhite;
    bool transparent = false;
    Font font;

    // Handlers; a layer without them still takes the pointer, which then has no effect.
    std::function<void(int x, int y)> onMove;
    std::function<void()> onClick;
};

// A control that is a window of its own (button, panel): it covers every layer while shown.
struct Windowed {
    std::string name;
    Rect rect;
    bool visible = true;
};

// Who received a pointer event.
struct Receiver {
    enum class Kind { Nobody, Layer, Windowed };
    Kind kind = Kind::Nobody;
    int id = -1;  // LayerId, or index of the windowed control
    friend bool operator==(const Receiver&, const Receiver&) = default;
};

class Scene {
public:
    explicit Scene(const TextMeasure* measure = nullptr) : measure_(measure) {}

    // Appends a layer at the top of the stacking order, as creation does.
    LayerId add(Layer layer);
    int addWindowed(Windowed control);

    int size() const { return static_cast<int>(layers_.size()); }
    // The layer as it stands, a label sized to its caption.
    const Layer& layer(LayerId id) const {
        // Checked here, inline: the hover reads layers at every pointer move.
        if (owed_[index(id)]) settle(id);
        return layers_[index(id)];
    }
    // A picture layer, which never owes a width: the hover reads them at every pointer move
    // without layer()'s check.
    const Layer& pictureLayer(LayerId id) const {
        assert(layers_[index(id)].kind == LayerKind::Picture);
        return layers_[index(id)];
    }
    // Unlike layer(), these never measure a caption.
    bool shown(LayerId id) const { return layers_[index(id)].visible; }
    LayerKind kind(LayerId id) const { return layers_[index(id)].kind; }
    const Windowed& windowed(int id) const { return windowed_[static_cast<std::size_t>(id)]; }
    std::optional<LayerId> find(std::string_view name) const;

    // Lowest first.
    const std::vector<LayerId>& stacking() const { return order_; }
    std::vector<std::string> stackingNames() const;

    void setOnMove(LayerId id, std::function<void(int, int)> handler);
    void setOnClick(LayerId id, std::function<void()> handler);
    void setPicture(LayerId id, std::shared_ptr<const Picture> picture);  // marks the layer if shown
    void setTextMeasure(const TextMeasure* measure);

    // Element operations. Each one that changes something marks the layer for repainting;
    // setting a value the layer already has changes nothing and marks nothing.
    void setVisible(LayerId id, bool visible);
    void raise(LayerId id);  // to the top of the stacking order
    void lower(LayerId id);  // to the bottom
    void setCaption(LayerId id, std::string caption);
    void fitToCaption(LayerId id);  // sizes a label to its caption with the measure, if any
    void setColor(LayerId id, Couleur color);
    void setTransparent(LayerId id, bool transparent);
    // Hiding a windowed control ends a press it holds, as a window's grab ends when it hides.
    void setWindowedVisible(int id, bool visible);

    // Pixel query on a layer's picture, shown or hidden; HorsImage where there is no picture.
    Couleur pixel(LayerId id, int x, int y) const {
        const auto& p = layers_[index(id)].picture;
        return p ? p->pixel(x, y) : HorsImage;
    }

    // Rectangles changed since the last take, in the order they were marked.
    const std::vector<Rect>& dirty() const { return dirty_; }
    std::vector<Rect> takeDirty();

    // Pointer events in panel coordinates, left button only. Each returns who received it.
    Receiver receiverAt(Point p) const;  // ignoring capture
    Receiver pointerMove(Point p);
    Receiver pointerPress(Point p);
    Receiver pointerDoubleClick(Point p);  // second press of a double click: no click follows
    Receiver pointerRelease(Point p);
    // Ends a held press with no click: whatever took it is gone before the release.
    void cancelCapture() { capture_.reset(); }

private:
    static std::size_t index(int id) { return static_cast<std::size_t>(id); }
    void mark(const Rect& r);
    // Out of line, so that setVisible's check stays as cheap as a bare comparison: the hover
    // hides every other overlay at each move, most of them hidden already.
    [[gnu::noinline]] void changeVisible(LayerId id, bool visible);
    // Marks a layer's rectangle, unless the layer is hidden with its width still owed: it has
    // not been drawn at that width, and whatever it covered when shown was marked as it hid.
    void markLayer(LayerId id);
    void resizeToCaption(LayerId id);
    // Measures a label whose width is owed. Only a hidden label owes its width, so the
    // measure changes nothing on screen and marks nothing.
    void settle(LayerId id) const;
    void moveTo(Receiver r, Point p);
    Receiver press(Point p, bool clickOnRelease);

    // Mutable for settle(): a hidden label is measured only once someone reads it or shows it,
    // since measuring a caption in a face not yet loaded is most of a label's cost.
    mutable std::vector<Layer> layers_;
    mutable std::vector<char> owed_;  // per layer: its width still to be fitted to its caption
    std::vector<LayerId> order_;
    std::vector<Windowed> windowed_;
    std::vector<Rect> dirty_;
    const TextMeasure* measure_;
    std::optional<Receiver> capture_;
    bool clickOnRelease_ = false;
};

}  // namespace hydrelle
