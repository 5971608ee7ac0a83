// Looks pictures up by name among the files the build wrote into the program.
#include "assets/images_embarquees.h"

#include "assets/fichiers_embarques.h"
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

std::span<const std::uint8_t> donneesImage(std::string_view nom) {
    const artwork::FichierEmbarque* f = fichier(nom);
    return f ? f->octets : std::span<const std::uint8_t>{};
}

std::shared_ptr<const Picture> imageEmbarquee(std::string_view nom) {
    const auto octets = donneesImage(nom);
    if (octets.empty()) return nullptr;
    return decodeGif(octets);
}

std::function<std::shared_ptr<const Picture>(std::string_view)> imagesEmbarqueesPartagees() {
    // Only pictures decoded in full are kept: every later look-alike shares with one of them.
    auto decodees = std::make_shared<std::vector<const artwork::FichierEmbarque*>>();
    auto images = std::make_shared<std::vector<std::shared_ptr<const Picture>>>();
    const auto decoder = [decodees, images](const artwork::FichierEmbarque& f) {
        for (std::size_t i = 0; i < decodees->size(); ++i) {
            const artwork::FichierEmbarque& d = *(*decodees)[i];
            if (&d == &f) return (*images)[i];
            if ((*images)[i] && sameButGlobalColours(f.octets, d.octets))
                return decodeGifLike(f.octets, d.octets, (*images)[i]);
        }
        auto image = decodeGif(f.octets);
        decodees->push_back(&f);
        images->push_back(image);
        return image;
    };
    return [decoder](std::string_view nom) -> std::shared_ptr<const Picture> {
        const artwork::FichierEmbarque* f = fichier(nom);
        if (!f) return nullptr;
        // The hover reads the blue overlays at every pointer move, so they are the ones that
        // hold the indices, one step nearer: a red or green one, asked for first, has its blue
        // one decoded before it.
        if (nom.ends_with("_R") || nom.ends_with("_V"))
            if (const auto* bleue = fichier(std::string(nom.substr(0, nom.size() - 2)) + "_B")) decoder(*bleue);
        return decoder(*f);
    };
}

std::span<const std::uint8_t> donneesRendition2x(std::string_view nom) {
    for (const artwork::FichierEmbarque& f : artwork::renditionsEmbarquees2x())
        if (f.nom == nom) return f.octets;
    return {};
}

// Renditions are decoded only as they are drawn, so one of a river's three colours is often
// the only one asked for: each shares with whichever of its look-alikes came first.
std::function<std::shared_ptr<const Picture>(std::string_view)> renditionsEmbarqueesPartagees() {
    struct Decodee {
        std::span<const std::uint8_t> octets;
        std::shared_ptr<const Picture> image;
    };
    auto decodees = std::make_shared<std::vector<Decodee>>();
    return [decodees](std::string_view nom) -> std::shared_ptr<const Picture> {
        const auto octets = donneesRendition2x(nom);
        if (octets.empty()) return nullptr;
        for (const Decodee& d : *decodees)
            if (d.image && sameButGlobalColours(octets, d.octets)) return decodeGifLike(octets, d.octets, d.image);
        auto image = decodeGif(octets);
        decodees->push_back({octets, image});
        return image;
    };
}

std::vector<std::string_view> nomsImages() {
    std::vector<std::string_view> noms;
    for (const artwork::FichierEmbarque& f : artwork::imagesEmbarquees()) noms.push_back(f.nom);
    return noms;
}

std::span<const std::uint8_t> donneesIcone() { return artwork::iconeEmbarquee(); }

}  // namespace hydrelle
