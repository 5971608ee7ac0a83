// The committed background and river overlays: format fields, colours, sizes and every rule
// the hover routine relies on (thin strokes, one river per background river pixel).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "game/catalogue.h"
#include "structure_gif.h"
#include "tailles_images.h"

namespace hydrelle::tests {
namespace {

// Colours are in the palette's 0x00BBGGRR form, so Rouge, 0x0000FF, has red in the low byte.
constexpr std::uint32_t Noir = 0x000000, Voisin = 0xC0DCC0, Mer = 0xF0CAA6, LigneRiviere = 0xC0A080, Blanc = 0xFFFFFF;
constexpr std::uint32_t Rouge = 0x0000FF, Vert = 0x00FF00, Bleu = 0xFF0000;
constexpr int LargeurFond = 582, HauteurFond = 604;

struct Image {
    StructureGif structure;
    PixelsGif pixels;
    // Outside the picture counts as no stroke, so callers need not check bounds first.
    bool trait(int x, int y) const {  // overlays: entry 0 is the stroke
        return x >= 0 && y >= 0 && x < pixels.width && y < pixels.height &&
               pixels.indices[static_cast<std::size_t>(y * pixels.width + x)] == 0;
    }
};

Image charger(const std::string& nom) {
    const auto octets = lireFichier(std::string(HYDRELLE_PICTURES_DIR) + "/" + nom + ".gif");
    // The same bytes go through both this project's block reader and giflib.
    return {lireStructure(octets), decoderPixels(octets)};
}

struct Calques {
    // The order is red, blue, green, and index 1 is the blue overlay.
    std::array<Image, 3> rvb;  // _R, _B, _V
    std::vector<Point> trait;  // panel pixels of the stroke
};

class ImagesCarte : public ::testing::Test {
protected:
    // Loaded once for the whole suite; each river's overlays go in slot index − 1, since river
    // indices start at 1.
    static void SetUpTestSuite() {
        fond_ = new Image(charger("Fond"));
        calques_ = new std::array<Calques, NbRivieresCatalogue>();
        for (const Riviere& r : catalogue()) {
            Calques& c = (*calques_)[static_cast<std::size_t>(r.index - 1)];
            const std::string radical(r.radical);
            c.rvb = {charger(radical + "_R"), charger(radical + "_B"), charger(radical + "_V")};
            // The stroke is taken from the blue overlay and shifted by r.bleue's top-left corner
            // into background coordinates; another test checks that the other two overlays have
            // the same pixels.
            const Image& b = c.rvb[1];
            for (int y = 0; y < b.pixels.height; ++y)
                for (int x = 0; x < b.pixels.width; ++x)
                    if (b.trait(x, y)) c.trait.push_back({r.bleue.left + x, r.bleue.top + y});
        }
    }
    static void TearDownTestSuite() {
        delete fond_;
        delete calques_;
    }
    static std::uint32_t couleurFond(Point p) {
        // Row-major lookup in the 582-pixel-wide background, so p must lie within it; the result
        // is the palette colour, not the index.
        return fond_->structure.palette[fond_->pixels.indices[static_cast<std::size_t>(p.y * LargeurFond + p.x)]];
    }
    static const Calques& calques(int index) { return (*calques_)[static_cast<std::size_t>(index - 1)]; }

