// The renditions at twice the resolution in register with the pictures the game reads: at a
// pixel ratio of 2 each device pixel shows the panel pixel of its 2 x 2 block, and that pixel
// decides what lights under the pointer. Prints the figures river by river.
#include <gtest/gtest.h>

#include <cstdio>

#include "registre.h"

namespace hydrelle::tests {
namespace {

TEST(Registre, RenditionsSurLesPixelsDuJeu) {
    const outils::Registre r = outils::mesurerRegistre(HYDRELLE_PICTURES_DIR);
    std::printf("%-10s %7s %9s %7s %7s %9s %7s %7s\n", "river", "2x px", "off block", "other", "1x px", "no 2x px", "on line", "full");
    for (const outils::RegistreRiviere& m : r.rivieres) {
        SCOPED_TRACE(m.radical);
        std::printf("%-10s %7d %9d %7d %7d %9d %7d %7d\n", m.radical.c_str(), m.traitsFins, m.horsBloc, m.autreRiviere, m.traits,
                    m.sansTraitFin, m.surLigne, m.pleins);
        // Pointing at any pixel of the drawn stroke designates a pixel of the river's own stroke...
        EXPECT_EQ(m.horsBloc, 0) << "rendition stroke pixels over panel pixels that are not the river's";
        EXPECT_EQ(m.autreRiviere, 0) << "rendition stroke pixels over another river's line";
        // ...and no pixel of its stroke lights where nothing is drawn.
        EXPECT_EQ(m.sansTraitFin, 0) << "stroke pixels whose block shows no stroke";
        // A line one device pixel wide, not the panel-sized stroke's pixels doubled.
        EXPECT_GT(m.surLigne, 0);
        EXPECT_LT(4 * m.pleins, m.surLigne) << m.pleins << " of " << m.surLigne << " pixels in full 2 x 2 squares";
    }
    std::printf("map: %d river pixels at 2x, %d off the 1x line; %d at 1x, %d with none at 2x\n", r.carte.ligneFine,
                r.carte.horsLigne, r.carte.ligne, r.carte.sansLigneFine);
    EXPECT_EQ(r.carte.horsLigne, 0) << "river line drawn over panel pixels that are not river line";
    EXPECT_EQ(r.carte.sansLigneFine, 0) << "river line pixels whose block shows no river line";
    EXPECT_GT(r.carte.ligneFine, 0);
}

}  // namespace
}  // namespace hydrelle::tests
