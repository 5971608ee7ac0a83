// The nearest point where the hover routine would light a river, searched around a touch.
#include "game/portee.h"

#include <cmath>

#include "game/survol.h"

namespace hydrelle {

namespace {

// The river a pointer move at p would light, 0 for none: the hover routine's lighting pass,
// behind the routing that decides whether the move reaches the hover routine at all.
int eclairee(const Scene& scene, const TableControles& table, const EtatJeu& etat, Point p) {
    if (!surLigneDuFond(scene, table, etat, p)) return 0;
    int riviere = 0;
    // As the lighting pass: with several matches the highest index is the one left lit.
    for (int i = 1; i <= etat.NbRivieres; ++i)
        if (eclairable(scene, table, etat, i, p)) riviere = i;
    if (riviere == 0) return 0;
    const Receiver recu = scene.receiverAt(p);
    if (recu.kind != Receiver::Kind::Layer || !scene.layer(recu.id).onMove) return 0;
    return riviere;
}

}  // namespace

std::optional<PointAtteint> pointAtteint(const Scene& scene, const TableControles& table, const EtatJeu& etat,
                                         Point toucher, double portee) {
    if (!(portee >= 0)) return std::nullopt;
    const int rayon = static_cast<int>(std::floor(portee));
    const double limite = portee * portee;
    std::optional<PointAtteint> meilleur;
    int meilleureDistance = 0;
    for (int dy = -rayon; dy <= rayon; ++dy)
        for (int dx = -rayon; dx <= rayon; ++dx) {
            const int d = dx * dx + dy * dy;
            if (d > limite || (meilleur && d >= meilleureDistance)) continue;
            const Point p{toucher.x + dx, toucher.y + dy};
            if (const int riviere = eclairee(scene, table, etat, p)) {
                meilleur = PointAtteint{p, riviere};
                meilleureDistance = d;
            }
        }
    return meilleur;
}

}  // namespace hydrelle
