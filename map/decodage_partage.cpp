// Look-alikes found by comparing bytes, so no picture is decoded twice.
#include "map/decodage_partage.h"

#include "map/gif_decoder.h"

namespace hydrelle {

// Bytes at the same address and length return the stored picture, even a null one from a failed
// decode. Failing that, a stored picture whose bytes differ only in the global colour table lends
// its indices. Otherwise the bytes are decoded in full.
std::shared_ptr<const Picture> DecodagePartage::operator()(std::span<const std::uint8_t> octets) {
    for (const Decodee& d : decodees_)
        if (d.octets.data() == octets.data() && d.octets.size() == octets.size()) return d.image;
    for (const Decodee& d : decodees_)
        if (d.image && sameButGlobalColours(octets, d.octets))
            return garder(octets, decodeGifLike(octets, d.octets, d.image));
    return garder(octets, decodeGif(octets));
}

// Keeps only the span, not a copy of the bytes. It records null results too; the look-alike search
// skips those.
std::shared_ptr<const Picture> DecodagePartage::garder(std::span<const std::uint8_t> octets,
                                                       std::shared_ptr<const Picture> image) {
    decodees_.push_back({octets, image});
    return image;
}

}  // namespace hydrelle
