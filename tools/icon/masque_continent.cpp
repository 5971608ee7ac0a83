// Labels the map's land regions by flood fill and keeps the largest.
#include "masque_continent.h"

#include "couleurs_fond.h"

#include <algorithm>

namespace hydrelle::outils {

std::vector<bool> masqueContinent(const ImageRgb& fond) {
    const auto w = static_cast<std::size_t>(fond.width);
    const auto h = static_cast<std::size_t>(fond.height);
    // Zero means not yet labelled. Regions are numbered from 1, so best staying 0 means no land
    // was found.
    std::vector<int> label(w * h, 0);
    int best = 0;
    std::size_t bestSize = 0;
    int next = 0;
    // An explicit stack, reused across regions, keeps the fill's depth off the call stack however
    // large a region is.
    std::vector<std::size_t> stack;
    for (std::size_t start = 0; start < w * h; ++start) {
        if (label[start] != 0 || !estTerre(fond.pixels[start])) {
            continue;
        }
        ++next;
        std::size_t size = 0;
        // Each pixel is labelled as it is pushed, so it enters the stack at most once and size
        // counts it once.
        label[start] = next;
        stack.push_back(start);
        while (!stack.empty()) {
            const std::size_t i = stack.back();
            stack.pop_back();
            ++size;
            const std::size_t x = i % w, y = i / w;
            // At an edge, the missing neighbour is replaced by i itself, which is already labelled
            // and so skipped.
            const std::size_t neighbours[4] = {x > 0 ? i - 1 : i, x + 1 < w ? i + 1 : i, y > 0 ? i - w : i,
                                               y + 1 < h ? i + w : i};
            for (std::size_t n : neighbours) {
                if (label[n] == 0 && estTerre(fond.pixels[n])) {
                    label[n] = next;
                    stack.push_back(n);
                }
            }
        }
        // The comparison is strict, so on a tie the region found first in row-major order is kept.
        if (size > bestSize) {
            bestSize = size;
            best = next;
        }
    }
    std::vector<bool> mask(w * h, false);
    if (best != 0) {
        std::transform(label.begin(), label.end(), mask.begin(), [best](int l) { return l == best; });
    }
    return mask;
}

}  // namespace hydrelle::outils
