// The pictures and the icon the program carries, by name, and their decoding.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "map/picture.h"

namespace hydrelle {

// The GIF bytes of the picture shown by the layer `nom` ("Fond", "Adour_B", "QuivaneRouge");
// empty if the program carries no such picture.
std::span<const std::uint8_t> donneesImage(std::string_view nom);

// That picture decoded; empty if it is not carried or cannot be decoded. Usable as the
// picture provider of the map (each call decodes again).
std::shared_ptr<const Picture> imageEmbarquee(std::string_view nom);

// The GIF bytes of the same picture drawn at twice the resolution, for the eye only: the game
// reads the pictures above. Empty if the program carries no such rendition.
std::span<const std::uint8_t> donneesRendition2x(std::string_view nom);

// The blue overlay whose drawing the red or green overlay `nom` shares, in other colours:
// "Seine_R" and "Seine_V" give "Seine_B"; any other name gives an empty string. The blue one
// is the one the hover reads, and the one whose rendition the browser's site carries.
std::string bleueDuMemeDessin(std::string_view nom);

// A picture provider for the map that decodes each picture at its first request and lets
// pictures that differ only in their colours (a river's red, blue and green overlays, a
// credit's two looks) share one set of indices: one of them is decoded (a river's blue
// overlay, which the hover reads), the others read only their colour tables. Asked twice for
// a name, it gives the same picture. Copies of the provider share what it has decoded.
FournisseurImages imagesEmbarqueesPartagees();

// The same for the renditions at twice the resolution.
FournisseurImages renditionsEmbarqueesPartagees();

// The names of every picture carried.
std::vector<std::string_view> nomsImages();

// The program's icon (.ico bytes); empty if it is not carried.
std::span<const std::uint8_t> donneesIcone();

}  // namespace hydrelle
