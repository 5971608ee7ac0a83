// Scales the map's mainland down to the icon and paints bands, rivers and shadow over it.
#include "dessin_icone.h"

#include "couleurs_fond.h"
#include "masque_continent.h"
#include "palette_vga.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hydrelle::outils {

// The method works in four passes. First it frames the mainland's white land. Then it reduces each
// square source cell to one land flag and one river flag. Next it finds the land's horizontal
// extent in the icon to split it into bands. Last it paints land, outline and shadow, in that
// order of precedence.
Icone16Couleurs dessinerIcone(const ImageRgb& fond, const std::vector<bool>& rivieres, const ReglagesIcone& reglages) {
    if (rivieres.size() != fond.pixels.size()) {
        throw std::invalid_argument("river mask and map differ in size");
    }
    // dedans reads this mask, so only mainland pixels count as land below.
    const std::vector<bool> continent = masqueContinent(fond);
    auto index = [&fond](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(fond.width) + static_cast<std::size_t>(x);
    };
    auto dedans = [&](int x, int y) { return continent[index(x, y)]; };

    // The frame comes from the white land alone: a river drawn on across a border belongs to the
    // mainland's region but must not stretch it.
    int left = fond.width, top = fond.height, right = 0, bottom = 0;
    for (int y = 0; y < fond.height; ++y) {
        for (int x = 0; x < fond.width; ++x) {
            if (dedans(x, y) && !estRiviere(fond.at(x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    // right stays 0 when no land pixel was found, which makes it no greater than left.
    if (right <= left) {
        throw std::runtime_error("the map holds no land");
    }

    const int n = reglages.taille;
    const int contour = reglages.contour ? 1 : 0;
    // For a 32-pixel icon with an outline and a 1-pixel shadow, 32 - 2 - 1 leaves 29 pixels.
    const int room = n - 2 * contour - reglages.decalageOmbre;
    // One source length per icon pixel, the same across and down so the outline keeps its shape.
    const double cell = std::max(static_cast<double>(right - left), static_cast<double>(bottom - top)) / room;
    const int usedW = std::min(room, static_cast<int>(std::ceil((right - left) / cell)));
    const int usedH = std::min(room, static_cast<int>(std::ceil((bottom - top) / cell)));
    const int offsetX = contour + (room - usedW) / 2;
    const int offsetY = contour + (room - usedH) / 2;

    const auto area = static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    std::vector<bool> terre(area, false), riviere(area, false);
    auto at = [n](int x, int y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(n) + static_cast<std::size_t>(x); };
    for (int v = 0; v < usedH; ++v) {
        for (int u = 0; u < usedW; ++u) {
            // Flooring both edges makes neighbouring cells share a boundary, with no gap and no
            // overlap. The min keeps the last cell inside the frame.
            const int x0 = left + static_cast<int>(std::floor(u * cell));
            const int x1 = std::min(right, left + static_cast<int>(std::floor((u + 1) * cell)));
            const int y0 = top + static_cast<int>(std::floor(v * cell));
            const int y1 = std::min(bottom, top + static_cast<int>(std::floor((v + 1) * cell)));
            int land = 0, river = 0;
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    if (dedans(x, y)) {
                        ++land;
                        river += rivieres[index(x, y)] ? 1 : 0;
                    }
                }
            }
            // Guards against a zero area when flooring makes a cell empty.
            const int cellArea = std::max(1, (x1 - x0) * (y1 - y0));
            const std::size_t i = at(offsetX + u, offsetY + v);
            // Mainland pixels include rivers, so rivers count toward land here. A 17 × 17 cell at
            // partTerre 0.5 needs 145 of its 289 pixels.
            terre[i] = land >= reglages.partTerre * cellArea;
            // Only cells that are already land can show a river.
            riviere[i] = terre[i] && river >= reglages.pixelsRiviere;
        }
    }

    // Bands split the land's own width in three, so each colour gets a fair share of France.
    int landLeft = n, landRight = 0;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (terre[at(x, y)]) {
                landLeft = std::min(landLeft, x);
                landRight = std::max(landRight, x + 1);
            }
        }
    }
    auto terreEn = [&](int x, int y) { return x >= 0 && x < n && y >= 0 && y < n && terre[at(x, y)]; };
    // The outline keeps the white band apart from a light desktop.
    auto traitEn = [&](int x, int y) {
        if (contour == 0 || terreEn(x, y)) {
            return false;
        }
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (terreEn(x + dx, y + dy)) {
                    return true;
                }
            }
        }
        return false;
    };
    auto silhouetteEn = [&](int x, int y) { return terreEn(x, y) || traitEn(x, y); };

    Icone16Couleurs icone;
    icone.width = n;
    icone.height = n;
    icone.palette = PaletteVga;
    // Every pixel starts as black but transparent, so pixels that no case below reaches stay
    // see-through.
    icone.indices.assign(area, Noir);
    icone.transparent.assign(area, true);
    const int d = reglages.decalageOmbre;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const std::size_t i = at(x, y);
            if (terre[i]) {
                // With land from x = 2 to 28 (width 27): x = 10 gives 0 (blue), x = 11 gives 1
                // (white), and x = 20 or 28 give 2 (red).
                const int third = (x - landLeft) * 3 / std::max(1, landRight - landLeft);
                icone.indices[i] = riviere[i] ? Noir : third == 0 ? BleuVif : third == 1 ? Blanc : RougeVif;
                icone.transparent[i] = false;
            } else if (traitEn(x, y)) {
                icone.indices[i] = Noir;
                icone.transparent[i] = false;
            } else if (silhouetteEn(x - d, y - d)) {
                icone.indices[i] = Gris;
                icone.transparent[i] = false;
            }
        }
    }
    return icone;
}

}  // namespace hydrelle::outils
