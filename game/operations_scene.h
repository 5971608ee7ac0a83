// The six operations that hide or show whole families of layers.
#pragma once

#include "map/scene.h"
#include "game/table_controles.h"

namespace hydrelle {

void CacherNoms(Scene& scene, const TableControles& table);
void AfficherNoms(Scene& scene, const TableControles& table);
void CacherQuestions(Scene& scene, const TableControles& table);
void CacherRouges(Scene& scene, const TableControles& table);
void CacherVertes(Scene& scene, const TableControles& table);
void CacherBleues(Scene& scene, const TableControles& table);

}  // namespace hydrelle
