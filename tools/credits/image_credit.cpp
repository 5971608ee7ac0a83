// Places a rendered line of text and its underline on the ground of a credit picture.
#include "image_credit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hydrelle::outils {

ImageCredit composerCredit(const TexteMonochrome& texte, int width, int height) {
    // One blank row between the letters and the line keeps the text legible at this size;
    // descenders still cross the line, as on an ordinary underlined link.
    const int underlineTop = texte.baseline + std::max(1, texte.underlineOffset);
    const int blockHeight = std::max(texte.height, underlineTop + texte.underlineThickness);
    const int inkWidth = texte.inkRight - texte.inkLeft;
    if (inkWidth > width - 4 || blockHeight > height - 2) {
        throw std::runtime_error("credit text of " + std::to_string(inkWidth) + " x " + std::to_string(blockHeight) +
                                 " does not fit in " + std::to_string(width) + " x " + std::to_string(height));
    }

    ImageCredit image{width, height,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                                IndexFond)};
    auto put = [&image](int x, int y) {
        image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)] = IndexTexte;
    };
    // Centred on the ink, not on the advances, so the side margins look even.
    const int left = (width - inkWidth) / 2 - texte.inkLeft;
    const int top = (height - blockHeight) / 2;
    for (int y = 0; y < texte.height; ++y) {
        for (int x = texte.inkLeft; x < texte.inkRight; ++x) {
            if (texte.encre(x, y)) {
                put(left + x, top + y);
            }
        }
    }
    for (int y = top + underlineTop; y < top + underlineTop + texte.underlineThickness; ++y) {
        for (int x = 1; x < width - 1; ++x) {
            put(x, y);
        }
    }
    return image;
}

}  // namespace hydrelle::outils
