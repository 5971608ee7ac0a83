// Renders the credit texts and encodes each as a red and a green GIF picture.
#include "credits.h"

#include "game/liens.h"
#include "gif_writer.h"
#include "image_credit.h"
#include "texte_monochrome.h"

namespace hydrelle::outils {

namespace {

constexpr Rgb Rouge{255, 0, 0};
constexpr Rgb Vert{0, 255, 0};
constexpr Rgb Bleu{0, 0, 255};  // the about panel's own colour, so the picture's margin blends in

// The pictures are opaque: the control draws no margin of its own, and the panel's blue shows
// around them anyway.
FormatGif formatCredit(const ImageCredit& image, Rgb texte) {
    FormatGif format{};
    format.width = image.width;
    format.height = image.height;
    format.palette = {texte, Bleu};
    format.colourResolutionField = 0;
    format.minCodeSize = tailleCodeMinimale(2);
    format.graphicControl = true;
    format.transparentIndex = std::nullopt;
    return format;
}

}  // namespace

const std::vector<Credit>& creditsDuPanneau() {
    // The address needs the smaller size to fit its 34 characters across 230 pixels.
    static const std::vector<Credit> credits{
        {"Quivane", NomAuteur, "DejaVuSans-Bold.ttf", 14, 101, 16},
        {"Elvarde", AdresseFondCarte, "DejaVuSans-Bold.ttf", 10, 230, 15},
        {"Torbanel", NomIdee, "DejaVuSansMono-Bold.ttf", 12, 82, 14},
    };
    return credits;
}

std::vector<FichierGif> genererImagesCredits(const std::string& fontDirectory) {
    std::vector<FichierGif> fichiers;
    for (const Credit& credit : creditsDuPanneau()) {
        const TexteMonochrome texte =
            rendreTexteMonochrome(fontDirectory + "/" + std::string(credit.police), credit.taillePixels, credit.texte);
        const ImageCredit image = composerCredit(texte, credit.width, credit.height);
        fichiers.push_back({std::string(credit.nom) + "Rouge.gif", ecrireGif(formatCredit(image, Rouge), image.pixels)});
        fichiers.push_back({std::string(credit.nom) + "Vert.gif", ecrireGif(formatCredit(image, Vert), image.pixels)});
    }
    return fichiers;
}

}  // namespace hydrelle::outils
