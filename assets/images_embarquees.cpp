// Looks pictures up by name among the files the build wrote into the program.
#include "assets/images_embarquees.h"

#include "assets/fichiers_embarques.h"
#include "map/gif_decoder.h"

namespace hydrelle {

std::span<const std::uint8_t> donneesImage(std::string_view nom) {
    for (const artwork::FichierEmbarque& f : artwork::imagesEmbarquees())
        if (f.nom == nom) return f.octets;
    return {};
}

std::span<const std::uint8_t> donneesRendition2x(std::string_view nom) {
    for (const artwork::FichierEmbarque& f : artwork::renditionsEmbarquees2x())
        if (f.nom == nom) return f.octets;
    return {};
}

std::shared_ptr<const Picture> imageEmbarquee(std::string_view nom) {
    const auto octets = donneesImage(nom);
    if (octets.empty()) return nullptr;
    return decodeGif(octets);
}

std::vector<std::string_view> nomsImages() {
    std::vector<std::string_view> noms;
    for (const artwork::FichierEmbarque& f : artwork::imagesEmbarquees()) noms.push_back(f.nom);
    return noms;
}

std::span<const std::uint8_t> donneesIcone() { return artwork::iconeEmbarquee(); }

}  // namespace hydrelle
