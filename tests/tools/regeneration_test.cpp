// The committed pictures and their renditions are exactly what the generator makes from the committed extracts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "game/catalogue.h"
#include "structure_gif.h"

namespace fs = std::filesystem;

namespace hydrelle::tests {
namespace {

TEST(Regeneration, MemesOctetsQueLesImagesDuDepot) {
    const fs::path sortie = fs::temp_directory_path() / ("hydrelle-regeneration-" + std::to_string(::getpid()));
    fs::remove_all(sortie);
    const std::string commande = std::string("\"") + HYDRELLE_GENERATOR + "\" \"" + HYDRELLE_GEO_DIR + "\" \"" +
                                 sortie.string() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(commande.c_str()), 0) << commande;
    std::vector<std::string> noms{"Fond"};
    for (const Riviere& r : catalogue())
        for (const char* suffixe : {"_R", "_B", "_V"}) noms.push_back(std::string(r.radical) + suffixe);
    // The renditions at twice the resolution sit beside them under the same names.
    for (const char* dossier : {"", "2x"})
        for (const std::string& nom : noms)
            EXPECT_EQ(lireFichier(sortie / dossier / (nom + ".gif")),
                      lireFichier(fs::path(HYDRELLE_PICTURES_DIR) / dossier / (nom + ".gif")))
                << dossier << " " << nom;
    fs::remove_all(sortie);
}

}  // namespace
}  // namespace hydrelle::tests
