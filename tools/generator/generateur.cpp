// hydrelle_artwork_generator <assets/geo dir> <output dir> [--preview <png>]
// Draws the background map and the 111 river overlays from the geographic extracts, writes
// them as GIF files named after their layers, then the same drawn again at twice the
// resolution into <output dir>/2x, prints what it measured, and on request a preview of the
// map with every river lit (and the same from the 2x rendition).
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "images_carte.h"
#include "png_apercu.h"
#include "tailles_images.h"

namespace fs = std::filesystem;
using namespace hydrelle;
using namespace hydrelle::outils;

namespace {

// Binary mode writes the bytes unchanged and ofstream truncates by default; checking the state
// after the write catches a failed open and a short write alike.
void ecrire(const fs::path& fichier, const std::vector<std::uint8_t>& octets) {
    std::ofstream out(fichier, std::ios::binary);
    out.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    if (!out) throw std::runtime_error("cannot write " + fichier.string());
}

// t is p's position along ab, clamped to 0..1 so the nearest point stays on the segment; a
// zero-length segment uses a. For a (0,0), b (4,0), p (6,3), t 1.5 clamps to 1 and the distance is
// hypot(2,3), about 3.61.
double distanceSegment(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Nearest of the course's segments; stays 1e9 when the course has fewer than two points.
double distanceCours(PointF p, const std::vector<PointF>& cours) {
    double d = 1e9;
    for (std::size_t i = 0; i + 1 < cours.size(); ++i) d = std::min(d, distanceSegment(p, cours[i], cours[i + 1]));
    return d;
}

// dx and dy are how far a pixel lies outside the rectangle's inclusive columns and rows, so a
// pixel inside gives 0. With left 5 and width 5 (columns 5 to 9), x 12 gives dx 3.
double distanceEtiquette(Rect e, const std::vector<Point>& chemin) {
    double d = 1e9;
    for (const Point p : chemin) {
        const int dx = std::max({e.left - p.x, 0, p.x - (e.left + e.width - 1)});
        const int dy = std::max({e.top - p.y, 0, p.y - (e.top + e.height - 1)});
        d = std::min(d, std::hypot(double(dx), double(dy)));
    }
    return d;
}

// Prints the count of each background colour, then per river its stroke and lake sizes, the
// counters TraitRiviere holds, the mean and worst distance of stroke pixels to the course, the
// stroke's two ends, and each label's distance to the stroke.
void rapport(const Fond& fond, const std::array<TraitRiviere, NbRivieresCatalogue>& traits) {
    std::size_t comptes[256] = {};
    // One slot per byte value, so every index pixelsFond returns is counted without a check.
    for (const std::uint8_t i : pixelsFond(fond)) ++comptes[i];
    std::printf("background: black %zu, pale green %zu, sea %zu, river %zu, white %zu\n", comptes[EntreeNoir],
                comptes[EntreeVoisin], comptes[EntreeMer], comptes[EntreeRiviere], comptes[EntreeTerre]);
    std::printf("%-10s %6s %5s %6s %6s %6s %5s %9s %6s %6s  labels (px)\n", "river", "stroke", "lake", "source",
                "mouth", "confl", "added", "nudged", "mean", "max");
    std::size_t total = 0;
    for (const Riviere& r : catalogue()) {
        // River indices start at 1, traits at 0.
        const TraitRiviere& t = traits[static_cast<std::size_t>(r.index - 1)];
        double somme = 0, pire = 0;
        for (const Point p : t.chemin) {
            const double d = distanceCours({double(p.x), double(p.y)}, t.cours);
            somme += d;
            pire = std::max(pire, d);
        }
        // The total counts lake pixels too.
        total += t.chemin.size() + t.lac.size();
        std::printf("%-10s %6zu %5zu %6d %6d %6d %5d %4d by %d %6.2f %6.2f ", std::string(r.radical).c_str(), t.chemin.size(),
                    t.lac.size(), t.coupesSource, t.coupesEmbouchure, t.coupesConfluent, t.ecartConfluent, t.pousses, t.poussee,
                    somme / double(t.chemin.size()), pire);
        std::printf(" (%d,%d)->(%d,%d) ", t.chemin.front().x, t.chemin.front().y, t.chemin.back().x, t.chemin.back().y);
        for (int k = 0; k < r.nbEtiquettes; ++k)
            std::printf(" %s %.1f", std::string(r.etiquettes[static_cast<std::size_t>(k)].controle).c_str(),
                        distanceEtiquette(r.etiquettes[static_cast<std::size_t>(k)].rect, t.chemin));
        std::printf("\n");
    }
    std::printf("stroke pixels in all: %zu\n", total);
}

// How the fine strokes follow their courses: the mean distance of their pixels to the course
// (in panel pixels), and their changes of direction, by an eighth of a turn or by a right
// angle (a zigzag, which shows as a jagged line).
void rapportFin(const std::array<TraitRiviere, NbRivieresCatalogue>& traits, const std::array<TraitFin, NbRivieresCatalogue>& fins,
                int echelle) {
    double somme = 0;
    std::size_t pixels = 0, coudes = 0, zigzags = 0;
    for (std::size_t i = 0; i < fins.size(); ++i) {
        const auto& c = fins[i].chemin;
        // Maps a device pixel back to panel pixels, the inverse of versEchelle: at scale 2 the
        // offset is 0.5, so device pixels 6 and 7 give 2.75 and 3.25, either side of panel pixel
        // 3.
        const double decalage = (echelle - 1) / 2.0;
        for (const Point p : c) somme += distanceCours({(p.x - decalage) / echelle, (p.y - decalage) / echelle}, traits[i].corrige);
        pixels += c.size();
        for (std::size_t k = 1; k + 1 < c.size(); ++k) {
            // u and v are the steps into and out of pixel k. A positive dot product is an eighth
            // of a turn, as (1,0) then (1,1); zero or less, as (1,0) then (0,1), counts as a
            // zigzag.
            const int ux = c[k].x - c[k - 1].x, uy = c[k].y - c[k - 1].y, vx = c[k + 1].x - c[k].x, vy = c[k + 1].y - c[k].y;
            if (ux == vx && uy == vy) continue;
            (ux * vx + uy * vy > 0 ? coudes : zigzags) += 1;
        }
    }
    std::printf("fine strokes: %zu px, %.3f panel px from the course on average, %zu bends, %zu zigzags\n", pixels,
                somme / double(pixels), coudes, zigzags);
    // A tributary's stroke ends beside the river drawn before it: say where the fine one does not.
    const auto touche = [](Point p, const std::vector<Point>& autre) {
        return std::any_of(autre.begin(), autre.end(), [p](Point q) { return ecart(p, q) == 1; });
    };
    int confluents = 0, separes = 0;
    for (std::size_t i = 0; i < fins.size(); ++i)
        for (std::size_t j = 0; j < fins.size(); ++j) {
            // A pair counts as a confluence when j's rang is not above i's and i's coarse stroke
            // ends beside j's; the fine strokes are then tested on that same pair, so only
            // confluences of the coarse drawing are checked.
            if (i == j || traits[j].rang > traits[i].rang || !touche(traits[i].chemin.back(), traits[j].chemin)) continue;
            ++confluents;
            if (!touche(fins[i].chemin.back(), fins[j].chemin)) {
                ++separes;
                std::printf("  %s ends apart from %s\n", std::string(catalogue()[i].radical).c_str(),
                            std::string(catalogue()[j].radical).c_str());
            }
        }
    std::printf("confluences: %d, %d of them apart in the fine strokes\n", confluents, separes);
}

// The map as the player sees it with every river lit in blue.
std::vector<std::uint8_t> apercu(const Fond& fond, const std::array<TraitRiviere, NbRivieresCatalogue>& traits) {
    const auto palette = paletteFond();
    std::vector<std::uint8_t> rgb;
    // Three bytes per pixel in row order, so pixel (x, y) starts at 3 * (y * width + x); strokes
    // and lakes are then painted pure blue over the background.
    for (const std::uint8_t i : pixelsFond(fond)) rgb.insert(rgb.end(), {palette[i].r, palette[i].g, palette[i].b});
    for (const TraitRiviere& t : traits) {
        for (const auto* pixels : {&t.chemin, &t.lac}) {
            for (const Point p : *pixels) {
                const auto k = 3 * (static_cast<std::size_t>(p.y) * LargeurCarte + static_cast<std::size_t>(p.x));
                rgb[k] = 0, rgb[k + 1] = 0, rgb[k + 2] = 255;
            }
        }
    }
    return rgb;
}

std::vector<std::uint8_t> apercuFin(const Fond& fond, const std::array<TraitFin, NbRivieresCatalogue>& traits) {
    const auto palette = paletteFond();
    std::vector<std::uint8_t> rgb;
    for (const std::uint8_t i : pixelsFond(fond)) rgb.insert(rgb.end(), {palette[i].r, palette[i].g, palette[i].b});
    for (const TraitFin& t : traits) {
        for (const auto* pixels : {&t.chemin, &t.lac}) {
            for (const Point p : *pixels) {
                // The row length comes from the grid, twice LargeurCarte at scale 2, where apercu
                // can use LargeurCarte itself.
                const auto k = 3 * (static_cast<std::size_t>(p.y) * static_cast<std::size_t>(fond.terrain.largeur) +
                                    static_cast<std::size_t>(p.x));
                rgb[k] = 0, rgb[k + 1] = 0, rgb[k + 2] = 255;
            }
        }
    }
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    // Two arguments, or four when the third is --preview and the fourth the PNG path; anything
    // else prints usage and returns 2.
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--preview")) {
        std::fprintf(stderr, "usage: %s <assets/geo dir> <output dir> [--preview <png>]\n", argv[0]);
        return 2;
    }
    try {
        const fs::path geo = argv[1], sortie = argv[2];
        // create_directories also succeeds when the directory exists, so a rerun overwrites the
        // pictures in place.
        fs::create_directories(sortie);
        const ProjectionCarte projection;
        // A missing or malformed extract throws here and ends the run with status 1 before any
        // picture is written.
        DonneesFond donnees{lireExtrait(geo / "coast.txt"), lireExtrait(geo / "lakes.txt"),
                            lireExtrait(geo / "borders.txt"), lireExtrait(geo / "country-FR.txt")};
        Fond fond = construireFond(donnees, projection);
        const auto traits = tracerRivieres(fond, coursParRiviere(lireExtrait(geo / "rivers.txt")), projection);

        ecrire(sortie / "Fond.gif", ecrireGif(formatFond(), pixelsFond(fond)));
        // Each river layer is encoded once per colour; only the colour given to formatCalque
        // differs between its three files.
        constexpr struct { const char* suffixe; Rgb couleur; } Couleurs[] = {
            {"_R", {255, 0, 0}}, {"_B", {0, 0, 255}}, {"_V", {0, 255, 0}}};
        for (const Riviere& r : catalogue()) {
            const Calque c = calqueRiviere(r.index, traits[static_cast<std::size_t>(r.index - 1)]);
            for (const auto& [suffixe, couleur] : Couleurs)
                ecrire(sortie / (std::string(r.radical) + suffixe + ".gif"), ecrireGif(formatCalque(c.taille, couleur), c.pixels));
        }
        rapport(fond, traits);

        // The rendition for screens of pixel ratio 2: the same extracts, the same projection.
        constexpr int Echelle = 2;
        const fs::path sortieFine = sortie / "2x";
        fs::create_directories(sortieFine);
        Fond fondFin = construireFond(donnees, projection, Echelle);
        // The fine strokes are built from the scale-1 background and traits, so this rendition
        // must follow tracerRivieres.
        const auto fins = tracerTraitsFins(fondFin, fond, traits);
        rapportFin(traits, fins, Echelle);
        ecrire(sortieFine / "Fond.gif", ecrireGif(formatFond(Echelle), pixelsFond(fondFin)));
        for (const Riviere& r : catalogue()) {
            const Calque c = calqueFin(r.index, fins[static_cast<std::size_t>(r.index - 1)], Echelle);
            for (const auto& [suffixe, couleur] : Couleurs)
                ecrire(sortieFine / (std::string(r.radical) + suffixe + ".gif"), ecrireGif(formatCalque(c.taille, couleur), c.pixels));
        }

        if (argc == 5) {
            const fs::path png = argv[4];
            ecrirePng(png, LargeurCarte, HauteurCarte, apercu(fond, traits));
            // The 2x preview goes beside the first, named from its stem plus -2x: out/map.png
            // gives out/map-2x.png.
            ecrirePng(png.parent_path() / (png.stem().string() + "-2x.png"), Echelle * LargeurCarte,
                      Echelle * HauteurCarte, apercuFin(fondFin, fins));
        }
    } catch (const std::exception& e) {
        // Any failure in reading, drawing or writing ends here with status 1; files already
        // written stay as they are.
        std::fprintf(stderr, "hydrelle_artwork_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
