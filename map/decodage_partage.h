// Decoding of several GIFs that may differ only in their colours, as a river's red, blue and
// green overlays do: one of them is decoded, the others share its indices.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "map/picture.h"

namespace hydrelle {

// Decodes GIFs as they are asked for: one that differs from a picture already decoded only in
// its colours shares that picture's indices, and the same bytes asked for again give the same
// picture. The bytes must outlive the decoder.
class DecodagePartage {
public:
    std::shared_ptr<const Picture> operator()(std::span<const std::uint8_t> octets);

private:
    struct Decodee {
        std::span<const std::uint8_t> octets;
        std::shared_ptr<const Picture> image;
    };
    std::shared_ptr<const Picture> garder(std::span<const std::uint8_t> octets, std::shared_ptr<const Picture> image);
    std::vector<Decodee> decodees_;
};

}  // namespace hydrelle
