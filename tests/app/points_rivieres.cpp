// For the play-through in a real window: one panel point per river where the pointer lights
// that river and no other, read from the pictures the program carries. Prints oracle lines
// (tests/support/ligne_oracle.h): per river a "point" (riviere, x, y, and "nom", the rectangle
// of its first name label); an "ailleurs" (x, y), a point of the bare map far from every
// overlay and label, where the pointer puts every river out; a "noms" ("rect", a name label
// whose box holds no black on the map, to tell shown names from hidden ones); an "icone"
// ("octets", the size of the icon carried). Exits 1 when a picture is not carried.
// With the argument "balayage", prints instead one "balayage" (x, y, dx, dy): a straight sweep
// of moves from (x - 8 dx, y - 8 dy) to (x + 3 dx, y + 3 dy) meets a river line at (x, y)
// alone, which lights that river and no other, and ends where that river, once lit, stays lit.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "game/etat_jeu.h"
#include "ligne_oracle.h"

using namespace hydrelle;
using hydrelle::tests::LigneOracle;

namespace {

// Other rivers' name labels may be shown in yellow over the map during a game, a little wider
// than the catalogue says where the face differs: a point keeps this far from them.
constexpr int MargeNoms = 4;

bool traitEn(const Picture& p, const Rect& couche, int x, int y) {
    return couche.contient({x, y}) && p.pixel(x - couche.left, y - couche.top) == EtatJeu{}.CouleurRiviereBleue;
}

Rect elargi(const Rect& r, int m) { return {r.left - m, r.top - m, r.width + 2 * m, r.height + 2 * m}; }

// Moves of the sweep before and after the river line.
constexpr int AvantLigne = 8;
constexpr int ApresLigne = 3;
static_assert(ApresLigne < EtatJeu{}.RayonSurvol, "the sweep ends where the lit river stays lit");

}  // namespace

