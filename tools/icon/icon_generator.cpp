// Command line: draws the application icon from the background map, and on request the
// desktop's hicolor icons and a web app's icons from the geographic extracts.
#include "dessin_icone.h"
#include "grands_fleuves.h"
#include "icone_hicolor.h"
#include "png_apercu.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr const char* Usage =
    "usage: hydrelle_icon_generator <Fond.gif> <output .ico>\n"
    "           [--hicolor <assets/geo dir> <output dir> <icon name> [--web <output dir>]]\n";

}  // namespace

int main(int argc, char** argv) {
    const bool hicolor = argc >= 7 && std::string(argv[3]) == "--hicolor";
    const bool web = argc == 9 && hicolor && std::string(argv[7]) == "--web";
    if (argc != 3 && !(argc == 7 && hicolor) && !web) {
        std::cerr << Usage;
        return 2;
    }
    try {
        using namespace hydrelle::outils;
        const ImageRgb fond = lireGifRgb(argv[1]);
        // The overlays lie beside the background map.
        const std::string pictures = std::filesystem::path(argv[1]).parent_path().string();
        const auto fleuves = masqueGrandsFleuves(pictures.empty() ? "." : pictures, fond.width, fond.height);
        ReglagesIcone reglages;
        reglages.contour = true;
        // A river that only grazes a cell's corner would double the line beside it.
        reglages.pixelsRiviere = 2;
        const auto octets = ecrireIco(dessinerIcone(fond, fleuves, reglages));
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
        if (!out) {
            std::cerr << "cannot write " << argv[2] << "\n";
            return 1;
        }
        std::cout << argv[2] << " (" << octets.size() << " bytes)\n";

        if (hicolor) {
            // Laid out as the theme is installed: <n>x<n>/apps/<name>.png.
            const ProjectionCarte projection;
            const DessinFrance dessin = lireDessinFrance(argv[4], projection);
            for (const int n : TaillesHicolor) {
                const std::string taille = std::to_string(n) + "x" + std::to_string(n);
                const std::filesystem::path dossier = std::filesystem::path(argv[5]) / taille / "apps";
                std::filesystem::create_directories(dossier);
                const std::filesystem::path png = dossier / (std::string(argv[6]) + ".png");
                ecrirePngRgba(png, n, n, dessinerIconeHicolor(dessin, n).rgba);
                std::cout << png.string() << "\n";
            }
            if (web) {
                // For a web app's manifest: <n>x<n>.png, and the one a launcher may cut to its shape.
                const std::filesystem::path dossier(argv[8]);
                std::filesystem::create_directories(dossier);
                for (const int n : TaillesWeb) {
                    const std::string taille = std::to_string(n) + "x" + std::to_string(n);
                    for (const bool masquable : {false, true}) {
                        if (masquable && n != TaillesWeb.back()) continue;
                        const std::filesystem::path png = dossier / ((masquable ? "maskable-" : "") + taille + ".png");
                        const ImageRgba image =
                            masquable ? dessinerIconeMasquable(dessin, n) : dessinerIconeHicolor(dessin, n);
                        ecrirePngRgba(png, n, n, image.rgba);
                        std::cout << png.string() << "\n";
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
