// Command line: draws the application icon from the background map.
#include "dessin_icone.h"
#include "grands_fleuves.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hydrelle_icon_generator <Fond.gif> <output .ico>\n";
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
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
