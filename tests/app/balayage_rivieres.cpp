// For the real-window tests at a pixel ratio above 1: every pixel of a river line as the
// screen draws it lights that river. Reads on its standard input the oracle lines
// (tests/support/ligne_oracle.h) of points_rivieres and points_renditions, in panel pixels:
//   point      a point (x, y) that lights river `riviere` alone
//   couche     river `riviere`'s overlay layer (rect)
//   ailleurs   a point (x, y) that puts every river out
//   lac        a box (rect) whose pixels are not swept (the lake the Rhone crosses, which
//              lights nothing on the panel-sized map either)
// and leaves the other lines aside. For each river: lights it from its point and reads, in one
// look at its layer, the device pixels where it is drawn (blue above the other channels by half
// its range, smoothed or not). Then moves the pointer onto each of them, coming from another
// river's, and waits for that river to light. Prints oracle lines: a "trace" per river
// (riviere, x, y: one drawn pixel, picked by SEED, in device pixels of the panel), an "echec"
// (message) per pixel that failed (it stops at the twentieth), then a "bilan": balayes of
// dessines pixels of rivieres rivers at ratio, echecs of them, arrete when it stopped early.
// usage: balayage_rivieres RATIO WINDOW_X WINDOW_Y SEED   Exits 1 on a failure, 2 on bad input.
#include <X11/Xlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ecran_x11.h"
#include "ligne_oracle.h"

using namespace hydrelle::essai;
using hydrelle::tests::LigneOracle;

