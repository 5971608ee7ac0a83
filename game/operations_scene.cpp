// Each operation walks its slots upwards and finishes one layer before the next, so the
// resulting stacking order is fixed: lowered families end with river 37 lowest.
#include "game/operations_scene.h"

namespace hydrelle {

namespace {

constexpr int PremierNom = 116;
constexpr int DernierNom = 156;
constexpr int DerniereQuestion = 194;

void baisserEtCacher(Scene& scene, const TableControles& table, int premier) {
    for (int s = premier; s < premier + 37; ++s) {
        scene.lower(table[s]);
        scene.setVisible(table[s], false);
    }
}

}  // namespace

void CacherNoms(Scene& scene, const TableControles& table) {
    for (int s = PremierNom; s <= DernierNom; ++s) scene.setVisible(table[s], false);
}

void AfficherNoms(Scene& scene, const TableControles& table) {
    for (int s = PremierNom; s <= DernierNom; ++s) {
        scene.raise(table[s]);
        scene.setVisible(table[s], true);
        scene.setColor(table[s], clWhite);
        scene.setTransparent(table[s], true);
    }
}

void CacherQuestions(Scene& scene, const TableControles& table) {
    for (int s = slot::Fin; s <= DerniereQuestion; ++s) scene.setVisible(table[s], false);
}

void CacherRouges(Scene& scene, const TableControles& table) { baisserEtCacher(scene, table, 1); }
void CacherVertes(Scene& scene, const TableControles& table) { baisserEtCacher(scene, table, 39); }
void CacherBleues(Scene& scene, const TableControles& table) { baisserEtCacher(scene, table, 77); }

}  // namespace hydrelle
