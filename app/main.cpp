// Program entry: the application, its one window and the event loop. Closing the window ends
// the program with 0; an exception that escapes is shown in a message box, then the program
// ends with 1. When no display can be opened, the program says which in one line and ends with 1.
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/affichage.h"
#include "app/application_hydrelle.h"
#include "app/cache_images.h"
#include "app/fenetre_principale.h"
#include "app/garde_demarrage.h"
#include "assets/images_embarquees.h"
#include "map/ico_decoder.h"

namespace {

// Read by the program itself: Qt's own reader would load its image plugins for one icon.
QIcon iconeProgramme() {
    const auto image = hydrelle::decodeIco(hydrelle::donneesIcone());
    return image ? QIcon(QPixmap::fromImage(hydrelle::versQImage(*image))) : QIcon();
}

}  // namespace

int main(int argc, char** argv) {
    // The command line is ignored: Qt sees the program's name and nothing else.
    static char nom[] = "hydrelle";
    char* argvQt[] = {argc > 0 ? argv[0] : nom, nullptr};
    int argcQt = 1;
    // Qt tries the displays itself, the check costing nothing when one opens.
    auto garde = std::make_unique<hydrelle::GardeDemarrage>([] {
        return hydrelle::messageSansAffichage([](const char* variable) -> std::optional<std::string> {
            const char* valeur = std::getenv(variable);
            return valeur ? std::optional<std::string>(valeur) : std::nullopt;
        });
    });
    hydrelle::ApplicationHydrelle app(argcQt, argvQt);
    garde.reset();
    return app.executer([&app] {
        const QIcon icone = iconeProgramme();
        app.setWindowIcon(icone);
        // Filled once shown: the window appears while its fonts and pictures are loaded.
        auto fenetre = std::make_unique<hydrelle::FenetrePrincipale>(
            hydrelle::imagesEmbarqueesPartagees(), hydrelle::horlogeSysteme, hydrelle::ouvrirLienBureau,
            hydrelle::Remplissage::ApresAffichage);
        fenetre->setWindowIcon(icone);
        fenetre->changerRenditions(hydrelle::renditionsEmbarqueesPartagees());
        return std::unique_ptr<QWidget>(std::move(fenetre));
    });
}
