// The graph read through the window's own entry points, so that it is what a player pressing
// keys would go through, not what the rule alone says.
#include "graphe_fleches.h"

#include <algorithm>
#include <deque>

#include "game/portee.h"
#include "map/carte.h"

namespace hydrelle::tests {

namespace {

// N counts node 0, which stands for nothing lit, plus one node per catalogue river, so river i
// sits at index i in every array below.
constexpr std::size_t N = NbRivieresCatalogue + 1;

}  // namespace

// The map is scanned row by row and left to right. For each pixel, pointAtteint with a reach of 0
// says which river the hover would light there. Only the first hit per river is kept, so later
// pixels never replace it and a river that no pixel lights stays empty.
std::array<std::optional<Point>, N> pixelsAllumant(const Plateau& plateau) {
    std::array<std::optional<Point>, N> pixels{};
    for (int y = 0; y < HauteurCarte; ++y)
        for (int x = 0; x < LargeurCarte; ++x)
            if (const auto a = pointAtteint(plateau.scene(), plateau.table(), plateau.quiz().etat(), {x, y}, 0))
                if (!pixels[static_cast<std::size_t>(a->riviere)]) pixels[static_cast<std::size_t>(a->riviere)] = a->point;
    return pixels;
}

std::vector<int> allumees(const FenetreJeu& fenetre) {
    std::vector<int> l;
    for (int i = 1; i <= NbRivieresCatalogue; ++i)
        if (fenetre.plateau().scene().shown(fenetre.plateau().table()[i + slot::Bleue])) l.push_back(i);
    return l;
}

GrapheFleches lireGraphe(FenetreJeu& fenetre) {
    fenetre.completer();
    GrapheFleches g;
    const auto pixels = pixelsAllumant(fenetre.plateau());
    for (std::size_t depuis = 0; depuis < N; ++depuis) {
        const std::string nom = depuis == 0 ? "nothing lit" : std::string(riviere(static_cast<int>(depuis)).radical);
        // A river that no move lights gets -1 on all four arrows. parcourir skips these, because
        // it ignores every target that is 0 or less.
        if (depuis > 0 && !pixels[depuis]) {
            g.vers[depuis].fill(-1);
            continue;
        }
        for (std::size_t k = 0; k < Fleches.size(); ++k) {
            // Escape and then a move back onto the node's pixel put the window back in the same
            // state before each arrow. Without this, an arrow would be measured from whatever
            // river the previous arrow lit.
            fenetre.touche(Touche::Eteindre);
            if (depuis > 0) fenetre.pointerMove(*pixels[depuis]);
            const std::vector<int> avant = allumees(fenetre);
            // For node 0 the expected set is empty. For any other node it is the single river
            // {depuis}.
            if (avant != std::vector<int>(depuis == 0 ? 0 : 1, static_cast<int>(depuis)))
                g.fautes.push_back(nom + ": not lit by a move on its first pixel");
            fenetre.touche(Fleches[k]);
            const std::vector<int> apres = allumees(fenetre);
            if (apres.size() > 1) g.fautes.push_back(nom + ": an arrow left several rivers lit");
            if (apres.empty() && depuis > 0) g.fautes.push_back(nom + ": an arrow put the light out");
            // If several rivers are lit, the last of allumees' ascending list is kept. If none is
            // lit, 0 is recorded.
            g.vers[depuis][k] = apres.empty() ? 0 : apres.back();
        }
    }
    // The light is put out again so that the window ends with nothing lit, as the header promises.
    fenetre.touche(Touche::Eteindre);
    return g;
}

namespace {

// Breadth first from `depart`: the presses to each node and the node and arrow it was reached by.
struct Parcours {
    std::array<int, N> appuis;
    std::array<int, N> precedent;
    std::array<int, N> fleche;
};

// Every arrow costs one press, so the first time the breadth-first walk reaches a node gives the
// fewest presses. Nodes found later are never relaxed again.
Parcours parcourir(const GrapheFleches& g, int depart) {
    Parcours p;
    p.appuis.fill(-1);
    p.precedent.fill(-1);
    p.fleche.fill(-1);
    p.appuis[static_cast<std::size_t>(depart)] = 0;
    std::deque<int> file{depart};
    while (!file.empty()) {
        const auto n = static_cast<std::size_t>(file.front());
        file.pop_front();
        for (std::size_t k = 0; k < Fleches.size(); ++k) {
            const int v = g.vers[n][k];
            // The test v <= 0 drops both "nothing lit" (0) and missing arrows (-1). Node 0 can
            // therefore be reached only as the start.
            if (v <= 0 || p.appuis[static_cast<std::size_t>(v)] >= 0) continue;
            p.appuis[static_cast<std::size_t>(v)] = p.appuis[n] + 1;
            p.precedent[static_cast<std::size_t>(v)] = static_cast<int>(n);
            p.fleche[static_cast<std::size_t>(v)] = static_cast<int>(k);
            file.push_back(v);
        }
    }
    return p;
}

}  // namespace

std::array<int, N> appuis(const GrapheFleches& graphe, int depart) { return parcourir(graphe, depart).appuis; }

std::vector<Touche> chemin(const GrapheFleches& graphe, int depart, int cible) {
    const Parcours p = parcourir(graphe, depart);
    std::vector<Touche> touches;
    // The walk goes back from cible through precedent and collects arrows in reverse. It stops at
    // depart, or at once when cible has no predecessor.
    for (int n = cible; n != depart && p.precedent[static_cast<std::size_t>(n)] >= 0;
         n = p.precedent[static_cast<std::size_t>(n)])
        touches.push_back(Fleches[static_cast<std::size_t>(p.fleche[static_cast<std::size_t>(n)])]);
    // An unreached cible leaves the list empty. When cible == depart, the loop does not run and
    // the result is empty too.
    if (p.appuis[static_cast<std::size_t>(cible)] < 0) touches.clear();
    std::reverse(touches.begin(), touches.end());
    return touches;
}

}  // namespace hydrelle::tests
