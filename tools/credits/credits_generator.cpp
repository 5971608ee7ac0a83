// Command line: writes the six credit pictures of the about panel into a directory.
#include "credits.h"

#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#ifndef HYDRELLE_CREDITS_FONT_DIR
#error "HYDRELLE_CREDITS_FONT_DIR must name the directory of the credit fonts"
#endif

int main(int argc, char** argv) {
    // One or two arguments: the output directory and an optional font directory that overrides
    // HYDRELLE_CREDITS_FONT_DIR. A wrong count returns 2, apart from 1 for a failure below.
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: hydrelle_credits_generator <output dir> [font dir]\n";
        return 2;
    }
    const std::string output = argv[1];
    const std::string fonts = argc == 3 ? argv[2] : HYDRELLE_CREDITS_FONT_DIR;
    try {
        // All six pictures are rendered before the first is written, so a missing font or glyph
        // throws before any file is touched.
        for (const auto& fichier : hydrelle::outils::genererImagesCredits(fonts)) {
            const std::string path = output + "/" + fichier.nom;
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(fichier.octets.data()),
                      static_cast<std::streamsize>(fichier.octets.size()));
            // Covers a failed open as well as a short write; files written before this one stay.
            if (!out) {
                std::cerr << "cannot write " << path << "\n";
                return 1;
            }
            std::cout << path << " (" << fichier.octets.size() << " bytes)\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
