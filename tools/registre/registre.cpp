// Compares each rendition pixel with the panel pixel of its block, and each panel pixel with
// the four rendition pixels of its block.
#include "registre.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/etat_jeu.h"
#include "map/gif_decoder.h"

namespace hydrelle::outils {

namespace {

// A 1x pixel covers an Echelle x Echelle block of the 2x rendition. 2x pixel (x, y) belongs to
// block (x / 2, y / 2), e.g. (5, 8) to (2, 4).
constexpr int Echelle = 2;

std::shared_ptr<const Picture> lire(const std::filesystem::path& fichier) {
    std::ifstream in(fichier, std::ios::binary);
    // The stream itself is not checked, so an unreadable file shows up only as the failed decode
    // below.
    const std::vector<std::uint8_t> octets{std::istreambuf_iterator<char>(in), {}};
    auto image = decodeGif(octets);
    if (!image) throw std::runtime_error("cannot read " + fichier.string());
    return image;
}

// True where the picture shows `couleur`, outside it false.
bool montre(const Picture& p, int x, int y, Couleur couleur) { return p.pixel(x, y) == couleur; }

}  // namespace

Registre mesurerRegistre(const std::filesystem::path& images) {
    const EtatJeu etat;
    const Couleur bleu = etat.CouleurRiviereBleue, ligne = etat.CouleurRiviereFond;
    const auto fond = lire(images / "Fond.gif"), fondFin = lire(images / "2x" / "Fond.gif");
    // Every block lookup below assumes exactly twice the size, so any other ratio stops here.
    if (fondFin->width != Echelle * fond->width || fondFin->height != Echelle * fond->height)
        throw std::runtime_error("the map's rendition is not twice its size");

    // Which river's panel-sized overlay holds each pixel of the map's river line.
    std::vector<int> proprietaire(static_cast<std::size_t>(fond->width * fond->height), 0);
    // Arrays are indexed by index - 1, so catalogue indices are taken as 1 to NbRivieresCatalogue.
    std::array<std::shared_ptr<const Picture>, NbRivieresCatalogue> bleues, bleuesFines;
    for (const Riviere& r : catalogue()) {
        const auto i = static_cast<std::size_t>(r.index - 1);
        bleues[i] = lire(images / (std::string(r.radical) + "_B.gif"));
        bleuesFines[i] = lire(images / "2x" / (std::string(r.radical) + "_B.gif"));
        const Picture& b = *bleues[i];
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const int px = x + r.bleue.left, py = y + r.bleue.top;
                // A line pixel under several overlays keeps the river that comes last in catalogue
                // order. Zero means no overlay's stroke covers it.
                if (montre(b, x, y, bleu) && montre(*fond, px, py, ligne))
                    proprietaire[static_cast<std::size_t>(py * fond->width + px)] = r.index;
            }
    }

    Registre registre;
    for (const Riviere& r : catalogue()) {
        const auto i = static_cast<std::size_t>(r.index - 1);
        const Picture &b = *bleues[i], &f = *bleuesFines[i];
        RegistreRiviere& m = registre.rivieres[i];
        m.radical = r.radical;
        const auto trait = [&](int x, int y) { return montre(f, x, y, bleu); };
        // First pass over the 2x overlay: each stroke pixel is counted, then checked against its
        // 1x block.
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                if (!trait(x, y)) continue;
                ++m.traitsFins;
                // The block is looked up in the overlay's own coordinates, before the river's
                // corner is added for the map.
                m.horsBloc += !montre(b, x / Echelle, y / Echelle, bleu);
                const int px = x / Echelle + r.bleue.left, py = y / Echelle + r.bleue.top;
                if (!montre(*fond, px, py, ligne)) continue;
                ++m.surLigne;
                const int autre = proprietaire[static_cast<std::size_t>(py * fond->width + px)];
                // Counts line pixels that the ownership map gives to another river. Unowned
                // pixels, marked 0, are not counted.
                m.autreRiviere += autre != 0 && autre != r.index;
                bool plein = false;
                // The pixel is full if any of the four 2 x 2 squares containing it is all stroke,
                // starting with the square whose top-left is (x-1, y-1). Neighbours outside the
                // rendition count as no stroke.
                for (int dy = -1; dy <= 0; ++dy)
                    for (int dx = -1; dx <= 0; ++dx)
                        plein = plein || (trait(x + dx, y + dy) && trait(x + dx + 1, y + dy) && trait(x + dx, y + dy + 1) &&
                                          trait(x + dx + 1, y + dy + 1));
                m.pleins += plein;
            }
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                if (!montre(b, x, y, bleu)) continue;
                ++m.traits;
                bool vu = false;
                // k walks the block's four pixels, with k % 2 the column and k / 2 the row, so k =
                // 3 is (2x+1, 2y+1).
                for (int k = 0; k < Echelle * Echelle; ++k) vu = vu || trait(Echelle * x + k % Echelle, Echelle * y + k / Echelle);
                // Counts panel stroke pixels whose whole 2x block shows no stroke.
                m.sansTraitFin += !vu;
            }
    }

    RegistreCarte& c = registre.carte;
    // Map-wide check in both directions: 2x line pixels whose 1x block is not line, then 1x line
    // pixels with no line pixel in their 2x block.
    for (int y = 0; y < fondFin->height; ++y)
        for (int x = 0; x < fondFin->width; ++x)
            if (montre(*fondFin, x, y, ligne)) {
                ++c.ligneFine;
                c.horsLigne += !montre(*fond, x / Echelle, y / Echelle, ligne);
            }
    for (int y = 0; y < fond->height; ++y)
        for (int x = 0; x < fond->width; ++x)
            if (montre(*fond, x, y, ligne)) {
                ++c.ligne;
                bool vu = false;
                for (int k = 0; k < Echelle * Echelle; ++k)
                    vu = vu || montre(*fondFin, Echelle * x + k % Echelle, Echelle * y + k / Echelle, ligne);
                c.sansLigneFine += !vu;
            }
    return registre;
}

}  // namespace hydrelle::outils
