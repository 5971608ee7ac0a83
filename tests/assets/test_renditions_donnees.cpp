// The renditions the browser's page hands over: a river's red and green ones made from its blue
// one alone, as the program carrying all three would have them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/images_embarquees.h"
#include "assets/renditions_donnees.h"
#include "game/catalogue.h"
#include "map/gif_decoder.h"

namespace hydrelle::tests {
namespace {

std::vector<std::uint8_t> rendition(const std::string& nom) {
    const auto octets = donneesRendition2x(nom);
    return {octets.begin(), octets.end()};
}

void memeImage(const std::shared_ptr<const Picture>& donnee, const std::shared_ptr<const Picture>& attendue,
               const std::string& nom) {
    ASSERT_TRUE(donnee && attendue) << nom;
    EXPECT_EQ(donnee->width, attendue->width) << nom;
    EXPECT_EQ(donnee->height, attendue->height) << nom;
    EXPECT_EQ(donnee->palette, attendue->palette) << nom;
    EXPECT_EQ(donnee->transparentIndex, attendue->transparentIndex) << nom;
    EXPECT_EQ(donnee->indices(), attendue->indices()) << nom;
}

TEST(RenditionsDonnees, TheBlueOverlayOfARedOrGreenOne) {
    const struct {
        const char* nom;
        const char* bleue;
    } cas[] = {
        {"Seine_R", "Seine_B"}, {"Seine_V", "Seine_B"}, {"Seine_B", ""},      {"Fond", ""},
        {"QuivaneRouge", ""},   {"TorbanelVert", ""},   {"Seine_Rouge", ""}, {"", ""},
    };
    for (const auto& c : cas) EXPECT_EQ(bleueDuMemeDessin(c.nom), c.bleue) << c.nom;
}

// Given only its blue rendition, a river's red and green ones read as the program's own red and
// green renditions, whichever of the three is asked for first, and share the blue one's indices.
TEST(RenditionsDonnees, MakesARiversRedAndGreenFromItsBlue) {
    const Riviere& premiere = catalogue().front();
    const Riviere& derniere = catalogue().back();
    for (const auto& [riviere, ordre] : {std::pair{&premiere, std::vector<std::string>{"_R", "_B", "_V"}},
                                         std::pair{&derniere, std::vector<std::string>{"_B", "_V", "_R"}}}) {
        const std::string radical(riviere->radical);
        SCOPED_TRACE(radical);
        RenditionsDonnees renditions;
        const std::vector<std::uint8_t> bleue = rendition(radical + "_B");
        ASSERT_FALSE(bleue.empty()) << "the renditions are not carried";
        renditions.donner(radical + "_B", bleue);
        for (const std::string& suffixe : ordre) {
            const std::string nom = radical + suffixe;
            memeImage(renditions.image(nom), decodeGif(rendition(nom)), nom);
        }
        const auto b = renditions.image(radical + "_B");
        EXPECT_FALSE(b->sharedIndices);
        for (const char* suffixe : {"_R", "_V"}) {
            const auto image = renditions.image(radical + suffixe);
            EXPECT_EQ(image->sharedIndices, b) << suffixe;
            EXPECT_EQ(renditions.image(radical + suffixe), image) << suffixe << " asked again";
        }
    }
}

// What cannot be made is none; what was given is kept as first given.
TEST(RenditionsDonnees, GivesWhatWasGivenAndNothingElse) {
    const std::vector<std::uint8_t> seine = rendition("Seine_B");
    const std::vector<std::uint8_t> loire = rendition("Loire_B");
    ASSERT_FALSE(seine.empty() || loire.empty()) << "the renditions are not carried";
    RenditionsDonnees renditions;
    EXPECT_FALSE(renditions.image("Seine_R")) << "nothing given";
    renditions.donner("Seine_B", seine);
    renditions.donner("Seine_B", loire);
    // A picture the program carries in neither colour, and a blue one no red or green mirrors.
    renditions.donner("Riviere_B", seine);
    renditions.donner("Fond", loire);
    const struct {
        const char* nom;
        const std::vector<std::uint8_t>* comme;
    } cas[] = {
        {"Seine_B", &seine},  {"Fond", &loire},     {"Riviere_B", &seine},     {"Riviere_R", nullptr},
        {"Loire_R", nullptr}, {"Loire_B", nullptr}, {"QuivaneRouge", nullptr}, {"Inconnu", nullptr},
    };
    for (const auto& c : cas) {
        const auto image = renditions.image(c.nom);
        if (c.comme)
            memeImage(image, decodeGif(*c.comme), c.nom);
        else
            EXPECT_FALSE(image) << c.nom;
    }
    // A red one given as it is takes precedence over the one its blue would make.
    renditions.donner("Seine_R", loire);
    memeImage(renditions.image("Seine_R"), decodeGif(loire), "Seine_R given");
}

}  // namespace
}  // namespace hydrelle::tests
