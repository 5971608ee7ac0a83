// Reads GIF files for the artwork tests, independently of the game's own decoder.
#include "lecture_gif.h"

#include <gif_lib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace hydrelle::tests {

namespace {

// Reads a byte vector from the front and throws once a read goes past its end. It holds a
// reference, so it must not outlive the vector it reads.
struct Curseur {
    const std::vector<std::uint8_t>& o;
    std::size_t i = 0;
    int octet() {
        if (i >= o.size()) throw std::runtime_error("GIF cut short");
        return o[i++];
    }
    int mot() {
        // Little-endian: the low byte comes first. It is read in its own statement so the two
        // reads happen in order. For example, 0x40 then 0x01 gives 320.
        const int a = octet();
        return a | (octet() << 8);
    }
    void sautBlocs() {
        // Data sub-blocks are a length byte followed by that many bytes, and a zero length ends
        // the chain. A skip past the end is caught by the next octet() call.
        for (int n = octet(); n != 0; n = octet()) i += static_cast<std::size_t>(n);
    }
};

struct Memoire {
    const std::vector<std::uint8_t>* octets;
    std::size_t position;
};

// giflib's read callback copies at most n bytes from the current position and returns the count.
// At the end of the vector it returns 0.
int lireMemoire(GifFileType* gif, GifByteType* tampon, int n) {
    auto* m = static_cast<Memoire*>(gif->UserData);
    const std::size_t reste = m->octets->size() - m->position;
    const std::size_t k = std::min(reste, static_cast<std::size_t>(n));
    std::memcpy(tampon, m->octets->data() + m->position, k);
    m->position += k;
    return static_cast<int>(k);
}

}  // namespace

StructureGif lireStructure(const std::vector<std::uint8_t>& octets) {
    StructureGif s;
    Curseur c{octets};
    for (int k = 0; k < 6; ++k) s.version.push_back(static_cast<char>(c.octet()));
    s.largeurEcran = c.mot();
    s.hauteurEcran = c.mot();
    const int emballe = c.octet();
    s.tableGlobale = emballe & 0x80;
    s.champResolution = (emballe >> 4) & 7;
    s.tri = emballe & 0x08;
    s.indexFond = c.octet();
    s.aspect = c.octet();
    if (s.tableGlobale) {
        // The size field gives 2 << field entries, so field 0 gives 2 and field 7 gives 256.
        s.entreesTable = 2 << (emballe & 7);
        for (int k = 0; k < s.entreesTable; ++k) {
            const auto r = static_cast<std::uint32_t>(c.octet()), g = static_cast<std::uint32_t>(c.octet()),
                       b = static_cast<std::uint32_t>(c.octet());
            // Red goes in the low byte, matching the 0x00BBGGRR layout.
            s.palette.push_back(r | (g << 8) | (b << 16));
        }
    }
    for (;;) {
        const int bloc = c.octet();
        if (bloc == 0x3B) {
            // True only when the trailer is the very last byte.
            s.finale = c.i == octets.size();
            return s;
        }
        if (bloc == 0x21) {
            const int etiquette = c.octet();
            s.extensions.push_back(etiquette);
            // Every extension label is recorded, but only the last graphic control block is kept.
            if (etiquette == 0xF9) {
                if (c.octet() != 4) throw std::runtime_error("graphic control block of a wrong size");
                const int champs = c.octet();
                ControleGraphique g;
                g.disposition = (champs >> 2) & 7;
                g.saisieUtilisateur = champs & 2;
                g.transparence = champs & 1;
                g.delai = c.mot();
                g.indexTransparent = c.octet();
                s.controle = g;
            }
            // For a graphic control block this reads just its zero terminator. For any other
            // extension it skips all the data.
            c.sautBlocs();
        } else if (bloc == 0x2C) {
            // Each descriptor overwrites the geometry fields, so the last image's values remain.
            ++s.images;
            s.gauche = c.mot();
            s.haut = c.mot();
            s.largeur = c.mot();
            s.hauteur = c.mot();
            const int champs = c.octet();
            s.tableLocale = champs & 0x80;
            s.entrelace = champs & 0x40;
            // The local colour table is stepped over unread, at 3 bytes per entry.
            if (s.tableLocale) c.i += 3 * static_cast<std::size_t>(2 << (champs & 7));
            s.tailleCodeMinimale = c.octet();
            // Skips the LZW-coded image data.
            c.sautBlocs();
        } else {
            throw std::runtime_error("unknown GIF block");
        }
    }
}

std::vector<std::uint8_t> decoderPixels(const std::vector<std::uint8_t>& octets) {
    Memoire m{&octets, 0};
    int erreur = 0;
    GifFileType* gif = DGifOpen(&m, lireMemoire, &erreur);
    if (!gif) throw std::runtime_error("giflib cannot open the GIF");
    // The whole file is decoded, and at least one image is required.
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
        DGifCloseFile(gif, &erreur);
        throw std::runtime_error("giflib cannot decode the GIF");
    }
    const SavedImage& image = gif->SavedImages[0];
    // Only the first image is returned, as width × height palette indices.
    const auto n = static_cast<std::size_t>(image.ImageDesc.Width) * static_cast<std::size_t>(image.ImageDesc.Height);
    std::vector<std::uint8_t> pixels(image.RasterBits, image.RasterBits + n);
    DGifCloseFile(gif, &erreur);
    return pixels;
}

std::vector<std::uint8_t> lireFichier(const std::filesystem::path& fichier) {
    std::ifstream in(fichier, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + fichier.string());
    // Reads the entire file as raw bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hydrelle::tests
