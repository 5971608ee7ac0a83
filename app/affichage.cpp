// The toolkit's own rules for choosing a platform, reduced to the question "is there a display".
#include "app/affichage.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace hydrelle {

namespace {

constexpr std::array<std::string_view, 7> SansAffichage{"offscreen", "minimal",  "minimalegl", "vnc",
                                                        "linuxfb",   "eglfs",    "vkkhrdisplay"};

// QT_QPA_PLATFORM holds a list separated by ';', each name possibly followed by ':options'.
bool plateformeSansAffichage(std::string_view liste) {
    while (!liste.empty()) {
        const auto fin = liste.find(';');
        std::string_view nom = liste.substr(0, fin);
        nom = nom.substr(0, nom.find(':'));
        for (std::string_view s : SansAffichage)
            if (nom == s) return true;
        if (fin == std::string_view::npos) break;
        liste.remove_prefix(fin + 1);
    }
    return false;
}

}  // namespace

bool affichageDisponible(const LireEnvironnement& lire) {
    if (plateformeSansAffichage(lire("QT_QPA_PLATFORM"))) return true;
    if (!lire("DISPLAY").empty() || !lire("WAYLAND_DISPLAY").empty()) return true;
    // The Wayland client library falls back to this socket when WAYLAND_DISPLAY is unset.
    const std::string runtime = lire("XDG_RUNTIME_DIR");
    std::error_code erreur;
    return !runtime.empty() && std::filesystem::exists(std::filesystem::path(runtime) / "wayland-0", erreur);
}

}  // namespace hydrelle
