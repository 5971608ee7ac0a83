// The binding: the game's window model behind the C functions the page calls. The page's
// faces measure the labels and the page opens the links; both are asked through Module.hote.
#include "web/liaison.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/images_embarquees.h"
#include "assets/renditions_donnees.h"
#include "game/fenetre_jeu.h"
#include "map/echelle.h"
#include "map/rendition_appareil.h"

// clang-format off
EM_JS(int, hote_mesurer, (int hauteur, int gras, const char* texte), {
    const m = Module.hote.mesurer(hauteur, gras !== 0, UTF8ToString(texte));
    return (m[0] << 16) | (m[1] & 0xFFFF);
});
// The flag reaches the page as a boolean, so any nonzero value asks for a new window.
EM_JS(void, hote_ouvrir_lien, (const char* lien, int avecFenetre), {
    Module.hote.ouvrirLien(UTF8ToString(lien), avecFenetre !== 0);
});
// clang-format on

namespace hydrelle {

namespace {

// A label's font height as the page sizes its faces: in pixels, whichever sign the core gives it.
int hauteurPx(const Font& f) { return f.height < 0 ? -f.height : f.height; }

// Labels measured by the page, in the faces it draws them with.
class MesurePage final : public TextMeasure {
public:
    // The page returns width and height in one int, width in the high 16 bits. With width 120 and
    // height 18 that is 120 × 65536 + 18, and the next lines recover 120 by shifting and 18 by
    // masking.
    Size measure(const Font& font, std::string_view caption) const override {
        // The caption is copied into a std::string because a string_view need not end in a NUL and
        // hote_mesurer reads a C string.
        const std::string texte(caption);
        const int m = hote_mesurer(hauteurPx(font), font.bold ? 1 : 0, texte.c_str());
        return {m >> 16, m & 0xFFFF};
    }
};

// The export state lives here. Each buffer backs a pointer handed to the page, which stays valid
// until the export that fills that buffer runs again.
struct Etat {
    MesurePage mesure;
    std::unique_ptr<FenetreJeu> fenetre;
    RenditionsDonnees renditions;
    // Filled by hy_affichage; its captions go to `textes`, and the items hold offsets into it.
    std::vector<std::int32_t> affichage;
    std::string textes;
    std::vector<std::int32_t> mots;
    std::string textesMots;
    // Filled by hy_repeindre only when there are marks, so after a call that returns 0 it still
    // holds the earlier rectangles.
    std::vector<std::int32_t> sales;
    // Shared by hy_rgba and hy_rgba_appareil, so each call overwrites the previous picture and its
    // size.
    std::vector<std::uint8_t> rgba;
    int largeurRgba = 0;
    int hauteurRgba = 0;
    // Set only by hy_rgba_appareil; hy_rgba leaves it as it was.
    Point premierRgba;
    // Backs the C string hy_annonce returns.
    std::string texte;
};

// A function-local static, built on the first call and kept for the life of the module.
Etat& etat() {
    static Etat e;
    return e;
}

// Dereferences the window without a check, so hy_creer must run before any export that reaches it.
FenetreJeu& fenetre() { return *etat().fenetre; }

// Panneau selects the about panel's scene; every other number falls to the board's.
Scene& scene(int numero) {
    return static_cast<SceneFenetre>(numero) == SceneFenetre::Panneau ? fenetre().apropos().scene()
                                                                       : fenetre().plateau().scene();
}

void ajouter(std::vector<std::int32_t>& l, std::initializer_list<std::int32_t> valeurs) {
    l.insert(l.end(), valeurs);
}

// One item of the draw list, its caption added to `textes`.
void serialiser(std::vector<std::int32_t>& l, std::string& textes, const ElementAffichage& e) {
    // A Bouton takes its caption from `legende`, and an Etiquette with a layer takes its layer's
    // caption. Any other item adds an empty text with length 0.
    const Layer* c = e.couche;
    const bool etiquette = e.genre == ElementAffichage::Genre::Etiquette && c;
    const std::string_view texte = e.genre == ElementAffichage::Genre::Bouton ? e.legende
                                   : etiquette                               ? std::string_view(c->caption)
                                                                             : std::string_view();
    // The offset is taken before appending, so it points at the first byte of this caption in
    // `textes`.
    const auto debut = static_cast<std::int32_t>(textes.size());
    textes.append(texte);
    // These are 19 values in the order hy_affichage documents. The font fields stay 0 for anything
    // but an Etiquette with a layer.
    ajouter(l, {static_cast<std::int32_t>(e.genre), static_cast<std::int32_t>(e.scene), e.id,
                e.rect.left, e.rect.top, e.rect.width, e.rect.height,
                e.cadre.left, e.cadre.top, e.cadre.width, e.cadre.height,
                static_cast<std::int32_t>(e.couleur),
                etiquette && c->transparent ? 1 : 0, etiquette ? hauteurPx(c->font) : 0,
                etiquette && c->font.bold ? 1 : 0, etiquette ? static_cast<std::int32_t>(c->font.color) : 0,
                static_cast<std::int32_t>(e.bouton), debut, static_cast<std::int32_t>(texte.size())});
}

// The string is moved into the state so the returned pointer outlives this call.
const char* garderTexte(std::string texte) {
    etat().texte = std::move(texte);
    return etat().texte.c_str();
}

}  // namespace

}  // namespace hydrelle