    static Image* fond_;
    static std::array<Calques, NbRivieresCatalogue>* calques_;
};
Image* ImagesCarte::fond_ = nullptr;
std::array<Calques, NbRivieresCatalogue>* ImagesCarte::calques_ = nullptr;

// Fields every picture shares: one image at (0,0) covering the screen, no local table, not
// interlaced, nothing but the trailer after it.
void verifierCommun(const StructureGif& s, const std::string& nom) {
    SCOPED_TRACE(nom);
    // An ASSERT inside this void helper only leaves the helper, so each caller wraps it in
    // ASSERT_NO_FATAL_FAILURE; the size check lets callers then use images[0].
    EXPECT_EQ(ecartsImageUnique(s), std::vector<std::string>{});
    ASSERT_EQ(s.images.size(), 1u);
}

TEST_F(ImagesCarte, FondAuFormatAttendu) {
    const StructureGif& s = fond_->structure;
    ASSERT_NO_FATAL_FAILURE(verifierCommun(s, "Fond"));
    EXPECT_EQ(s.width, LargeurFond);
    EXPECT_EQ(s.height, HauteurFond);
    EXPECT_EQ(s.colourResolutionField, 7);
    // Field 7 gives 2 << 7 = 256 entries, a full 8-bit table, which goes with a minimum code size
    // of 8.
    EXPECT_EQ(2 << s.tableSizeField, 256);
    EXPECT_EQ(s.images[0].minCodeSize, 8);
    EXPECT_TRUE(s.extensionLabels.empty());
    ASSERT_EQ(s.palette.size(), 256u);
    EXPECT_EQ(s.palette[0], Noir);
    EXPECT_EQ(s.palette[8], Voisin);
    EXPECT_EQ(s.palette[9], Mer);
    EXPECT_EQ(s.palette[236], LigneRiviere);
    EXPECT_EQ(s.palette[255], Blanc);
}

TEST_F(ImagesCarte, FondNaQueSesCinqCouleurs) {
    std::map<std::uint32_t, int> comptes;
    // Counts by colour rather than by index, so two entries that share a colour are counted as
    // one.
    for (const std::uint8_t i : fond_->pixels.indices) ++comptes[fond_->structure.palette[i]];
    for (const auto& [couleur, n] : comptes) {
        EXPECT_TRUE(couleur == Noir || couleur == Voisin || couleur == Mer || couleur == LigneRiviere || couleur == Blanc)
            << std::hex << couleur;
        EXPECT_NE(couleur, Rouge);
        EXPECT_NE(couleur, Vert);
        EXPECT_NE(couleur, Bleu);
    }
    // Five distinct colours, all from the allowed five, means each of them actually appears.
    EXPECT_EQ(comptes.size(), 5u);
    for (const auto& [couleur, n] : comptes) RecordProperty("colour_" + std::to_string(couleur), n);
    // The two-pixel black frame.
    for (int x = 0; x < LargeurFond; ++x) {
        for (int y : {0, 1, HauteurFond - 2, HauteurFond - 1}) {
            ASSERT_EQ(couleurFond({x, y}), Noir) << x << "," << y;
        }
    }
    for (int y = 0; y < HauteurFond; ++y) {
        for (int x : {0, 1, LargeurFond - 2, LargeurFond - 1}) {
            ASSERT_EQ(couleurFond({x, y}), Noir) << x << "," << y;
        }
    }
}

TEST_F(ImagesCarte, CalquesAuFormatEtALaTailleAttendus) {
    constexpr std::array<std::pair<const char*, std::uint32_t>, 3> Couleurs{{{"_R", Rouge}, {"_B", Bleu}, {"_V", Vert}}};
    for (const Riviere& r : catalogue()) {
        // Sizes are listed by river index − 1, like the overlays.
        const Size taille = outils::TaillesImages[static_cast<std::size_t>(r.index - 1)].taille;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string nom = std::string(r.radical) + Couleurs[k].first;
            const StructureGif& s = calques(r.index).rvb[k].structure;
            ASSERT_NO_FATAL_FAILURE(verifierCommun(s, nom));
            SCOPED_TRACE(nom);
            EXPECT_EQ(s.width, taille.width);
            EXPECT_EQ(s.height, taille.height);
            EXPECT_EQ(s.colourResolutionField, 0);
            // Field 0 gives a two-entry table, the overlay colour then white; the transparent
            // index 1 makes the white see-through.
            EXPECT_EQ(2 << s.tableSizeField, 2);
            EXPECT_EQ(s.images[0].minCodeSize, 2);
            EXPECT_EQ(s.palette, (std::vector<std::uint32_t>{Couleurs[k].second, Blanc}));
            // The graphic control is the only extension allowed, and there is exactly one.
            EXPECT_EQ(s.extensionLabels, std::vector<int>{0xF9});
            ASSERT_EQ(s.graphicControls.size(), 1u);
            const ControleGraphique& g = s.graphicControls[0];
            EXPECT_TRUE(g.transparencyFlag);
            EXPECT_EQ(g.transparentIndex, 1);
            EXPECT_EQ(g.delay, 0);
            EXPECT_EQ(g.disposal, 0);
            EXPECT_FALSE(g.userInput);
        }
    }
}

TEST_F(ImagesCarte, TroisCalquesDuneRiviereOntLesMemesPixels) {
    for (const Riviere& r : catalogue()) {
        const auto& c = calques(r.index).rvb;
        EXPECT_EQ(c[0].pixels.indices, c[1].pixels.indices) << r.radical;
        EXPECT_EQ(c[2].pixels.indices, c[1].pixels.indices) << r.radical;
        // The stroke must not be empty because the connectivity test starts from trait.front().
        EXPECT_FALSE(calques(r.index).trait.empty()) << r.radical;
    }
}

// Every stroke point, in background coordinates, must lie inside all three overlay rectangles.
TEST_F(ImagesCarte, TraitDansLesTroisCalques) {
    for (const Riviere& r : catalogue())
        for (const Point p : calques(r.index).trait)
            for (const Rect& calque : {r.rouge, r.bleue, r.verte})
                ASSERT_TRUE(calque.contient(p)) << r.radical << " at " << p.x << "," << p.y;
}

// The Rhone's overlays fill Lake Geneva: those pixels are not part of its line.
bool dansLeman(const Riviere& r, std::uint32_t couleur) {
    return r.radical == "Rhone" && (couleur == Mer || couleur == Noir);
}

TEST_F(ImagesCarte, ChaqueTraitEstUnSeulMorceau8Connexe) {
    for (const Riviere& r : catalogue()) {
        const auto& trait = calques(r.index).trait;
        // A flood fill from the first stroke pixel over its eight neighbours; if it reaches as
        // many pixels as the stroke holds, the stroke is one piece. std::find makes each step
        // linear in the stroke's length.
        std::vector<Point> vus{trait.front()}, pile{trait.front()};
        auto dedans = [&](Point p) { return std::find(trait.begin(), trait.end(), p) != trait.end(); };
        while (!pile.empty()) {
            const Point p = pile.back();
            pile.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Point q{p.x + dx, p.y + dy};
                    if (dedans(q) && std::find(vus.begin(), vus.end(), q) == vus.end()) {
                        vus.push_back(q);
                        pile.push_back(q);
                    }
                }
        }
        EXPECT_EQ(vus.size(), trait.size()) << r.radical;
    }
}

