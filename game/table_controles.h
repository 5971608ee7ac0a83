// The table through which the game reaches every layer by a slot computed from a river index.
#pragma once

#include <array>
#include <cassert>

#include "game/catalogue.h"
#include "map/scene.h"

namespace hydrelle {

// Slot layout, for river i in 1..37.
namespace slot {
inline constexpr int Rouge = 0;          // i
inline constexpr int Verte = 38;         // i + 38
inline constexpr int Bleue = 76;         // i + 76; 76 itself is Fond, for the hover routine
inline constexpr int FondSonde = 114;    // Fond, whose picture the hover routine probes
inline constexpr int Nom = 115;          // i + 115: first name label
inline constexpr int SecondNom = 153;    // 153..156: Garonne2, Loire2, Rhone2, Seine2
inline constexpr int Fin = 157;
inline constexpr int Question = 157;     // i + 157
// The families the scene operations walk, first and last slot.
inline constexpr int PremiereRouge = Rouge + 1, DerniereRouge = Rouge + NbRivieresCatalogue;
inline constexpr int PremiereVerte = Verte + 1, DerniereVerte = Verte + NbRivieresCatalogue;
inline constexpr int PremiereBleue = Bleue + 1, DerniereBleue = Bleue + NbRivieresCatalogue;
inline constexpr int PremierNom = Nom + 1, DernierNom = Fin - 1;  // both labels of the long rivers
inline constexpr int DerniereQuestion = Question + NbRivieresCatalogue;
inline constexpr int BonneReponse = 195;
inline constexpr int TotalReponse = 196;
inline constexpr int LabelNbBonneReponse = 197;
inline constexpr int AfficheSeparateur = 198;
inline constexpr int Nombre = 199;
}  // namespace slot

// The slot of river i's second name label: the long rivers take theirs from 153 in index order.
// 0 for a river with one name.
int slotSecondNom(int riviere);

class TableControles {
public:
    TableControles() { slots_.fill(Vide); }

    void remplir(int s, LayerId id) { slots_[index(s)] = id; }
    bool vide(int s) const { return slots_[index(s)] == Vide; }

    // The routines only ever read filled slots.
    LayerId operator[](int s) const {
        assert(!vide(s));
        return slots_[index(s)];
    }

private:
    static constexpr LayerId Vide = -1;
    static std::size_t index(int s) {
        assert(s >= 0 && s < slot::Nombre);
        return static_cast<std::size_t>(s);
    }
    std::array<LayerId, slot::Nombre> slots_{};
};

}  // namespace hydrelle
