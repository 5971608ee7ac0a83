// The nearest line to every pixel, spread from each line point over a square of the radius.
#include "proximite_rivieres.h"

#include <algorithm>

#include "map/carte.h"

namespace hydrelle::tests {

// All three grids hold largeur × hauteur cells, and autre_ starts as a copy of distance_, so every
// cell starts with both distances at Loin and river 0, which reads as no line in reach.
ProximiteRivieres::ProximiteRivieres(int largeur, int hauteur, int rayon)
    : largeur_(largeur),
      hauteur_(hauteur),
      rayon_(rayon),
      distance_(static_cast<std::size_t>(largeur) * static_cast<std::size_t>(hauteur), Loin),
      autre_(distance_),
      riviere_(distance_.size(), 0) {}

void ProximiteRivieres::ajouter(Point q, int r) {
    // Visits the (2·rayon+1)² square around q, so with rayon 3 that is 49 cells; cells off the map
    // are skipped.
    for (int dy = -rayon_; dy <= rayon_; ++dy)
        for (int dx = -rayon_; dx <= rayon_; ++dx) {
            const Point p{q.x + dx, q.y + dy};
            if (!dedans(p)) continue;
            const std::size_t c = cellule(p);
            // Squared Euclidean distance, so the square's corner at (2,2) gives 8 even though it
            // lies within reach on both axes.
            const int d = dx * dx + dy * dy;
            // Another point of the river already nearest only lowers distance_ and leaves autre_
            // alone, so autre_ never counts the cell's own river.
            if (r == riviere_[c]) {
                distance_[c] = std::min(distance_[c], d);
            } else if (d < distance_[c]) {
                // The river that was nearest becomes the nearest other one.
                autre_[c] = distance_[c];
                distance_[c] = d;
                riviere_[c] = r;
            } else {
                // Not nearer than the current river, so this river can at best be the nearest
                // other one; on a tie between two rivers autre_ equals distance_.
                autre_[c] = std::min(autre_[c], d);
            }
        }
}

LignesAllumables lignesAllumables(const Plateau& plateau, int rayon) {
    LignesAllumables l{{}, ProximiteRivieres(LargeurCarte, HauteurCarte, rayon)};
    // Rows then columns, so points come out in reading order; each reached point is fed to the
    // grid as it is found.
    for (int y = 0; y < HauteurCarte; ++y)
        for (int x = 0; x < LargeurCarte; ++x) {
            const auto a = pointAtteint(plateau.scene(), plateau.table(), plateau.quiz().etat(), {x, y}, 0);
            if (!a) continue;
            l.proximite.ajouter(a->point, a->riviere);
            l.points.push_back(*a);
        }
    return l;
}

}  // namespace hydrelle::tests
