// Whether the program finds a display before the toolkit starts, for every way the
// environment can name one or ask for a platform that needs none.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/affichage.h"

namespace hydrelle {
namespace {

using Environnement = std::map<std::string, std::string>;

bool disponible(const Environnement& env) {
    return affichageDisponible([&env](const char* nom) {
        const auto it = env.find(nom);
        return it == env.end() ? std::string() : it->second;
    });
}

TEST(Affichage, FoundOnlyWhereTheEnvironmentOffersOne) {
    struct Cas {
        const char* nom;
        Environnement env;
        bool attendu;
    };
    const Cas cas[] = {
        {"nothing", {}, false},
        {"empty_display", {{"DISPLAY", ""}}, false},
        {"x11", {{"DISPLAY", ":0"}}, true},
        {"wayland", {{"WAYLAND_DISPLAY", "wayland-1"}}, true},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {"offscreen_with_options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, true},
        {"list_ending_without_display", {{"QT_QPA_PLATFORM", "wayland;minimal"}}, true},
        {"xcb_without_display", {{"QT_QPA_PLATFORM", "xcb"}}, false},
        {"name_that_only_starts_alike", {{"QT_QPA_PLATFORM", "offscreenx"}}, false},
        {"runtime_folder_without_socket", {{"XDG_RUNTIME_DIR", "/nonexistent-hydrelle"}}, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(disponible(c.env), c.attendu) << c.nom;
}

TEST(Affichage, WaylandsDefaultSocketCounts) {
    const auto dossier = std::filesystem::temp_directory_path() / ("hydrelle-affichage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const Environnement env{{"XDG_RUNTIME_DIR", dossier.string()}};
    EXPECT_FALSE(disponible(env));
    std::ofstream(dossier / "wayland-0").put('\0');
    EXPECT_TRUE(disponible(env));
    std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace hydrelle
