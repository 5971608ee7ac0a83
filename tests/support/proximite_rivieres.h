// How near each river's line passes every pixel of the map: what a finger's reach is measured
// by (bench/portee_mesure.cpp), tested against (tests/map/test_toucher.cpp) and what the browser
// tests' tap points are chosen from (tests/web/points_doigt.cpp).
#pragma once

#include <cstddef>
#include <vector>

#include "game/plateau.h"
#include "game/portee.h"
#include "map/geometrie.h"

namespace hydrelle::tests {

// Per pixel of a width x height map: the squared distance, in map pixels, to the nearest point
// of a river's line, that river, and the squared distance to the nearest point of any other
// river. A line reaches `rayon` pixels on either axis; beyond, a pixel is out of its reach.
class ProximiteRivieres {
public:
    static constexpr int Loin = 1 << 30;  // the distance of a line out of reach

    ProximiteRivieres(int largeur, int hauteur, int rayon);

    // Point `p` of river `riviere`'s line (river indices from 1).
    void ajouter(Point p, int riviere);

    bool dedans(Point p) const { return p.x >= 0 && p.y >= 0 && p.x < largeur_ && p.y < hauteur_; }
    int distance(Point p) const { return distance_[cellule(p)]; }
    // 0 when no line is within reach.
    int riviere(Point p) const { return riviere_[cellule(p)]; }
    // Equal to distance() where two rivers come as near.
    int autre(Point p) const { return autre_[cellule(p)]; }

    int largeur() const { return largeur_; }
    int hauteur() const { return hauteur_; }

private:
    std::size_t cellule(Point p) const {
        return static_cast<std::size_t>(p.y) * static_cast<std::size_t>(largeur_) + static_cast<std::size_t>(p.x);
    }

    int largeur_, hauteur_, rayon_;
    std::vector<int> distance_, autre_, riviere_;
};

// Every pixel of the map where a pointer move lights a river now, by the game's own rule
// (pointAtteint with no reach), in reading order, and how near those lines pass every pixel.
struct LignesAllumables {
    std::vector<PointAtteint> points;
    ProximiteRivieres proximite;
};
LignesAllumables lignesAllumables(const Plateau& plateau, int rayon);

}  // namespace hydrelle::tests
