// Reading of the GMT-style multisegment text files kept in assets/geo.
#include "extraits.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hydrelle::outils {

std::vector<Trace> lireExtrait(const std::filesystem::path& fichier) {
    std::ifstream in(fichier);
    if (!in) throw std::runtime_error("cannot read " + fichier.string());
    std::vector<Trace> traces;
    std::string ligne;
    int numero = 0;
    // numero counts every line, blanks and comments included, so errors cite the file's own line
    // numbers.
    while (std::getline(in, ligne)) {
        ++numero;
        if (ligne.empty() || ligne[0] == '#') continue;
        if (ligne[0] == '>') {
            const auto debut = ligne.find_first_not_of(" \t", 1);
            // A header opens a new trace named by its text after the blanks, or empty when there
            // is none.
            traces.push_back({debut == std::string::npos ? "" : ligne.substr(debut), {}});
            continue;
        }
        std::istringstream champs(ligne);
        LonLat p;
        // A point before any header fails too; fields after lon and lat are ignored.
        if (!(champs >> p.lon >> p.lat) || traces.empty())
            throw std::runtime_error(fichier.string() + ":" + std::to_string(numero) + ": expected 'lon lat'");
        traces.back().points.push_back(p);
    }
    return traces;
}

}  // namespace hydrelle::outils
