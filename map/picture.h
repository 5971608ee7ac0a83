// A decoded indexed picture: palette, one index per pixel, optional transparent entry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "map/couleurs.h"

namespace hydrelle {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Couleur> palette;        // 0x00BBGGRR per colour-table entry
    std::vector<std::uint8_t> pixels;    // row-major palette indices, width * height
    std::optional<int> transparentIndex;
    // Set on a picture that differs from another only in its palette: its indices are that
    // one's, and `pixels` stays empty. A river's red and green overlays share their blue one's.
    std::shared_ptr<const Picture> sharedIndices;

    // The row-major palette indices, whether held or shared. A picture that holds its own
    // (the map, the blue overlays the hover reads) is answered without reading the pointer.
    const std::vector<std::uint8_t>& indices() const {
        return pixels.empty() && sharedIndices ? sharedIndices->pixels : pixels;
    }

    // Colour-table entry of pixel (x, y); a transparent pixel answers its table colour.
    // Any point outside the picture answers HorsImage.
    Couleur pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return HorsImage;
        return palette[indices()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(x)]];
    }
};

// A picture by the name of the layer that shows it ("Fond", "Adour_B"); empty when it cannot be
// had. Every front end and test hands the window its pictures and renditions through one.
using FournisseurImages = std::function<std::shared_ptr<const Picture>(std::string_view)>;

}  // namespace hydrelle
