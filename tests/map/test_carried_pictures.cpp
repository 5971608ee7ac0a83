// The pictures and the icon the program carries: all there, and every picture decodes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/catalogue.h"
#include "map/gif_decoder.h"

namespace hydrelle::tests {
namespace {

using Suffixes = std::array<std::string, 3>;

// The names of the 112 map pictures and the six credit pictures, a river's three overlays in
// the order of `suffixes`.
std::vector<std::string> pictureNames(const Suffixes& suffixes = {"_R", "_B", "_V"}) {
    std::vector<std::string> names{"Fond"};
    for (const Riviere& r : catalogue())
        for (const std::string& suffix : suffixes) names.push_back(std::string(r.radical) + suffix);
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

// The program's provider decodes each set of look-alikes once; every picture it gives reads
// exactly as its own full decoding, and a river's red and green overlays share the indices of
// its blue one, which the hover reads, whichever of the three is asked for first. Asked again
// for a name, it gives the same picture.
TEST(CarriedPictures, SharedProviderGivesWhatAFullDecodingGives) {
    ASSERT_FALSE(donneesImage("Fond").empty()) << "the map pictures are not carried";
    std::map<std::string, std::shared_ptr<const Picture>> own;
    for (const std::string& name : pictureNames()) own[name] = imageEmbarquee(name);
    Suffixes order{"_B", "_R", "_V"};
    do {
        SCOPED_TRACE(order[0] + order[1] + order[2]);
        const auto provider = imagesEmbarqueesPartagees();
        std::map<std::string, std::shared_ptr<const Picture>> given;
        for (const std::string& name : pictureNames(order)) {
            const auto shared = given[name] = provider(name);
            const auto& full = own[name];
            ASSERT_TRUE(shared && full) << name;
            EXPECT_EQ(shared->width, full->width) << name;
            EXPECT_EQ(shared->height, full->height) << name;
            EXPECT_EQ(shared->palette, full->palette) << name;
            EXPECT_EQ(shared->transparentIndex, full->transparentIndex) << name;
            EXPECT_EQ(shared->indices(), full->indices()) << name;
        }
        for (const Riviere& r : catalogue()) {
            const std::string stem(r.radical);
            EXPECT_FALSE(given[stem + "_B"]->sharedIndices) << stem;
            for (const char* suffix : {"_R", "_V"}) {
                const auto& overlay = given[stem + suffix];
                EXPECT_EQ(overlay->sharedIndices, given[stem + "_B"]) << stem << suffix;
                EXPECT_TRUE(overlay->pixels.empty()) << stem << suffix;
            }
        }
        for (const std::string& name : pictureNames()) EXPECT_EQ(provider(name), given[name]) << name;
        EXPECT_FALSE(provider("Inconnu"));
    } while (std::next_permutation(order.begin(), order.end()));
}

// The browser's site carries the blue renditions only: a river's red and green ones must be its
// blue one in the colours of its red and green pictures, byte for byte.
TEST(CarriedPictures, RedAndGreenRenditionsAreTheBlueOneInTheirPicturesColours) {
    for (const Riviere& r : catalogue())
        for (const char* suffix : {"_R", "_V"}) {
            const std::string nom = std::string(r.radical) + suffix;
            const auto bleue = donneesRendition2x(std::string(r.radical) + "_B");
            const auto attendue = donneesRendition2x(nom);
            ASSERT_FALSE(bleue.empty() || attendue.empty() || donneesImage(nom).empty()) << nom << " is not carried";
            const std::vector<std::uint8_t> faite = withGlobalColoursOf(bleue, donneesImage(nom));
            EXPECT_TRUE(std::equal(faite.begin(), faite.end(), attendue.begin(), attendue.end())) << nom;
        }
    // A picture without a table of the same size gives nothing.
    EXPECT_TRUE(withGlobalColoursOf(donneesRendition2x("Seine_B"), donneesIcone()).empty());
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
