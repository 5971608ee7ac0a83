// Indexed pictures as Qt images.
#include "app/cache_images.h"

#include <QColor>
#include <QList>

#include <algorithm>
#include <vector>

namespace hydrelle {

QRgb versQRgb(Couleur c) {
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QImage versQImage(const Picture& picture) {
    const auto largeur = static_cast<std::size_t>(picture.width);
    const std::vector<std::uint8_t>& indices = picture.indices();
    if (picture.width <= 0 || picture.height <= 0 ||
        indices.size() < largeur * static_cast<std::size_t>(picture.height))
        return {};
    // One entry per possible index: an index beyond the table draws nothing.
    QList<QRgb> couleurs(256, qRgba(0, 0, 0, 0));
    const std::size_t entrees = std::min(picture.palette.size(), std::size_t{256});
    for (std::size_t i = 0; i < entrees; ++i) couleurs[static_cast<qsizetype>(i)] = versQRgb(picture.palette[i]);
    if (picture.transparentIndex && *picture.transparentIndex >= 0 &&
        static_cast<std::size_t>(*picture.transparentIndex) < entrees)
        couleurs[*picture.transparentIndex] = qRgba(0, 0, 0, 0);
    // A view over the picture's own indices, converted span by span as it is drawn. Measured
    // against a 32-bit copy made once: the first paint does less work (the copy touched every
    // pixel, and the painter then copied them again), and the map's 1.4 MB copy is not kept.
    // A repaint under the pointer converts only the few thousand pixels it covers.
    QImage image(indices.data(), picture.width, picture.height, static_cast<qsizetype>(largeur), QImage::Format_Indexed8);
    image.setColorTable(couleurs);
    return image;
}

const QImage& CacheImages::image(const std::shared_ptr<const Picture>& picture) {
    static const QImage vide;
    if (!picture) return vide;
    auto it = images_.find(picture.get());
    if (it == images_.end()) it = images_.emplace(picture.get(), Entree{picture, versQImage(*picture)}).first;
    return it->second.image;
}

}  // namespace hydrelle
