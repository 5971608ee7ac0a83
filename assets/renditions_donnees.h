// Renditions at twice the resolution handed over as bytes while the program runs: the browser's
// page fetches them from its site, which carries a river's blue rendition only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/decodage_partage.h"
#include "map/picture.h"

namespace hydrelle {

// The renditions given, decoded as they are first asked for. A river's red and green renditions
// need not be given: they are made from its blue one (bleueDuMemeDessin) in the colours of the
// red and green pictures the program carries, as those pictures are their blue one's in other
// colours, and share its indices.
class RenditionsDonnees {
public:
    // A name given again keeps its first bytes, which the decoder may still be reading.
    void donner(std::string nom, std::vector<std::uint8_t> octets);

    // The rendition of the layer `nom`, the same picture each time it is asked for; null when
    // it was not given and cannot be made.
    std::shared_ptr<const Picture> image(std::string_view nom);

private:
    using Octets = std::map<std::string, std::unique_ptr<const std::vector<std::uint8_t>>, std::less<>>;
    const std::vector<std::uint8_t>* octets(std::string_view nom);

    // Held apart, so that the spans the decoder keeps stay put as names are added.
    Octets octets_;
    DecodagePartage decodage_;
};

}  // namespace hydrelle
