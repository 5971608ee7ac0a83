// Qt images of the scene's decoded pictures, each made once and kept for the run.
#pragma once

#include <QImage>

#include <memory>
#include <unordered_map>

#include "map/picture.h"

namespace hydrelle {

// An indexed picture as an indexed Qt image over the picture's own indices, valid while the
// picture lives: its colour table is the palette, the transparent entry fully transparent.
QImage versQImage(const Picture& picture);

// A colour of the scene (0x00BBGGRR) as Qt's opaque RGB.
QRgb versQRgb(Couleur c);

class CacheImages {
public:
    // The image of `picture`, converted at the first request; null for an empty picture.
    const QImage& image(const std::shared_ptr<const Picture>& picture);

private:
    struct Entree {
        // Keeps the indices the image reads alive, and the key's address from being reused.
        std::shared_ptr<const Picture> picture;
        QImage image;
    };
    std::unordered_map<const Picture*, Entree> images_;
};

}  // namespace hydrelle
