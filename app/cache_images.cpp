// Conversion of indexed pictures to Qt images.
#include "app/cache_images.h"

#include <QColor>
#include <vector>

namespace hydrelle {

QRgb versQRgb(Couleur c) {
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QImage versQImage(const Picture& picture) {
    const auto largeur = static_cast<std::size_t>(picture.width);
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < largeur * static_cast<std::size_t>(picture.height))
        return {};
    std::vector<QRgb> couleurs(picture.palette.size());
    for (std::size_t i = 0; i < couleurs.size(); ++i) couleurs[i] = versQRgb(picture.palette[i]);
    if (picture.transparentIndex && *picture.transparentIndex >= 0 &&
        static_cast<std::size_t>(*picture.transparentIndex) < couleurs.size())
        couleurs[static_cast<std::size_t>(*picture.transparentIndex)] = qRgba(0, 0, 0, 0);

    QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* indices = picture.pixels.data() + static_cast<std::size_t>(y) * largeur;
        for (std::size_t x = 0; x < largeur; ++x)
            // An index beyond the table draws nothing rather than reading past it.
            ligne[x] = indices[x] < couleurs.size() ? couleurs[indices[x]] : qRgba(0, 0, 0, 0);
    }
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
