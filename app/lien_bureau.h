// Opening a link with the desktop's own program for it: the mail program or the web browser.
#pragma once

#include <string_view>

namespace hydrelle {

// Hands `lien` to the desktop and returns; whether anything opens is neither known nor told.
// Only mail and web links are passed on. `avecFenetre` is not used: Qt asks the desktop
// without an owner window, so whatever the desktop shows is its own.
void ouvrirLienBureau(std::string_view lien, bool avecFenetre);

}  // namespace hydrelle
