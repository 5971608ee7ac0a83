// The core's pixels are already QImage's premultiplied 0xAARRGGBB: copied row by row.
#include "app/rendition_appareil.h"

#include <cstring>

#include "map/rendition_appareil.h"

namespace hydrelle {

ImageAppareil imageSurAppareil(const Picture& fin, Rect couche, qreal ratio) {
    const RenditionAppareil r = renditionSurAppareil(fin, couche, ratio);
    ImageAppareil sortie;
    // An empty rendition returns a default ImageAppareil whose null image tells callers that
    // nothing is drawn.
    if (r.largeur <= 0 || r.hauteur <= 0) return sortie;
    sortie.premier = {r.premier.x, r.premier.y};
    sortie.image = QImage(r.largeur, r.hauteur, QImage::Format_ARGB32_Premultiplied);
    // r.pixels holds the rows back to back, largeur pixels each, so row j starts at j*largeur; at
    // width 3, row 2 starts at pixel 6.
    const auto largeur = static_cast<std::size_t>(r.largeur);
    for (int j = 0; j < r.hauteur; ++j)
        std::memcpy(sortie.image.scanLine(j), r.pixels.data() + static_cast<std::size_t>(j) * largeur,
                    largeur * sizeof(std::uint32_t));
    return sortie;
}

}  // namespace hydrelle
