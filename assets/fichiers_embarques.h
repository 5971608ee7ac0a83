// The files carried inside the program, as the build writes them out; read through
// images_embarquees.h rather than directly.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace hydrelle::artwork {

struct FichierEmbarque {
    std::string_view nom;  // the layer that shows the picture: "Fond", "Adour_B", "QuivaneRouge"
    std::span<const std::uint8_t> octets;
};

// Every picture, in the byte order of their names.
std::span<const FichierEmbarque> imagesEmbarquees();

// The renditions of the same pictures drawn at twice the resolution, named alike.
std::span<const FichierEmbarque> renditionsEmbarquees2x();

// The program's icon; empty while it does not exist.
std::span<const std::uint8_t> iconeEmbarquee();

}  // namespace hydrelle::artwork
