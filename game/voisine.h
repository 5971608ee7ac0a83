// The river an arrow key goes to: a player without a pointer moves the light from river to
// river across the map, each river lit where a pointer move would light it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/catalogue.h"
#include "game/etat_jeu.h"
#include "game/portee.h"
#include "game/table_controles.h"
#include "map/scene.h"

namespace hydrelle {

enum class Direction { Gauche, Droite, Haut, Bas };

// Where each river can be lit, read once from the pictures, and the choice of the next river in
// a direction, read from the scene and the game as they stand at each press. The scene, the
// table and the state must outlive it; the pictures must not change under it.
class Voisinage {
public:
    // Reads the pictures the scene holds now: for each river, the pixels where its blue stroke
    // meets the background's river line, nearest the middle of those pixels first.
    Voisinage(const Scene& scene, const TableControles& table, const EtatJeu& etat);

    // The first of river i's pixels, in that order, where a pointer move lights river i now, as
    // the hover reads it (not under a label, a button or the about panel, the river neither
    // green nor red, no river of a higher index lit there instead); none if there is no such pixel.
    std::optional<Point> point(int riviere) const;

    // The river lit now, 0 for none; of several, the highest index, which the hover leaves lit.
    int allumee() const;

    // Where an arrow in direction d goes from river `depuis`, 0 meaning no river lit. The
    // origin is the river's point() (its first pixel when it cannot be lit now, the map's
    // centre without any); the candidates are the other rivers lit by a move at their point(),
    // that point strictly beyond the origin in direction d. Chosen: the least distance along
    // the direction plus PoidsEcart times the offset across it; of equal costs, the lower index.
    // Nothing in that direction: none.
    //
    // As rivers are answered and passed over, that choice can leave a river no sequence of
    // arrows reaches. While it does, Left and Right go instead from river to river in the order
    // of their points across the map (west to east, then north to south), which passes every
    // river that can be lit: from nothing lit, to the first east or the last west of the centre.
    std::optional<PointAtteint> voisine(int depuis, Direction d) const;
    // From the river lit now.
    std::optional<PointAtteint> voisine(Direction d) const { return voisine(allumee(), d); }

    // How much an offset across the direction costs against a distance along it. On the
    // carried map every river stays reachable from every other for any weight from 0.5 to 15;
    // less lets a press wander off the axis and lengthens the trips, more saves a press now and
    // then but jumps past a near river a little off the axis for a far one straight ahead
    // (from 4 on, Up from the Adour crosses the south-west to the Maine, past the Garonne).
    static constexpr int PoidsEcart = 3;

private:
    Point origine(int riviere) const;
    std::optional<PointAtteint> auMoindreCout(int depuis, Direction d) const;
    std::optional<PointAtteint> enRang(int depuis, Direction d) const;
    // Whether the least-cost choice reaches every river that can be lit, from nothing lit and
    // from each of them.
    bool toutJoignable() const;

    const Scene& scene_;
    const TableControles& table_;
    const EtatJeu& etat_;
    std::array<std::vector<Point>, NbRivieresCatalogue + 1> pixels_;  // index 0 unused
    // The rivers' points toutJoignable() last answered for, and its answer: it depends on
    // nothing else, and most presses leave them as they were.
    mutable std::vector<std::optional<Point>> pointsJoints_;
    mutable bool joignable_ = true;
};

}  // namespace hydrelle
