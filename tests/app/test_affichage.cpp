// The line the program prints when no display can be opened: the displays Qt tries, in Qt's
// order, for every way the environment can name them or ask for a platform.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/affichage.h"

namespace hydrelle {
namespace {

using Environnement = std::map<std::string, std::string>;

std::string message(const Environnement& env) {
    return messageSansAffichage([&env](const char* nom) -> std::optional<std::string> {
        const auto it = env.find(nom);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
}

TEST(Affichage, TheLineNamesTheDisplaysQtTriesInItsOrder) {
    const std::string aucun = "hydrelle : il faut un affichage graphique (X11 ou Wayland) ; aucun n'est disponible.";
    struct Cas {
        const char* nom;
        Environnement env;
        std::string attendu;
    };
    const Cas cas[] = {
        {"nothing named", {}, aucun},
        {"empty DISPLAY", {{"DISPLAY", ""}}, aucun},
        {"a runtime folder alone", {{"XDG_RUNTIME_DIR", "/run/user/1000"}}, aucun},
        {"x11", {{"DISPLAY", ":999"}}, "hydrelle : impossible d'ouvrir l'affichage X11 « :999 »."},
        {"wayland", {{"WAYLAND_DISPLAY", "wayland-9"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         "hydrelle : impossible d'ouvrir l'affichage Wayland « wayland-9 »."},
        // Wayland first, then X11 when Wayland fails.
        {"both", {{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         "hydrelle : impossible d'ouvrir l'affichage Wayland « wayland-1 » ni l'affichage X11 « :1 »."},
        // A Wayland session makes Qt try the client library's default socket.
        {"wayland session", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}},
         "hydrelle : impossible d'ouvrir l'affichage Wayland « wayland-0 » ni l'affichage X11 « :0 »."},
        {"x11 session", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}},
         "hydrelle : impossible d'ouvrir l'affichage X11 « :0 »."},
        // Set but empty, WAYLAND_DISPLAY still sends Qt to Wayland.
        {"empty WAYLAND_DISPLAY", {{"WAYLAND_DISPLAY", ""}}, "hydrelle : impossible d'ouvrir l'affichage Wayland «  »."},
        // QT_QPA_PLATFORM replaces Qt's order, options and case aside.
        {"x11 asked for", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":2"}, {"WAYLAND_DISPLAY", "wayland-2"}},
         "hydrelle : impossible d'ouvrir l'affichage X11 « :2 »."},
        {"x11 asked for, none named", {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-2"}}, aucun},
        {"a list with options", {{"QT_QPA_PLATFORM", "XCB:nograb;wayland-egl"}, {"DISPLAY", ":3"}},
         "hydrelle : impossible d'ouvrir l'affichage X11 « :3 » ni l'affichage Wayland « wayland-0 »."},
        {"the same twice", {{"QT_QPA_PLATFORM", "xcb;;xcb"}, {"DISPLAY", ":4"}},
         "hydrelle : impossible d'ouvrir l'affichage X11 « :4 »."},
        {"another platform", {{"QT_QPA_PLATFORM", "eglfs"}, {"DISPLAY", ":5"}},
         "hydrelle : impossible d'ouvrir la plateforme graphique « eglfs »."},
        {"empty QT_QPA_PLATFORM", {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":6"}},
         "hydrelle : impossible d'ouvrir l'affichage X11 « :6 »."},
    };
    for (const Cas& c : cas) EXPECT_EQ(message(c.env), c.attendu) << c.nom;
}

}  // namespace
}  // namespace hydrelle