TEST_F(ImagesCarte, ChaqueLigneEstFineSansCoinNiBoucle) {
    // A one-pixel 8-connected line: two ends with one neighbour, every other pixel two.
    for (const Riviere& r : catalogue()) {
        std::vector<Point> ligne;
        for (const Point p : calques(r.index).trait)
            if (!dansLeman(r, couleurFond(p))) ligne.push_back(p);
        int bouts = 0;
        for (const Point p : ligne) {
            int voisins = 0;
            // A Chebyshev distance of at most 1 means an 8-neighbour. An L-shaped corner such as
            // (0,0), (1,0), (1,1) gives every pixel two neighbours and no end, so corners fail the
            // count of ends.
            for (const Point q : ligne) voisins += !(p == q) && std::max(std::abs(p.x - q.x), std::abs(p.y - q.y)) <= 1;
            ASSERT_LE(voisins, 2) << r.radical << " at " << p.x << "," << p.y;
            bouts += voisins == 1;
        }
        // Lake Geneva cuts the Rhone's line in two.
        EXPECT_EQ(bouts, r.radical == "Rhone" ? 4 : 2) << r.radical;
    }
}

TEST_F(ImagesCarte, ChaquePixelDeRiviereDuFondSousUneSeuleRiviere) {
    // Each background pixel records the index of the river whose stroke covers it; a second river
    // landing on the same pixel fails at once.
    std::vector<int> sous(static_cast<std::size_t>(LargeurFond * HauteurFond), 0);
    for (const Riviere& r : catalogue())
        for (const Point p : calques(r.index).trait) {
            int& n = sous[static_cast<std::size_t>(p.y * LargeurFond + p.x)];
            ASSERT_EQ(n, 0) << r.radical << " shares " << p.x << "," << p.y;
            n = r.index;
        }
    for (int y = 0; y < HauteurFond; ++y) {
        for (int x = 0; x < LargeurFond; ++x) {
            // Every river-coloured background pixel must then be covered by some stroke.
            if (couleurFond({x, y}) == LigneRiviere) {
                ASSERT_NE(sous[static_cast<std::size_t>(y * LargeurFond + x)], 0) << "no river over " << x << "," << y;
            }
        }
    }
}