int main(int argc, char** argv) {
    const bool balayage = argc > 1 && std::string(argv[1]) == "balayage";
    const auto fond = imageEmbarquee("Fond");
    std::vector<std::shared_ptr<const Picture>> bleues;
    for (const Riviere& r : catalogue()) bleues.push_back(imageEmbarquee(std::string(r.radical) + "_B"));
    for (const auto& b : bleues)
        if (!fond || !b) {
            std::fprintf(stderr, "the map pictures are not carried\n");
            return 1;
        }
    // The score line, the question box and the buttons stand in the top-left corner.
    const Rect coinHautGauche{0, 0, 260, 100};

    // Points far from other rivers' strokes are preferred; `marge` is relaxed for small rivers.
    auto convient = [&](const Riviere& r, int x, int y, int marge) {
        if (fond->pixel(x, y) != EtatJeu{}.CouleurRiviereFond) return false;
        for (const Rect& c : {r.rouge, r.bleue, r.verte})
            if (!elargi(c, -1).contient({x, y})) return false;
        if (!traitEn(*bleues[static_cast<std::size_t>(r.index - 1)], r.bleue, x, y)) return false;
        if (elargi(coinHautGauche, MargeNoms).contient({x, y})) return false;
        for (const Riviere& autre : catalogue()) {
            if (autre.index == r.index) continue;
            for (int k = 0; k < autre.nbEtiquettes; ++k)
                if (elargi(autre.etiquettes[static_cast<std::size_t>(k)].rect, MargeNoms).contient({x, y})) return false;
            const Picture& b = *bleues[static_cast<std::size_t>(autre.index - 1)];
            for (int dy = -marge; dy <= marge; ++dy)
                for (int dx = -marge; dx <= marge; ++dx)
                    if (traitEn(b, autre.bleue, x + dx, y + dy)) return false;
        }
        return true;
    };

    // Where a move reaches the map's own handler, which runs the hover routine.
    auto surCarte = [&](int x, int y) {
        if (!Rect{0, 0, fond->width, fond->height}.contient({x, y})) return false;
        if (elargi(coinHautGauche, MargeNoms).contient({x, y})) return false;
        for (const Riviere& r : catalogue())
            for (int k = 0; k < r.nbEtiquettes; ++k)
                if (elargi(r.etiquettes[static_cast<std::size_t>(k)].rect, MargeNoms).contient({x, y})) return false;
        return true;
    };
    if (balayage) {
        const Point directions[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
        for (const Riviere& r : catalogue())
            for (int y = r.bleue.top; y < r.bleue.top + r.bleue.height; ++y)
                for (int x = r.bleue.left; x < r.bleue.left + r.bleue.width; ++x) {
                    if (fond->pixel(x, y) != EtatJeu{}.CouleurRiviereFond || !surCarte(x, y)) continue;
                    if (!traitEn(*bleues[static_cast<std::size_t>(r.index - 1)], r.bleue, x, y)) continue;
                    bool seule = true;
                    for (const Riviere& autre : catalogue()) {
                        const Picture& b = *bleues[static_cast<std::size_t>(autre.index - 1)];
                        seule = seule && (autre.index == r.index || !traitEn(b, autre.bleue, x, y));
                    }
                    if (!seule) continue;
                    for (const Point d : directions) {
                        bool libre = true;
                        for (int k = -AvantLigne; k <= ApresLigne && libre; ++k) {
                            const int px = x + k * d.x, py = y + k * d.y;
                            libre = k == 0 || (surCarte(px, py) && fond->pixel(px, py) != EtatJeu{}.CouleurRiviereFond);
                        }
                        if (libre) {
                            LigneOracle("balayage").champ("x", x).champ("y", y).champ("dx", d.x).champ("dy", d.y).ecrire();
                            return 0;
                        }
                    }
                }
        std::fprintf(stderr, "no sweep meets a river line at one pixel alone\n");
        return 1;
    }

    for (const Riviere& r : catalogue()) {
        bool trouve = false;
        for (int marge = 6; marge >= 0 && !trouve; --marge)
        for (int y = r.bleue.top; y < r.bleue.top + r.bleue.height && !trouve; ++y)
            for (int x = r.bleue.left; x < r.bleue.left + r.bleue.width && !trouve; ++x)
                if (convient(r, x, y, marge)) {
                    const Rect& n = r.etiquettes[0].rect;
                    LigneOracle("point").champ("riviere", r.index).champ("x", x).champ("y", y).rect("nom", n).ecrire();
                    trouve = true;
                }
        if (!trouve) {
            std::fprintf(stderr, "no point lights river %d alone\n", r.index);
            return 1;
        }
    }

    // Outside every overlay by more than the keep-lit window, nothing stays lit; outside every
    // label, the move reaches the map itself, whose handler runs the hover routine.
    const int loin = EtatJeu{}.RayonSurvol + 2;
    auto ailleurs = [&](int x, int y) {
        if (fond->pixel(x, y) == EtatJeu{}.CouleurRiviereFond) return false;
        if (elargi(coinHautGauche, MargeNoms).contient({x, y})) return false;
        for (const Riviere& r : catalogue()) {
            for (const Rect& c : {r.rouge, r.bleue, r.verte})
                if (elargi(c, loin).contient({x, y})) return false;
            for (int k = 0; k < r.nbEtiquettes; ++k)
                if (elargi(r.etiquettes[static_cast<std::size_t>(k)].rect, MargeNoms).contient({x, y})) return false;
        }
        return true;
    };
    bool trouve = false;
    for (int y = 300; y < 604 && !trouve; ++y)
        for (int x = 0; x < 582 && !trouve; ++x)
            if (ailleurs(x, y)) {
                LigneOracle("ailleurs").champ("x", x).champ("y", y).ecrire();
                trouve = true;
            }
    if (!trouve) {
        std::fprintf(stderr, "no point of the bare map lies away from every river\n");
        return 1;
    }

    for (const Riviere& r : catalogue()) {
        const Rect& n = r.etiquettes[0].rect;
        bool noir = false;
        for (int y = n.top; y < n.top + n.height; ++y)
            for (int x = n.left; x < n.left + n.width; ++x) noir = noir || fond->pixel(x, y) == 0;
        if (!noir) {
            LigneOracle("noms").rect("rect", n).ecrire();
            LigneOracle("icone").champ("octets", donneesIcone().size()).ecrire();
            return 0;
        }
    }
    return 1;
}
