// The pictures drawn again at a screen's resolution, for the eye only: the game keeps reading
// the panel-sized pictures. A rendition is decoded the first time its layer is painted at a
// pixel ratio above 1, and never at a ratio of 1.
#pragma once

#include <QImage>
#include <QPointF>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/rendition_appareil.h"
#include "map/geometrie.h"
#include "map/picture.h"

namespace hydrelle {

class CacheRenditions {
public:
    void changerSource(FournisseurImages source) { source_ = std::move(source); }

    // What to draw for a layer: the image, its own device pixel ratio set, and where its
    // top-left goes in window-local logical coordinates. Drawn there without smoothing, each
    // of its pixels falls on one device pixel.
    struct Dessin {
        const QImage* image;
        QPointF position;
        bool ajuste;  // the image ends where the layer does: no clip needed, nor wanted
    };

    // The rendition to draw for the layer `nom` over the logical rectangle `couche`
    // (window-local) on a device of pixel ratio `ratio`: at its own ratio as it is, at any
    // other as that device shows it (see rendition_appareil.h); none when the panel-sized
    // picture is the one to draw (ratio 1, or no rendition carried).
    std::optional<Dessin> dessin(const std::string& nom, Rect couche, qreal ratio);

private:
    struct Entree {
        std::shared_ptr<const Picture> picture;  // holds the indices the image reads
        QImage image;                            // null: looked for, none carried
        // The last drawing made for another ratio, and for what.
        qreal ratio = 0;
        Rect couche;
        ImageAppareil appareil;
    };
    FournisseurImages source_;
    std::unordered_map<std::string, Entree> images_;
};

}  // namespace hydrelle