TEST_F(ImagesCarte, TraitSurLaRiviereDuFondSaufPassagesConnus) {
    // Off the river colour only where a line crosses a black border and in the Rhone's lake,
    // which the background shows as water.
    int lac = 0;
    for (const Riviere& r : catalogue()) {
        // At most 3 stroke pixels per river may fall on black borders, and any other colour fails
        // unless it is the Rhone's lake.
        int passages = 0;
        for (const Point p : calques(r.index).trait) {
            const std::uint32_t c = couleurFond(p);
            if (c == LigneRiviere) continue;
            if (dansLeman(r, c)) {
                ++lac;
                continue;
            }
            ASSERT_EQ(c, Noir) << r.radical << " at " << p.x << "," << p.y;
            ++passages;
        }
        EXPECT_LE(passages, 3) << r.radical;
    }
    // The lake pixels are counted over all rivers, and the count must stay within a range rather
    // than match a fixed number.
    EXPECT_GT(lac, 50);
    EXPECT_LT(lac, 250);
}

// Name labels lie along their river. Exceptions and why.
const std::map<std::string, double> EtiquettesEloignees{
    {"Garonne1", 14},  // the label sits in the Pyrenees; the drawn Garonne ends at the Spanish border
    {"Rhone1", 15},    // in the Valais, upstream of where the Rhone's layers stop its line
    {"Rhin", 7},       // east of the Rhine, over Baden
};

TEST_F(ImagesCarte, EtiquettesPresDeLeurRiviere) {
    for (const Riviere& r : catalogue()) {
        for (int k = 0; k < r.nbEtiquettes; ++k) {
            const EtiquetteNom& e = r.etiquettes[static_cast<std::size_t>(k)];
            double d = 1e9;
            for (const Point p : calques(r.index).trait) {
                // The gap from the label's rectangle to the point on each axis, 0 when the point
                // lies within the rectangle's span; for example, left 10 and width 5 cover 10 to
                // 14, so x = 17 gives 3.
                const int dx = std::max({e.rect.left - p.x, 0, p.x - (e.rect.left + e.rect.width - 1)});
                const int dy = std::max({e.rect.top - p.y, 0, p.y - (e.rect.top + e.rect.height - 1)});
                d = std::min(d, std::hypot(dx, dy));
            }
            const auto exception = EtiquettesEloignees.find(std::string(e.controle));
            // The limit is 5 pixels unless the label's control name is listed above.
            const double limite = exception == EtiquettesEloignees.end() ? 5 : exception->second;
            EXPECT_LE(d, limite) << e.controle;
        }
    }
}

}  // namespace
}  // namespace hydrelle::tests
