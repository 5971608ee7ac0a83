// Renditions decoded on demand and kept for the run, like the panel-sized pictures; at a ratio
// other than their own, redrawn for the device once and kept while the ratio holds.
#include "app/cache_renditions.h"

#include "app/cache_images.h"
#include "map/echelle.h"

namespace hydrelle {

std::optional<CacheRenditions::Dessin> CacheRenditions::dessin(const std::string& nom, Rect couche, qreal ratio) {
    if (!avecRendition(ratio) || !source_) return std::nullopt;
    auto it = images_.find(nom);
    if (it == images_.end()) {
        Entree entree;
        entree.picture = source_(nom);
        if (entree.picture) entree.image = versQImage(*entree.picture);
        entree.image.setDevicePixelRatio(EchelleRendition);
        it = images_.emplace(nom, std::move(entree)).first;
    }
    Entree& e = it->second;
    if (e.image.isNull()) return std::nullopt;
    if (!renditionRedessinee(ratio)) return Dessin{&e.image, QPointF(couche.left, couche.top), false};
    if (e.ratio != ratio || !(e.couche == couche)) {
        e.appareil = imageSurAppareil(*e.picture, couche, ratio);
        e.appareil.image.setDevicePixelRatio(ratio);
        e.ratio = ratio;
        e.couche = couche;
    }
    if (e.appareil.image.isNull()) return std::nullopt;
    return Dessin{&e.appareil.image, QPointF(e.appareil.premier.x() / ratio, e.appareil.premier.y() / ratio), true};
}

}  // namespace hydrelle
