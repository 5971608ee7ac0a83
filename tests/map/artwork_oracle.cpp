// Builds the stroke map of the blue overlays and the distances to a river's stroke.
#include "artwork_oracle.h"

#include <deque>

namespace hydrelle::tests {

// Every panel point starts as HorsImage and every grid cell as 0, so a missing picture leaves
// HorsImage in the background and 0 in the owner grid.
ArtworkOracle::ArtworkOracle(const Scene& scene, const TableControles& table, Couleur blue)
    : background_(static_cast<std::size_t>(PanelWidth * PanelHeight), HorsImage),
      owner_(static_cast<std::size_t>(GridWidth * GridHeight), 0) {
    // Without a background picture the loops are skipped and every panel point keeps HorsImage.
    if (const auto& fond = scene.layer(table[slot::FondSonde]).picture)
        for (int y = 0; y < PanelHeight; ++y)
            for (int x = 0; x < PanelWidth; ++x)
                background_[static_cast<std::size_t>(y * PanelWidth + x)] = fond->pixel(x, y);
    // Rivers are read in index order, so where strokes overlap the later river overwrites the
    // earlier one and owner() reports the highest index. Each overwrite adds one to shared_, so a
    // point under three strokes counts twice.
    for (int i = 1; i <= 37; ++i) {
        const Layer& l = scene.layer(table[i + slot::Bleue]);
        if (!l.picture) continue;
        for (int y = 0; y < l.picture->height; ++y)
            for (int x = 0; x < l.picture->width; ++x) {
                const Point p{l.rect.left + x, l.rect.top + y};
                if (l.picture->pixel(x, y) != blue) continue;
                // Stroke pixels outside the panel plus Margin have no cell and are dropped.
                if (p.x < -Margin || p.y < -Margin || p.x >= PanelWidth + Margin || p.y >= PanelHeight + Margin) continue;
                std::int8_t& o = owner_[cell(p)];
                if (o != 0) ++shared_;
                o = static_cast<std::int8_t>(i);
            }
    }
}

Couleur ArtworkOracle::background(Point p) const {
    return inPanel(p) ? background_[static_cast<std::size_t>(p.y * PanelWidth + p.x)] : HorsImage;
}

int ArtworkOracle::owner(Point p) const {
    // Points beyond the grid have no owner and answer 0, the same as uncovered points.
    if (p.x < -Margin || p.y < -Margin || p.x >= PanelWidth + Margin || p.y >= PanelHeight + Margin) return 0;
    return owner_[cell(p)];
}

std::vector<std::uint8_t> ArtworkOracle::distances(int river, int limit) const {
    // Breadth-first over the grid, eight neighbours a step: a step is one in chessboard distance.
    std::vector<std::uint8_t> grid(owner_.size(), static_cast<std::uint8_t>(limit + 1));
    std::deque<Point> queue;
    // Every stroke pixel of the river seeds the search at distance 0, so each cell ends with its
    // distance to the nearest of them. For example, a point two steps away diagonally gets 2.
    for (int y = -Margin; y < PanelHeight + Margin; ++y)
        for (int x = -Margin; x < PanelWidth + Margin; ++x)
            if (owner_[cell({x, y})] == river) {
                grid[cell({x, y})] = 0;
                queue.push_back({x, y});
            }
    while (!queue.empty()) {
        const Point p = queue.front();
        queue.pop_front();
        const int next = grid[cell(p)] + 1;
        // A cell at the limit is not expanded, so cells beyond it keep limit + 1.
        if (next > limit) continue;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Point q{p.x + dx, p.y + dy};
                if (q.x < -Margin || q.y < -Margin || q.x >= PanelWidth + Margin || q.y >= PanelHeight + Margin) continue;
                // Breadth-first order reaches each cell first along a shortest path, so a cell
                // already at or below next is never lowered again.
                if (grid[cell(q)] <= next) continue;
                grid[cell(q)] = static_cast<std::uint8_t>(next);
                queue.push_back(q);
            }
    }
    // Only the panel is returned; the margin served only to let strokes just outside it count.
    std::vector<std::uint8_t> panel(static_cast<std::size_t>(PanelWidth * PanelHeight));
    for (int y = 0; y < PanelHeight; ++y)
        for (int x = 0; x < PanelWidth; ++x) panel[static_cast<std::size_t>(y * PanelWidth + x)] = grid[cell({x, y})];
    return panel;
}

}  // namespace hydrelle::tests
