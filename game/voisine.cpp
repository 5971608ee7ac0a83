// Each river's pixels found once by one pass over the background's river line; at each press
// only lightability, which the game changes, is read again.
#include "game/voisine.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/survol.h"
#include "map/carte.h"

namespace hydrelle {

// Pixels are visited row by row, left to right, so each river's list starts in reading order; one
// pixel can join several rivers when their blue strokes overlap there.
Voisinage::Voisinage(const Scene& scene, const TableControles& table, const EtatJeu& etat)
    : scene_(scene), table_(table), etat_(etat) {
    // Capped at the catalogue's count so that `i` never runs past the end of `pixels_`.
    const int n = std::min<int>(etat.NbRivieres, NbRivieresCatalogue);
    for (int y = 0; y < HauteurCarte; ++y)
        for (int x = 0; x < LargeurCarte; ++x) {
            const Point p{x, y};
            if (!surLigneDuFond(scene, table, etat, p)) continue;
            for (int i = 1; i <= n; ++i) {
                const LayerId bleue = table[i + slot::Bleue];
                const Rect& r = scene.pictureLayer(bleue).rect;
                // The rectangle test comes first, so a river's picture is only read at points its
                // layer covers.
                if (r.contient(p) && scene.pixel(bleue, x - r.left, y - r.top) == etat.CouleurRiviereBleue)
                    pixels_[static_cast<std::size_t>(i)].push_back(p);
            }
        }
    // Each list is reordered by squared distance to its own centroid. For example, pixels (0,0),
    // (2,0), (4,0) give centroid (2,0) and the order (2,0), (0,0), (4,0); the last two tie at 4
    // and keep reading order.
    for (std::vector<Point>& pixels : pixels_) {
        if (pixels.empty()) continue;
        double sx = 0, sy = 0;
        for (Point p : pixels) {
            sx += p.x;
            sy += p.y;
        }
        const double cx = sx / static_cast<double>(pixels.size()), cy = sy / static_cast<double>(pixels.size());
        const auto d = [cx, cy](Point p) { return (p.x - cx) * (p.x - cx) + (p.y - cy) * (p.y - cy); };
        // Stable: of pixels as near, the first in reading order.
        std::stable_sort(pixels.begin(), pixels.end(), [&](Point a, Point b) { return d(a) < d(b); });
    }
}

// A reach of 0 asks only about the pixel itself, so the answer is the nearest-to-centre pixel
// where this river, and no other, would light.
std::optional<Point> Voisinage::point(int riviere) const {
    if (riviere < 1 || riviere > NbRivieresCatalogue) return std::nullopt;
    for (Point p : pixels_[static_cast<std::size_t>(riviere)]) {
        const auto atteint = pointAtteint(scene_, table_, etat_, p, 0);
        if (atteint && atteint->riviere == riviere) return p;
    }
    return std::nullopt;
}

// Counts down, so of several lit rivers the highest index is found first.
int Voisinage::allumee() const {
    for (int i = std::min<int>(etat_.NbRivieres, NbRivieresCatalogue); i >= 1; --i)
        if (scene_.shown(table_[i + slot::Bleue])) return i;
    return 0;
}

// Falls back from the lightable point, to the river's first pixel, to the map centre (291, 302).
// River 0 and any index out of range go straight to the centre.
Point Voisinage::origine(int riviere) const {
    constexpr Point Centre{RectCarte.left + RectCarte.width / 2, RectCarte.top + RectCarte.height / 2};
    if (riviere < 1 || riviere > NbRivieresCatalogue) return Centre;
    if (const auto p = point(riviere)) return *p;
    const std::vector<Point>& pixels = pixels_[static_cast<std::size_t>(riviere)];
    return pixels.empty() ? Centre : pixels.front();
}

// Up and Down always use the least-cost choice; only Left and Right switch to the map order.
std::optional<PointAtteint> Voisinage::voisine(int depuis, Direction d) const {
    if ((d == Direction::Gauche || d == Direction::Droite) && !toutJoignable()) return enRang(depuis, d);
    return auMoindreCout(depuis, d);
}

bool Voisinage::toutJoignable() const {
    const int n = std::min<int>(etat_.NbRivieres, NbRivieresCatalogue);
    std::vector<std::optional<Point>> points(static_cast<std::size_t>(n + 1));
    for (int i = 1; i <= n; ++i) points[static_cast<std::size_t>(i)] = point(i);
    // Every call recomputes all points, because answers change what can be lit; the graph walk
    // below runs only when they differ from last time.
    if (points == pointsJoints_) return joignable_;
    pointsJoints_ = points;
    // Set to false before the walk, so an early `return false` leaves false cached.
    joignable_ = false;
    std::vector<bool> allumable(static_cast<std::size_t>(n + 1), false);
    for (int i = 1; i <= n; ++i) allumable[static_cast<std::size_t>(i)] = points[static_cast<std::size_t>(i)].has_value();
    std::vector<std::array<int, 4>> vers(static_cast<std::size_t>(n + 1));
    // Start 0 is nothing lit, its origin at the centre. An unlightable river is never a start,
    // since nothing can light it.
    for (int i = 0; i <= n; ++i) {
        if (i > 0 && !allumable[static_cast<std::size_t>(i)]) continue;
        for (int k = 0; k < 4; ++k) {
            const auto v = auMoindreCout(i, static_cast<Direction>(k));
            // 0 stands for no move in that direction; the walk below skips it.
            vers[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = v ? v->riviere : 0;
        }
    }
    for (int depart = 0; depart <= n; ++depart) {
        if (depart > 0 && !allumable[static_cast<std::size_t>(depart)]) continue;
        std::vector<bool> vu(static_cast<std::size_t>(n + 1), false);
        std::vector<int> file{depart};
        vu[static_cast<std::size_t>(depart)] = true;
        // Breadth-first walk, with `file` used as the queue and `k` as its head.
        for (std::size_t k = 0; k < file.size(); ++k)
            for (int v : vers[static_cast<std::size_t>(file[k])])
                if (v > 0 && !vu[static_cast<std::size_t>(v)]) {
                    vu[static_cast<std::size_t>(v)] = true;
                    file.push_back(v);
                }
        for (int i = 1; i <= n; ++i)
            if (allumable[static_cast<std::size_t>(i)] && !vu[static_cast<std::size_t>(i)]) return false;
    }
    joignable_ = true;
    return true;
}

// Orders points by x, then y. For example, from origin (100,50), Right picks (100,60) before
// (120,10): it shares the x and has the larger y.
std::optional<PointAtteint> Voisinage::enRang(int depuis, Direction d) const {
    const Point o = origine(depuis);
    const auto avant = [](Point a, Point b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::optional<PointAtteint> meilleure;
    for (int i = 1; i <= std::min<int>(etat_.NbRivieres, NbRivieresCatalogue); ++i) {
        if (i == depuis) continue;
        const auto p = point(i);
        if (!p) continue;
        // The next one beyond the origin in that order, or the one just before it.
        if (d == Direction::Droite ? !avant(o, *p) : !avant(*p, o)) continue;
        if (!meilleure || (d == Direction::Droite ? avant(*p, meilleure->point) : avant(meilleure->point, *p)))
            meilleure = PointAtteint{*p, i};
    }
    return meilleure;
}

// Cost is the distance along the direction plus PoidsEcart times the offset across it. For
// example, Right from (100,100): (130,100) costs 30, while (110,105) costs 10 + 3×5 = 25 and wins.
// On equal cost, the strict `<` keeps the lower index.
std::optional<PointAtteint> Voisinage::auMoindreCout(int depuis, Direction d) const {
    const Point o = origine(depuis);
    std::optional<PointAtteint> meilleure;
    long meilleurCout = 0;
    for (int i = 1; i <= std::min<int>(etat_.NbRivieres, NbRivieresCatalogue); ++i) {
        const auto p = point(i);
        if (!p) continue;
        const int dx = p->x - o.x, dy = p->y - o.y;
        int avance = 0, ecart = 0;
        switch (d) {
            case Direction::Gauche: avance = -dx, ecart = dy; break;
            case Direction::Droite: avance = dx, ecart = dy; break;
            case Direction::Haut: avance = -dy, ecart = dx; break;
            case Direction::Bas: avance = dy, ecart = dx; break;
        }
        // Strictly: the lit river, at the origin itself, is never its own neighbour.
        if (avance <= 0) continue;
        const long cout = avance + long{PoidsEcart} * (ecart < 0 ? -ecart : ecart);
        if (!meilleure || cout < meilleurCout) {
            meilleure = PointAtteint{*p, i};
            meilleurCout = cout;
        }
    }
    return meilleure;
}

}  // namespace hydrelle