namespace {

struct Pixel {
    int x, y;
};

struct Riviere {
    Pixel point;          // panel pixels
    int x, y, w, h;       // layer, panel pixels
    std::vector<Pixel> traces;  // device pixels of the panel
    Pixel repere;         // one of them, blue while the river is lit
};

class Ecran {
public:
    Ecran(Display* d, int ox, int oy) : d_(d), ox_(ox), oy_(oy) {}
    void aller(Pixel p) {
        XWarpPointer(d_, None, DefaultRootWindow(d_), 0, 0, 0, 0, ox_ + p.x, oy_ + p.y);
        XFlush(d_);
    }
    bool bleu(Pixel p) {
        XImage* image = XGetImage(d_, DefaultRootWindow(d_), ox_ + p.x, oy_ + p.y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return false;
        const bool b = domine(lire(image, 0, 0), 'b');
        XDestroyImage(image);
        return b;
    }
    // Waits until p is blue (or not); false after two seconds.
    bool attendre(Pixel p, bool voulu) {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (bleu(p) != voulu) {
            if (std::chrono::steady_clock::now() > fin) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // The blue pixels of a rectangle of device pixels, in one look.
    std::vector<Pixel> bleus(int x, int y, int w, int h) {
        std::vector<Pixel> sortie;
        XImage* image = XGetImage(d_, DefaultRootWindow(d_), ox_ + x, oy_ + y, static_cast<unsigned>(w), static_cast<unsigned>(h),
                                  AllPlanes, ZPixmap);
        if (!image) return sortie;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (domine(lire(image, i, j), 'b')) sortie.push_back({x + i, y + j});
        XDestroyImage(image);
        return sortie;
    }

private:
    Display* d_;
    int ox_, oy_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const double ratio = std::atof(argv[1]);
    const unsigned graine = static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10));
    std::map<int, Riviere> rivieres;
    Pixel ailleurs{-1, -1};
    std::vector<std::vector<int>> lacs;
    std::string ligne;
    try {
        while (std::getline(std::cin, ligne)) {
            if (ligne.empty()) continue;
            const auto l = hydrelle::tests::lireLigneOracle(ligne);
            const std::string& quoi = l["quoi"].texte();
            if (quoi == "point") {
                rivieres[l["riviere"].entier()].point = {l["x"].entier(), l["y"].entier()};
            } else if (quoi == "couche") {
                Riviere& r = rivieres[l["riviere"].entier()];
                const auto c = l["rect"].rect();
                r.x = c.left, r.y = c.top, r.w = c.width, r.h = c.height;
            } else if (quoi == "ailleurs") {
                ailleurs = {l["x"].entier(), l["y"].entier()};
            } else if (quoi == "lac") {
                const auto c = l["rect"].rect();
                lacs.push_back({c.left, c.top, c.width, c.height});
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (rivieres.empty() || ailleurs.x < 0 || !(ratio >= 1)) return 2;
    Display* affichage = XOpenDisplay(nullptr);
    if (!affichage) return 1;
    Ecran ecran(affichage, std::atoi(argv[2]), std::atoi(argv[3]));

    // The device pixel whose centre is the centre of panel pixel p.
    const auto appareil = [ratio](Pixel p) {
        return Pixel{static_cast<int>(std::floor((p.x + 0.5) * ratio)), static_cast<int>(std::floor((p.y + 0.5) * ratio))};
    };
    const auto dansUnLac = [&](Pixel d) {
        for (const auto& b : lacs)
            if (d.x >= std::floor(b[0] * ratio) && d.y >= std::floor(b[1] * ratio) && d.x < std::ceil((b[0] + b[2]) * ratio) &&
                d.y < std::ceil((b[1] + b[3]) * ratio))
                return true;
        return false;
    };
    const Pixel neutre = appareil(ailleurs);
    std::size_t total = 0;
    for (auto& [k, r] : rivieres) {
        const Pixel point = appareil(r.point);
        const int x0 = static_cast<int>(std::floor(r.x * ratio)), y0 = static_cast<int>(std::floor(r.y * ratio));
        const int w = static_cast<int>(std::ceil((r.x + r.w) * ratio)) - x0, h = static_cast<int>(std::ceil((r.y + r.h) * ratio)) - y0;
        ecran.aller(neutre);
        bool eteinte = false;
        for (int essai = 0; essai < 400 && !eteinte; ++essai) {
            eteinte = ecran.bleus(x0, y0, w, h).empty();
            if (!eteinte) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ecran.aller(point);
        std::vector<Pixel> vus;
        for (int essai = 0; essai < 400 && vus.empty(); ++essai) {
            vus = ecran.bleus(x0, y0, w, h);
            if (vus.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!eteinte || vus.empty()) {
            LigneOracle("echec")
                .champ("message", "river " + std::to_string(k) +
                                      (eteinte ? " does not light from its point" : " stays lit with the pointer away"))
                .ecrire();
            return 1;
        }
        double meilleur = 1e18;
        for (const Pixel d : vus) {
            if (dansUnLac(d)) continue;
            r.traces.push_back(d);
            const double e = std::hypot(d.x - point.x, d.y - point.y);
            if (e < meilleur) meilleur = e, r.repere = d;
        }
        if (r.traces.empty()) {
            LigneOracle("echec").champ("message", "river " + std::to_string(k) + " shows no line").ecrire();
            return 1;
        }
        total += r.traces.size();
        const Pixel t = r.traces[(graine * 2654435761u + static_cast<unsigned>(k) * 40503u) % r.traces.size()];
        LigneOracle("trace").champ("riviere", k).champ("x", t.x).champ("y", t.y).ecrire();
    }

    // Round and round the rivers, one pixel each, so that the pointer always comes from
    // another river's line: a pixel that lit nothing would leave the river out.
    // A failure waits out its delay: past this many, the sweep stops.
    constexpr std::size_t EchecsMax = 20;
    std::size_t echecs = 0, faits = 0;
    int precedente = 0;
    for (std::size_t rang = 0; faits < total && echecs < EchecsMax; ++rang) {
        for (auto& [k, r] : rivieres) {
            if (rang >= r.traces.size() || echecs >= EchecsMax) continue;
            const Pixel d = r.traces[rang];
            ++faits;
            if (precedente == k || ecran.bleu(r.repere)) {
                ecran.aller(neutre);
                if (!ecran.attendre(r.repere, false)) {
                    LigneOracle("echec")
                        .champ("message", "river " + std::to_string(k) + " stays lit with the pointer away")
                        .ecrire();
                    return 1;
                }
            }
            ecran.aller(d);
            precedente = k;
            if (ecran.attendre(r.repere, true)) continue;
            std::string allumees;
            for (auto& [j, autre] : rivieres)
                if (ecran.bleu(autre.repere)) allumees += " " + std::to_string(j);
            ++echecs;
            LigneOracle("echec")
                .champ("message", "device pixel " + std::to_string(d.x) + "," + std::to_string(d.y) + " of river " +
                                      std::to_string(k) + "'s line lights {" + allumees + " }")
                .ecrire();
        }
    }
    LigneOracle("bilan")
        .champ("balayes", faits)
        .champ("dessines", total)
        .champ("rivieres", rivieres.size())
        .champ("ratio", ratio)
        .champ("echecs", echecs)
        .champ("arrete", echecs >= EchecsMax)
        .ecrire();
    XCloseDisplay(affichage);
    return echecs == 0 ? 0 : 1;
}