using namespace hydrelle;

extern "C" {

EMSCRIPTEN_KEEPALIVE int hy_creer(void) {
    Etat& e = etat();
    // The window gets the embedded pictures, the system clock, the page-backed measurer and a link
    // opener that calls back into the page.
    e.fenetre = std::make_unique<FenetreJeu>(OptionsFenetre{
        .images = imagesEmbarqueesPartagees(),
        .horloge = horlogeSysteme,
        .mesure = &e.mesure,
        .ouvrir = [](std::string_view lien, bool avecFenetre) {
            hote_ouvrir_lien(std::string(lien).c_str(), avecFenetre ? 1 : 0);
        }});
    // The page paints its first frame whole, whatever the building marked.
    e.fenetre->takeDirty();
    return 0;
}

EMSCRIPTEN_KEEPALIVE void hy_completer(void) { fenetre().completer(); }

EMSCRIPTEN_KEEPALIVE void hy_bouger(double x, double y, double ratio) { fenetre().pointerMove(pixelSous(x, y, ratio)); }

EMSCRIPTEN_KEEPALIVE void hy_presser(double x, double y, double ratio, int bouton, int doubleClic) {
    fenetre().pointerPress(pixelSous(x, y, ratio), bouton, doubleClic != 0);
}

EMSCRIPTEN_KEEPALIVE void hy_relacher(double x, double y, double ratio, int bouton) {
    fenetre().pointerRelease(pixelSous(x, y, ratio), bouton);
}

EMSCRIPTEN_KEEPALIVE void hy_toucher(double x, double y, double ratio, double echelleCss) {
    fenetre().toucher(pixelSous(x, y, ratio), echelleCss);
}

EMSCRIPTEN_KEEPALIVE void hy_glisser(double x, double y, double ratio) { fenetre().glisser(pixelSous(x, y, ratio)); }

EMSCRIPTEN_KEEPALIVE void hy_lever(double x, double y, double ratio) { fenetre().lever(pixelSous(x, y, ratio)); }

EMSCRIPTEN_KEEPALIVE void hy_annuler(void) { fenetre().annuler(); }

EMSCRIPTEN_KEEPALIVE int hy_touche(int touche) {
    // Numbers outside Gauche..Eteindre return 0 without reaching the window.
    if (touche < static_cast<int>(Touche::Gauche) || touche > static_cast<int>(Touche::Eteindre)) return 0;
    return fenetre().touche(static_cast<Touche>(touche)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void hy_cliquer(int bouton) {
    // An unknown number matches no case and does nothing.
    switch (static_cast<BoutonFenetre>(bouton)) {
        case BoutonFenetre::Retour: fenetre().RetourClick(); break;
        case BoutonFenetre::Commencer: fenetre().CommencerClick(); break;
        case BoutonFenetre::Apropos: fenetre().AproposClick(); break;
    }
}

EMSCRIPTEN_KEEPALIVE const char* hy_annonce(void) { return garderTexte(fenetre().annonce()); }

EMSCRIPTEN_KEEPALIVE int hy_repeindre(void) {
    Etat& e = etat();
    const std::vector<Rect> marques = e.fenetre->takeDirty();
    if (marques.empty()) return 0;
    // The count comes first, then four ints per rectangle. Two marks give 1 + 2 × 4 = 9 ints.
    e.sales.assign(1, static_cast<std::int32_t>(marques.size()));
    for (const Rect& r : marques) ajouter(e.sales, {r.left, r.top, r.width, r.height});
    return 1;
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* hy_sales(void) { return etat().sales.data(); }

EMSCRIPTEN_KEEPALIVE const std::int32_t* hy_affichage(void) {
    Etat& e = etat();
    const ListeAffichage liste = e.fenetre->affichage();
    // The count leads, so a list of 3 items yields 1 + 3 × 19 = 58 ints. `textes` is cleared so
    // the offsets start at 0.
    e.affichage.assign(1, static_cast<std::int32_t>(liste.size()));
    e.textes.clear();
    for (const ElementAffichage& element : liste) serialiser(e.affichage, e.textes, element);
    return e.affichage.data();
}

EMSCRIPTEN_KEEPALIVE const char* hy_textes(void) { return etat().textes.data(); }

EMSCRIPTEN_KEEPALIVE const std::int32_t* hy_mots(void) {
    Etat& e = etat();
    const std::vector<MotsPanneau> mots = e.fenetre->motsPanneau();
    e.mots.assign(1, static_cast<std::int32_t>(mots.size()));
    e.textesMots.clear();
    for (const MotsPanneau& m : mots) {
        // The text and the link sit back to back in `textesMots`, and each offset is taken just
        // before its append. A label's empty link has length 0.
        const auto texte = static_cast<std::int32_t>(e.textesMots.size());
        e.textesMots.append(m.texte);
        const auto lien = static_cast<std::int32_t>(e.textesMots.size());
        e.textesMots.append(m.lien);
        ajouter(e.mots, {m.rect.left, m.rect.top, m.rect.width, m.rect.height, texte,
                         static_cast<std::int32_t>(m.texte.size()), lien, static_cast<std::int32_t>(m.lien.size())});
    }
    return e.mots.data();
}

EMSCRIPTEN_KEEPALIVE const char* hy_textes_mots(void) { return etat().textesMots.data(); }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* hy_rgba(int numero, int id, int echelle) {
    Etat& e = etat();
    const Layer& c = scene(numero).layer(id);
    // Scale 2 looks the rendition up by the layer's name; any other scale gives the layer's own
    // picture.
    const std::shared_ptr<const Picture> image = echelle == 2 ? e.renditions.image(c.name) : c.picture;
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    const std::vector<std::uint8_t>& indices = image->indices();
    const auto n = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
    // An index buffer shorter than width × height yields null rather than reading past it.
    if (indices.size() < n) return nullptr;
    // One colour per index, the transparent one see-through; an index past the table draws nothing.
    std::array<std::uint32_t, 256> couleurs{};
    for (std::size_t i = 0; i < image->palette.size() && i < couleurs.size(); ++i)
        couleurs[i] = image->palette[i] | 0xFF000000u;
    if (image->transparentIndex && *image->transparentIndex >= 0 && *image->transparentIndex < 256)
        couleurs[static_cast<std::size_t>(*image->transparentIndex)] = 0;
    e.rgba.resize(n * 4);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t c32 = couleurs[indices[i]];
        // The low byte goes first. With palette colours laid out as 0x00BBGGRR, the bytes come out
        // as R, G, B, A.
        e.rgba[4 * i] = static_cast<std::uint8_t>(c32);
        e.rgba[4 * i + 1] = static_cast<std::uint8_t>(c32 >> 8);
        e.rgba[4 * i + 2] = static_cast<std::uint8_t>(c32 >> 16);
        e.rgba[4 * i + 3] = static_cast<std::uint8_t>(c32 >> 24);
    }
    e.largeurRgba = image->width;
    e.hauteurRgba = image->height;
    return e.rgba.data();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* hy_rgba_appareil(int numero, int id, double ratio, int gauche, int haut) {
    Etat& e = etat();
    const Layer& c = scene(numero).layer(id);
    const std::shared_ptr<const Picture> image = e.renditions.image(c.name);
    if (!image) return nullptr;
    // The rendition is placed at the layer's size with its top-left at (gauche, haut).
    // renditionSurAppareil resamples it for the ratio and reports the first device pixel.
    const RenditionAppareil r = renditionSurAppareil(*image, {gauche, haut, c.rect.width, c.rect.height}, ratio);
    if (r.largeur <= 0 || r.hauteur <= 0) return nullptr;
    // ImageData holds straight alpha: the premultiplied channels are divided back.
    e.rgba.resize(r.pixels.size() * 4);
    for (std::size_t i = 0; i < r.pixels.size(); ++i) {
        const std::uint32_t p = r.pixels[i];
        // Each pixel holds alpha in the top byte and premultiplied R, G, B below it.
        const std::uint32_t a = p >> 24;
        const auto droit = [a](std::uint32_t v) {
            // Rounded division undoes premultiplication, clamped at 255. With a = 128 and v = 64,
            // (16320 + 64) / 128 gives 128. A fully transparent pixel gives 0 for every channel.
            return static_cast<std::uint8_t>(a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
        };
        e.rgba[4 * i] = droit((p >> 16) & 0xFF);
        e.rgba[4 * i + 1] = droit((p >> 8) & 0xFF);
        e.rgba[4 * i + 2] = droit(p & 0xFF);
        e.rgba[4 * i + 3] = static_cast<std::uint8_t>(a);
    }
    e.largeurRgba = r.largeur;
    e.hauteurRgba = r.hauteur;
    e.premierRgba = r.premier;
    return e.rgba.data();
}

EMSCRIPTEN_KEEPALIVE int hy_rgba_largeur(void) { return etat().largeurRgba; }
EMSCRIPTEN_KEEPALIVE int hy_rgba_hauteur(void) { return etat().hauteurRgba; }
EMSCRIPTEN_KEEPALIVE int hy_rgba_gauche(void) { return etat().premierRgba.x; }
EMSCRIPTEN_KEEPALIVE int hy_rgba_haut(void) { return etat().premierRgba.y; }

EMSCRIPTEN_KEEPALIVE int hy_avec_rendition(double ratio) { return avecRendition(ratio) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int hy_rendition_redessinee(double ratio) { return renditionRedessinee(ratio) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE std::uint8_t* hy_tampon(int n) {
    // A size of zero or less still allocates one byte. The page receives a real pointer it can
    // pass back.
    return static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(n > 0 ? n : 1)));
}

EMSCRIPTEN_KEEPALIVE void hy_donner_rendition(const char* nom, std::uint8_t* octets, int n) {
    // A negative size copies nothing. The buffer is freed once copied, so the page must not reuse
    // it after this call.
    std::vector<std::uint8_t> copie(octets, octets + (n > 0 ? n : 0));
    std::free(octets);
    etat().renditions.donner(nom, std::move(copie));
}

}
