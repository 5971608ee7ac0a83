// Renditions decoded on demand and kept for the run, like the panel-sized pictures.
#include "app/renditions.h"

#include "app/cache_images.h"
#include "map/gif_decoder.h"

namespace hydrelle {

namespace {

// The only rendition carried, drawn at twice the panel's resolution.
constexpr qreal EchelleRendition = 2;

}  // namespace

bool avecRendition(qreal ratio) { return ratio > 1; }

const QImage* Renditions::image(const std::string& nom, qreal ratio) {
    if (!avecRendition(ratio) || !source_) return nullptr;
    auto it = images_.find(nom);
    if (it == images_.end()) {
        QImage image;
        const auto octets = source_(nom);
        if (!octets.empty())
            if (const auto picture = decodeGif(octets)) image = versQImage(*picture);
        image.setDevicePixelRatio(EchelleRendition);
        it = images_.emplace(nom, std::move(image)).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

}  // namespace hydrelle
