// The six committed credit pictures: their GIF fields, their look, and that the generator remakes them byte for byte.
#include "structure_gif.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hydrelle::tests {
namespace {

namespace fs = std::filesystem;

// One committed credit picture: the stem of its file names and the width and height its GIF must
// declare and decode to.
struct CasCredit {
    const char* nom;
    int width, height;
};

// Three pictures, each written in both colours below, make the six files checked here; Torbanel,
// for example, is 82 by 14 pixels.
constexpr CasCredit Credits[] = {{"Quivane", 101, 16}, {"Elvarde", 230, 15}, {"Torbanel", 82, 14}};

struct Couleur {
    const char* suffixe;
    std::uint8_t r, g, b;
};

// The colour of entry 0 in each twin's table; entry 1 is pure blue in both, so red and green
// differ only in the text colour.
constexpr Couleur Couleurs[] = {{"Rouge", 255, 0, 0}, {"Vert", 0, 255, 0}};

// For example, directory "/p", Quivane and Rouge give "/p/QuivaneRouge.gif".
std::string cheminImage(const std::string& dir, const CasCredit& c, const Couleur& couleur) {
    return dir + "/" + c.nom + couleur.suffixe + ".gif";
}

void PrintTo(const CasCredit& c, std::ostream* os) { *os << c.nom; }

class ImageCreditCommise : public ::testing::TestWithParam<CasCredit> {};

TEST_P(ImageCreditCommise, GifFieldsOfBothTwins) {
    const CasCredit& c = GetParam();
    for (const Couleur& couleur : Couleurs) {
        SCOPED_TRACE(couleur.suffixe);
        const StructureGif s = lireStructure(lireFichier(cheminImage(HYDRELLE_PICTURES_DIR, c, couleur)));
        EXPECT_EQ(ecartsImageUnique(s), std::vector<std::string>{});
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.colourResolutionField, 0);
        // A table size field of 0 means 2 entries under the GIF rule of 2 to the power field+1, so
        // the table is six bytes.
        EXPECT_EQ(s.tableSizeField, 0) << "two entries";
        const std::vector<std::uint8_t> table{couleur.r, couleur.g, couleur.b, 0, 0, 255};
        EXPECT_EQ(s.globalTableBytes, table);

        ASSERT_EQ(s.graphicControls.size(), 1u);
        EXPECT_FALSE(s.graphicControls[0].transparencyFlag) << "the credits are opaque";
        EXPECT_EQ(s.graphicControls[0].transparentIndex, 0);
        EXPECT_EQ(s.graphicControls[0].delay, 0);
        EXPECT_EQ(s.graphicControls[0].disposal, 0);
        EXPECT_FALSE(s.graphicControls[0].userInput);
        EXPECT_EQ(s.extensionLabels, std::vector<int>{0xF9}) << "nothing but the graphic control";

        ASSERT_EQ(s.images.size(), 1u);
        // Two is the smallest minimum code size GIF allows, and it covers a two-entry table.
        EXPECT_EQ(s.images[0].minCodeSize, 2);
    }
}

// The twins share the same indices, so swapping the red picture for the green one changes only the
// palette.
TEST_P(ImageCreditCommise, TwinsHoldTheSamePixels) {
    const CasCredit& c = GetParam();
    const PixelsGif rouge = decoderPixels(lireFichier(cheminImage(HYDRELLE_PICTURES_DIR, c, Couleurs[0])));
    const PixelsGif vert = decoderPixels(lireFichier(cheminImage(HYDRELLE_PICTURES_DIR, c, Couleurs[1])));
    EXPECT_EQ(rouge.width, c.width);
    EXPECT_EQ(rouge.height, c.height);
    EXPECT_EQ(rouge.indices, vert.indices);
}

// Underlined text on the ground: a line of text colour across nearly the whole width, letters
// above it, and a frame of ground all round, so no letter is clipped by the picture's edge.
TEST_P(ImageCreditCommise, ShowsUnderlinedTextWithinTheGround) {
    const CasCredit& c = GetParam();
    const PixelsGif p = decoderPixels(lireFichier(cheminImage(HYDRELLE_PICTURES_DIR, c, Couleurs[0])));
    ASSERT_EQ(p.indices.size(), static_cast<std::size_t>(c.width * c.height));
    // Index 0 is the text colour and index 1 the ground; pixels are row-major, so (x, y) sits at
    // y*width+x.
    auto texte = [&](int x, int y) { return p.indices[static_cast<std::size_t>(y * c.width + x)] == 0; };
    for (std::uint8_t index : p.indices) {
        ASSERT_LE(index, 1);
    }
    for (int x = 0; x < c.width; ++x) {
        EXPECT_FALSE(texte(x, 0)) << "top edge at x " << x;
        EXPECT_FALSE(texte(x, c.height - 1)) << "bottom edge at x " << x;
    }
    for (int y = 0; y < c.height; ++y) {
        EXPECT_FALSE(texte(0, y)) << "left edge at y " << y;
        EXPECT_FALSE(texte(c.width - 1, y)) << "right edge at y " << y;
    }

    // The underline is the first row from the top holding a run of at least width-4 text pixels;
    // for Elvarde, 230 wide, that is 226 in a row.
    int underline = -1;
    for (int y = 0; y < c.height && underline < 0; ++y) {
        int run = 0;
        for (int x = 0; x < c.width; ++x) {
            run = texte(x, y) ? run + 1 : 0;
            if (run >= c.width - 4) {
                underline = y;
            }
        }
    }
    ASSERT_GE(underline, 0) << "no underline";
    int inkAbove = 0;
    // The loop stops at underline-1, so the row just above the underline is not counted, leaving
    // room for the blank row between text and underline.
    for (int y = 0; y < underline - 1; ++y) {
        for (int x = 0; x < c.width; ++x) {
            inkAbove += texte(x, y) ? 1 : 0;
        }
    }
    // Integer division sets the floor; for Quivane, 101 wide, more than 30 text pixels must lie
    // above.
    EXPECT_GT(inkAbove, 3 * c.width / 10) << "too little text above the underline";
}

INSTANTIATE_TEST_SUITE_P(Credits, ImageCreditCommise, ::testing::ValuesIn(Credits),
                         [](const auto& cas) { return std::string(cas.param.nom); });

// Runs the generator as a separate program into a fresh temporary directory, then compares each
// generated file with its committed twin byte for byte.
TEST(GenerateurCredits, RemakesTheCommittedBytes) {
    char pattern[] = "/tmp/hydrelle_credits_XXXXXX";
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the created directory's
    // path.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir(pattern);
    // Both paths are quoted so that spaces survive the shell, and the generator's standard output
    // is thrown away.
    const std::string command = std::string("\"") + HYDRELLE_CREDITS_GENERATOR + "\" \"" + dir.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const CasCredit& c : Credits) {
        for (const Couleur& couleur : Couleurs) {
            EXPECT_EQ(lireFichier(cheminImage(dir.string(), c, couleur)),
                      lireFichier(cheminImage(HYDRELLE_PICTURES_DIR, c, couleur)))
                << c.nom << couleur.suffixe << " differs from the committed picture";
        }
    }
    // Removes the temporary directory along with everything the generator wrote into it.
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hydrelle::tests
