// The pictures drawn again at a screen's resolution, for the eye only: the game keeps reading
// the panel-sized pictures. A rendition is decoded the first time its layer is painted at a
// pixel ratio above 1, and never at a ratio of 1.
#pragma once

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "map/picture.h"

namespace hydrelle {

// A picture's rendition at twice the resolution, decoded, by layer name; empty if none.
using SourceRenditions = std::function<std::shared_ptr<const Picture>(std::string_view)>;

class Renditions {
public:
    void changerSource(SourceRenditions source) { source_ = std::move(source); }

    // The rendition to draw for the layer `nom` on a device of pixel ratio `ratio`, its own
    // device pixel ratio set so that it covers the layer's logical rectangle; null when the
    // panel-sized picture is the one to draw (ratio 1, or no rendition carried).
    const QImage* image(const std::string& nom, qreal ratio);

private:
    struct Entree {
        std::shared_ptr<const Picture> picture;  // holds the indices the image reads
        QImage image;                            // null: looked for, none carried
    };
    SourceRenditions source_;
    std::unordered_map<std::string, Entree> images_;
};

}  // namespace hydrelle
