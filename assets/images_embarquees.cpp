// Looks pictures up by name among the files the build wrote into the program.
#include "assets/images_embarquees.h"

#include "assets/fichiers_embarques.h"
#include "map/decodage_partage.h"
#include "map/gif_decoder.h"

#include <string>

namespace hydrelle {

namespace {

const artwork::FichierEmbarque* fichier(std::string_view nom) {
    for (const artwork::FichierEmbarque& f : artwork::imagesEmbarquees())
        if (f.nom == nom) return &f;
    return nullptr;
}

}  // namespace

std::string bleueDuMemeDessin(std::string_view nom) {
    if (!nom.ends_with("_R") && !nom.ends_with("_V")) return {};
    return std::string(nom.substr(0, nom.size() - 2)) + "_B";
}

std::span<const std::uint8_t> donneesImage(std::string_view nom) {
    const artwork::FichierEmbarque* f = fichier(nom);
    return f ? f->octets : std::span<const std::uint8_t>{};
}

std::shared_ptr<const Picture> imageEmbarquee(std::string_view nom) {
    const auto octets = donneesImage(nom);
    if (octets.empty()) return nullptr;
    return decodeGif(octets);
}

FournisseurImages imagesEmbarqueesPartagees() {
    auto decoder = std::make_shared<DecodagePartage>();
    return [decoder](std::string_view nom) -> std::shared_ptr<const Picture> {
        const artwork::FichierEmbarque* f = fichier(nom);
        if (!f) return nullptr;
        // The hover reads the blue overlays at every pointer move, so they are the ones that
        // hold the indices, one step nearer: a red or green one, asked for first, has its blue
        // one decoded before it.
        if (const auto* bleue = fichier(bleueDuMemeDessin(nom))) (*decoder)(bleue->octets);
        return (*decoder)(f->octets);
    };
}

std::span<const std::uint8_t> donneesRendition2x(std::string_view nom) {
    for (const artwork::FichierEmbarque& f : artwork::renditionsEmbarquees2x())
        if (f.nom == nom) return f.octets;
    return {};
}

// Renditions are decoded only as they are drawn, so one of a river's three colours is often
// the only one asked for: each shares with whichever of its look-alikes came first.
FournisseurImages renditionsEmbarqueesPartagees() {
    auto decoder = std::make_shared<DecodagePartage>();
    return [decoder](std::string_view nom) -> std::shared_ptr<const Picture> {
        const auto octets = donneesRendition2x(nom);
        return octets.empty() ? nullptr : (*decoder)(octets);
    };
}

std::vector<std::string_view> nomsImages() {
    std::vector<std::string_view> noms;
    for (const artwork::FichierEmbarque& f : artwork::imagesEmbarquees()) noms.push_back(f.nom);
    return noms;
}

std::span<const std::uint8_t> donneesIcone() { return artwork::iconeEmbarquee(); }

}  // namespace hydrelle
