// What the carried artwork says the hover routine must do, worked out from the pictures
// alone: which river's blue stroke covers each panel point, and how far each point is from
// a river's stroke.
#pragma once

#include <cstdint>
#include <vector>

#include "map/geometrie.h"
#include "map/scene.h"
#include "game/table_controles.h"

namespace hydrelle::tests {

inline constexpr int PanelWidth = 582;
inline constexpr int PanelHeight = 604;

class ArtworkOracle {
public:
    // Reads the background and the 37 blue overlays through the table, as laid out.
    ArtworkOracle(const Scene& scene, const TableControles& table, Couleur blue);

    static bool inPanel(Point p) { return p.x >= 0 && p.y >= 0 && p.x < PanelWidth && p.y < PanelHeight; }

    Couleur background(Point p) const;
    // The river whose blue stroke covers p, 0 for none.
    int owner(Point p) const;
    // Points covered by the strokes of two rivers (none in good artwork).
    int sharedPoints() const { return shared_; }

    // Chessboard distance from every panel point to river i's stroke, up to `limit`
    // (farther points answer limit + 1).
    std::vector<std::uint8_t> distances(int river, int limit) const;

private:
    // The owner grid reaches a margin beyond the panel, so that strokes just outside it
    // still count for the points near the edge.
    static constexpr int Margin = 8;
    static constexpr int GridWidth = PanelWidth + 2 * Margin;
    static constexpr int GridHeight = PanelHeight + 2 * Margin;
    static std::size_t cell(Point p) {
        return static_cast<std::size_t>((p.y + Margin) * GridWidth + p.x + Margin);
    }

    std::vector<Couleur> background_;
    std::vector<std::int8_t> owner_;
    int shared_ = 0;
};

}  // namespace hydrelle::tests
