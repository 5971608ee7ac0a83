// The light follows only the pictures: a river lights when the pointer is exactly on its line
// on the background, and stays lit while its blue stroke lies within the search window.
#include "game/survol.h"

namespace hydrelle {

namespace {

bool bleuDansFenetre(const Scene& scene, LayerId bleue, Point centre, int rayon, Couleur bleu) {
    // The picture is looked up once for the whole window; a layer without one holds no blue.
    const Picture* trait = scene.pictureLayer(bleue).picture.get();
    if (!trait) return false;
    for (int x = centre.x - rayon; x <= centre.x + rayon; ++x)
        for (int y = centre.y - rayon; y <= centre.y + rayon; ++y)
            if (trait->pixel(x, y) == bleu) return true;
    return false;
}

}  // namespace

void GererSurvol(Scene& scene, const TableControles& table, const EtatJeu& etat, int index, int x, int y) {
    const Rect& origine = scene.pictureLayer(table[slot::Bleue + index]).rect;
    const Point p{x + origine.left, y + origine.top};
    const int n = etat.NbRivieres;

    if (surLigneDuFond(scene, table, etat, p)) {
        // Never stops early: with several matches the highest index would stay lit.
        for (int i = 1; i <= n; ++i) {
            if (!eclairable(scene, table, etat, i, p)) continue;
            const LayerId bleue = table[i + slot::Bleue];
            scene.setVisible(bleue, true);
            scene.raise(bleue);
            for (int j = 1; j <= n; ++j)
                if (j != i) scene.setVisible(table[j + slot::Bleue], false);
        }
    }

    for (int k = 1; k <= n; ++k) {
        const LayerId bleue = table[k + slot::Bleue];
        const Layer& l = scene.pictureLayer(bleue);
        if (!l.visible) continue;
        const Point centre{p.x - l.rect.left, p.y - l.rect.top};
        if (!bleuDansFenetre(scene, bleue, centre, etat.RayonSurvol, etat.CouleurRiviereBleue))
            scene.setVisible(bleue, false);
    }
}

}  // namespace hydrelle
