// Qt images of the scene's decoded pictures, each converted once and kept for the run.
#pragma once

#include <QImage>

#include <memory>
#include <unordered_map>

#include "map/picture.h"

namespace hydrelle {

// An indexed picture as a Qt image: premultiplied ARGB with its transparent entry fully
// transparent, or plain RGB when no pixel can be seen through.
QImage versQImage(const Picture& picture);

// A colour of the scene (0x00BBGGRR) as Qt's opaque RGB.
QRgb versQRgb(Couleur c);

class CacheImages {
public:
    // The image of `picture`, converted at the first request; null for an empty picture.
    const QImage& image(const std::shared_ptr<const Picture>& picture);

private:
    struct Entree {
        std::shared_ptr<const Picture> picture;  // keeps the key's address from being reused
        QImage image;
    };
    std::unordered_map<const Picture*, Entree> images_;
};

}  // namespace hydrelle
