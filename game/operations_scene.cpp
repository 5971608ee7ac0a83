// Each operation walks its slots upwards and finishes one layer before the next, so the
// resulting stacking order is fixed: lowered families end with river 37 lowest.
#include "game/operations_scene.h"

namespace hydrelle {

namespace {

void baisserEtCacher(Scene& scene, const TableControles& table, int premier, int dernier) {
    for (int s = premier; s <= dernier; ++s) {
        scene.lower(table[s]);
        scene.setVisible(table[s], false);
    }
}

}  // namespace

void CacherNoms(Scene& scene, const TableControles& table) {
    for (int s = slot::PremierNom; s <= slot::DernierNom; ++s) scene.setVisible(table[s], false);
}

void AfficherNoms(Scene& scene, const TableControles& table) {
    for (int s = slot::PremierNom; s <= slot::DernierNom; ++s) {
        scene.raise(table[s]);
        scene.setVisible(table[s], true);
        scene.setColor(table[s], clWhite);
        scene.setTransparent(table[s], true);
    }
}

void CacherQuestions(Scene& scene, const TableControles& table) {
    for (int s = slot::Fin; s <= slot::DerniereQuestion; ++s) scene.setVisible(table[s], false);
}

void CacherRouges(Scene& scene, const TableControles& table) {
    baisserEtCacher(scene, table, slot::PremiereRouge, slot::DerniereRouge);
}

void CacherVertes(Scene& scene, const TableControles& table) {
    baisserEtCacher(scene, table, slot::PremiereVerte, slot::DerniereVerte);
}

void CacherBleues(Scene& scene, const TableControles& table) {
    baisserEtCacher(scene, table, slot::PremiereBleue, slot::DerniereBleue);
}

}  // namespace hydrelle
