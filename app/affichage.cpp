// Qt 6's order of platforms on Linux, reduced to the displays they would open.
#include "app/affichage.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace hydrelle {

namespace {

// QT_QPA_PLATFORM lists platforms separated by ';', each possibly followed by options after
// ':'; Qt skips empty parts and reads the names in lower case.
std::vector<std::string> plateformesListees(std::string_view liste) {
    std::vector<std::string> noms;
    while (!liste.empty()) {
        const auto fin = std::min(liste.find(';'), liste.size());
        std::string_view partie = liste.substr(0, fin);
        liste.remove_prefix(std::min(fin + 1, liste.size()));
        while (partie.starts_with(':')) partie.remove_prefix(1);
        partie = partie.substr(0, partie.find(':'));
        if (partie.empty()) continue;
        std::string nom(partie);
        std::transform(nom.begin(), nom.end(), nom.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        noms.push_back(std::move(nom));
    }
    return noms;
}

std::vector<std::string> plateformesEssayees(const LireEnvironnement& lire) {
    if (const auto demandees = lire("QT_QPA_PLATFORM"); demandees && !demandees->empty())
        return plateformesListees(*demandees);
    std::vector<std::string> ordre;
    // Set, even empty, WAYLAND_DISPLAY puts Wayland first.
    if (lire("WAYLAND_DISPLAY") || lire("XDG_SESSION_TYPE") == "wayland") ordre.emplace_back("wayland");
    // X11 comes next whether DISPLAY names a display or not: it is Qt's default.
    ordre.emplace_back("xcb");
    return ordre;
}

// The display a platform opens, as the line names it; nothing when it names none.
std::optional<std::string> affichageDe(const std::string& plateforme, const LireEnvironnement& lire) {
    if (plateforme == "xcb") {
        const auto nom = lire("DISPLAY");
        if (!nom || nom->empty()) return std::nullopt;
        return "l'affichage X11 « " + *nom + " »";
    }
    // Wayland's client library connects to wayland-0 when no socket is named.
    if (plateforme.starts_with("wayland"))
        return "l'affichage Wayland « " + lire("WAYLAND_DISPLAY").value_or("wayland-0") + " »";
    return "la plateforme graphique « " + plateforme + " »";
}

}  // namespace

std::string messageSansAffichage(const LireEnvironnement& lire) {
    std::vector<std::string> affichages;
    for (const std::string& plateforme : plateformesEssayees(lire)) {
        const auto affichage = affichageDe(plateforme, lire);
        if (affichage && std::find(affichages.begin(), affichages.end(), *affichage) == affichages.end())
            affichages.push_back(*affichage);
    }
    if (affichages.empty())
        return "hydrelle : il faut un affichage graphique (X11 ou Wayland) ; aucun n'est disponible.";
    std::string ligne = "hydrelle : impossible d'ouvrir " + affichages.front();
    for (std::size_t i = 1; i < affichages.size(); ++i) ligne += " ni " + affichages[i];
    return ligne + ".";
}

}  // namespace hydrelle
