// Renditions decoded on demand and kept for the run, like the panel-sized pictures.
#include "app/renditions.h"

#include "app/cache_images.h"
#include "map/echelle.h"

namespace hydrelle {

namespace {

// The only rendition carried, drawn at twice the panel's resolution.
constexpr qreal EchelleRendition = 2;

}  // namespace

const QImage* Renditions::image(const std::string& nom, qreal ratio) {
    if (!avecRendition(ratio) || !source_) return nullptr;
    auto it = images_.find(nom);
    if (it == images_.end()) {
        Entree entree{source_(nom), {}};
        if (entree.picture) entree.image = versQImage(*entree.picture);
        entree.image.setDevicePixelRatio(EchelleRendition);
        it = images_.emplace(nom, std::move(entree)).first;
    }
    return it->second.image.isNull() ? nullptr : &it->second.image;
}

}  // namespace hydrelle
