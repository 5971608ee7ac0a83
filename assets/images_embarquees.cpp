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

namespace {

std::function<std::shared_ptr<const Picture>(std::string_view)> partagees(
    std::span<const std::uint8_t> (*octetsDe)(std::string_view)) {
    struct Decodee {
        std::span<const std::uint8_t> octets;
        std::shared_ptr<const Picture> image;
    };
    // Only pictures decoded in full are kept: every later look-alike shares with the first.
    auto decodees = std::make_shared<std::vector<Decodee>>();
    return [decodees, octetsDe](std::string_view nom) -> std::shared_ptr<const Picture> {
        const auto octets = octetsDe(nom);
        if (octets.empty()) return nullptr;
        for (const Decodee& d : *decodees)
            if (d.image && sameButGlobalColours(octets, d.octets)) return decodeGifLike(octets, d.octets, d.image);
        auto image = decodeGif(octets);
        decodees->push_back({octets, image});
        return image;
    };
}

}  // namespace

std::function<std::shared_ptr<const Picture>(std::string_view)> imagesEmbarqueesPartagees() {
    return partagees(donneesImage);
}

std::function<std::shared_ptr<const Picture>(std::string_view)> renditionsEmbarqueesPartagees() {
    return partagees(donneesRendition2x);
}

std::vector<std::string_view> nomsImages() {
    std::vector<std::string_view> noms;
    for (const artwork::FichierEmbarque& f : artwork::imagesEmbarquees()) noms.push_back(f.nom);
    return noms;
}

std::span<const std::uint8_t> donneesIcone() { return artwork::iconeEmbarquee(); }

}  // namespace hydrelle
