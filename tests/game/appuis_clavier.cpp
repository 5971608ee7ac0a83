// How many arrow presses a player without a pointer needs to reach each river on the map the
// program carries: from nothing lit, and from every river to every other, read by pressing the
// keys on the game's window (graphe_fleches.h). Printed for the map with the names shown
// ("repos", before a start) and during a game with nothing answered ("partie"), as oracle lines
// (tests/support/ligne_oracle.h): per river a "riviere" (etat, riviere, depart: presses from
// nothing lit, mediane and pire: over the presses from each other river, -1 where none reaches
// it), then a "resume" (etat, depart_mediane, depart_pire, paires_mediane, paires_pire over the
// ordered pairs of distinct rivers, injoignables: the pairs and starts no presses join). Exits 1
// when the pictures are not carried, or when a press left the light anywhere but on one river.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "assets/images_embarquees.h"
#include "graphe_fleches.h"
#include "ligne_oracle.h"

using namespace hydrelle;
using hydrelle::tests::LigneOracle;

namespace {

double mediane(std::vector<int> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

int pire(const std::vector<int>& v) { return v.empty() ? -1 : *std::max_element(v.begin(), v.end()); }

bool imprimer(FenetreJeu& fenetre, const char* etat) {
    const tests::GrapheFleches g = tests::lireGraphe(fenetre);
    for (const std::string& f : g.fautes) std::fprintf(stderr, "%s: %s\n", etat, f.c_str());
    if (!g.fautes.empty()) return false;
    const int n = NbRivieresCatalogue;
    std::vector<std::array<int, NbRivieresCatalogue + 1>> depuis;
    for (int d = 0; d <= n; ++d) depuis.push_back(tests::appuis(g, d));
    std::vector<int> departs, paires;
    int injoignables = 0;
    for (int i = 1; i <= n; ++i) {
        const int depart = depuis[0][static_cast<std::size_t>(i)];
        std::vector<int> vers;
        for (int d = 1; d <= n; ++d) {
            if (d == i) continue;
            const int a = depuis[static_cast<std::size_t>(d)][static_cast<std::size_t>(i)];
            if (a < 0) {
                ++injoignables;
                continue;
            }
            vers.push_back(a);
            paires.push_back(a);
        }
        if (depart < 0)
            ++injoignables;
        else
            departs.push_back(depart);
        LigneOracle("riviere")
            .champ("etat", etat)
            .champ("riviere", i)
            .champ("nom", riviere(i).radical)
            .champ("depart", depart)
            .champ("mediane", mediane(vers))
            .champ("pire", vers.size() == static_cast<std::size_t>(n - 1) ? pire(vers) : -1)
            .ecrire();
    }
    LigneOracle("resume")
        .champ("etat", etat)
        .champ("depart_mediane", mediane(departs))
        .champ("depart_pire", pire(departs))
        .champ("paires_mediane", mediane(paires))
        .champ("paires_pire", pire(paires))
        .champ("injoignables", injoignables)
        .ecrire();
    return true;
}

}  // namespace

int main() {
    if (donneesImage("Fond").empty()) {
        std::fprintf(stderr, "the map pictures are not carried\n");
        return 1;
    }
    FenetreJeu fenetre(OptionsFenetre{.images = imagesEmbarqueesPartagees(), .horloge = [] { return std::time_t{0}; }});
    bool bon = imprimer(fenetre, "repos");
    fenetre.CommencerClick();
    bon = imprimer(fenetre, "partie") && bon;
    return bon ? 0 : 1;
}
