// Reads the committed geographic extracts: "lon lat" lines grouped under '>' headers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hydrelle::outils {

struct LonLat {
    double lon = 0;
    double lat = 0;
};

// One polyline or polygon of an extract, with the text of its '>' header.
struct Trace {
    std::string entete;
    std::vector<LonLat> points;
};

// Lines starting with '#' are comments. Throws std::runtime_error on an unreadable file
// or a malformed line.
std::vector<Trace> lireExtrait(const std::filesystem::path& fichier);

}  // namespace hydrelle::outils
