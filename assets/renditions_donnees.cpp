// The renditions the page hands over, and the red and green ones made from the blue.
#include "assets/renditions_donnees.h"

#include "assets/images_embarquees.h"
#include "map/gif_decoder.h"

namespace hydrelle {

void RenditionsDonnees::donner(std::string nom, std::vector<std::uint8_t> octets) {
    octets_.try_emplace(std::move(nom), std::make_unique<const std::vector<std::uint8_t>>(std::move(octets)));
}

const std::vector<std::uint8_t>* RenditionsDonnees::octets(std::string_view nom) {
    if (const auto it = octets_.find(nom); it != octets_.end()) return it->second.get();
    const auto bleue = octets_.find(bleueDuMemeDessin(nom));
    if (bleue == octets_.end()) return nullptr;
    std::vector<std::uint8_t> faits = withGlobalColoursOf(*bleue->second, donneesImage(nom));
    if (faits.empty()) return nullptr;
    return octets_.emplace(std::string(nom), std::make_unique<const std::vector<std::uint8_t>>(std::move(faits)))
        .first->second.get();
}

std::shared_ptr<const Picture> RenditionsDonnees::image(std::string_view nom) {
    const std::vector<std::uint8_t>* o = octets(nom);
    if (!o) return nullptr;
    // As with the pictures the program carries, the blue one holds the indices its red and
    // green ones share, whichever is asked for first.
    if (const std::vector<std::uint8_t>* bleue = octets(bleueDuMemeDessin(nom))) decodage_(*bleue);
    return decodage_(*o);
}

}  // namespace hydrelle
