// Conversion of indexed pictures to Qt images.
#include "app/cache_images.h"

#include <QColor>

#include <algorithm>
#include <array>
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
    // One entry per possible index: an index beyond the table draws nothing rather than
    // reading past it, and no pixel needs a test of its own.
    std::array<QRgb, 256> couleurs;
    couleurs.fill(qRgba(0, 0, 0, 0));
    const std::size_t entrees = std::min(picture.palette.size(), couleurs.size());
    for (std::size_t i = 0; i < entrees; ++i) couleurs[i] = versQRgb(picture.palette[i]);
    const bool transparente = picture.transparentIndex && *picture.transparentIndex >= 0 &&
                              static_cast<std::size_t>(*picture.transparentIndex) < entrees;
    if (transparente) couleurs[static_cast<std::size_t>(*picture.transparentIndex)] = qRgba(0, 0, 0, 0);
    const bool horsTable =
        entrees < couleurs.size() &&
        std::any_of(indices.begin(), indices.end(), [entrees](std::uint8_t i) { return i >= entrees; });

    // A picture with nothing to see through, the map beneath all the others, is made opaque:
    // drawing it onto the window is then a plain copy of its rows, with no blending.
    const bool opaque = !transparente && !horsTable;
    QImage image(picture.width, picture.height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* rangee = indices.data() + static_cast<std::size_t>(y) * largeur;
        for (std::size_t x = 0; x < largeur; ++x) ligne[x] = couleurs[rangee[x]];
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
