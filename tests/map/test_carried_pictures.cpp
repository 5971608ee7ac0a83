// The pictures and the icon the program carries: all there, and every picture decodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"

namespace hydrelle::tests {
namespace {

// The names of the 112 map pictures and the six credit pictures.
std::vector<std::string> pictureNames() {
    std::vector<std::string> names{"Fond"};
    for (const Riviere& r : catalogue())
        for (const char* suffix : {"_R", "_B", "_V"}) names.push_back(std::string(r.radical) + suffix);
    for (const char* credit :
         {"QuivaneRouge", "QuivaneVert", "ElvardeRouge", "ElvardeVert", "TorbanelRouge", "TorbanelVert"})
        names.emplace_back(credit);
    return names;
}

TEST(CarriedPictures, EveryPictureIsCarriedAndDecodes) {
    ASSERT_FALSE(donneesImage("Fond").empty()) << "the map pictures are not carried: the game would show an empty map";
    for (const std::string& name : pictureNames()) EXPECT_TRUE(imageEmbarquee(name)) << name;
    EXPECT_TRUE(donneesImage("Inconnu").empty());
    EXPECT_FALSE(imageEmbarquee("Inconnu"));
}

TEST(CarriedPictures, IconIsAnIconFile) {
    const auto icon = donneesIcone();
    ASSERT_GE(icon.size(), 6u);
    EXPECT_EQ(icon[0], 0);
    EXPECT_EQ(icon[1], 0);
    EXPECT_EQ(icon[2], 1);  // type 1: icon
    EXPECT_EQ(icon[3], 0);
}

}  // namespace
}  // namespace hydrelle::tests
