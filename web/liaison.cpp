// The binding: the game's window model behind the C functions the page calls. The page's
// faces measure the labels and the page opens the links; both are asked through Module.hote.
#include "web/liaison.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/images_embarquees.h"
#include "game/fenetre_jeu.h"
#include "map/decodage_partage.h"
#include "map/echelle.h"
#include "map/gif_decoder.h"
#include "map/rendition_appareil.h"

// clang-format off
EM_JS(int, hote_mesurer, (int hauteur, int gras, const char* texte), {
    const m = Module.hote.mesurer(hauteur, gras !== 0, UTF8ToString(texte));
    return (m[0] << 16) | (m[1] & 0xFFFF);
});
EM_JS(void, hote_ouvrir_lien, (const char* lien, int avecFenetre), {
    Module.hote.ouvrirLien(UTF8ToString(lien), avecFenetre !== 0);
});
// clang-format on

namespace hydrelle {

namespace {

// Labels measured by the page, in the faces it draws them with.
class MesurePage final : public TextMeasure {
public:
    Size measure(const Font& font, std::string_view caption) const override {
        const std::string texte(caption);
        const int m = hote_mesurer(font.height < 0 ? -font.height : font.height, font.bold ? 1 : 0, texte.c_str());
        return {m >> 16, m & 0xFFFF};
    }
};

// The renditions the page fetched, decoded as they are first drawn (the decoder keeps each).
class Renditions {
public:
    // A name given again keeps its first bytes, which the decoder may still be reading.
    void donner(std::string nom, std::vector<std::uint8_t> octets) {
        octets_.try_emplace(std::move(nom), std::make_unique<std::vector<std::uint8_t>>(std::move(octets)));
    }
    std::shared_ptr<const Picture> image(const std::string& nom) {
        auto it = octets_.find(nom);
        if (it == octets_.end()) it = deduire(nom);
        if (it == octets_.end()) return nullptr;
        return decodage_(*it->second);
    }

private:
    using Octets = std::map<std::string, std::unique_ptr<std::vector<std::uint8_t>>>;

    // The site carries a river's blue rendition only: its red and green ones are the blue one
    // in the colours of the red and green pictures the module carries, and share its indices.
    Octets::iterator deduire(const std::string& nom) {
        if (!nom.ends_with("_R") && !nom.ends_with("_V")) return octets_.end();
        const auto bleue = octets_.find(nom.substr(0, nom.size() - 2) + "_B");
        if (bleue == octets_.end()) return octets_.end();
        std::vector<std::uint8_t> octets = withGlobalColoursOf(*bleue->second, donneesImage(nom));
        if (octets.empty()) return octets_.end();
        return octets_.emplace(nom, std::make_unique<std::vector<std::uint8_t>>(std::move(octets))).first;
    }

    // Held apart, so that the spans the decoder keeps stay put.
    Octets octets_;
    DecodagePartage decodage_;
};

// One item of the draw list.
struct ElementAffichage {
    enum Genre : std::int32_t { Image = 0, Etiquette = 1, FondPanneau = 2, Bouton = 3 };
    static constexpr int Taille = 12;
};

struct Etat {
    MesurePage mesure;
    std::unique_ptr<FenetreJeu> fenetre;
    Renditions renditions;
    std::vector<std::int32_t> affichage;
    std::vector<std::int32_t> sales;
    std::vector<std::uint8_t> rgba;
    int largeurRgba = 0;
    int hauteurRgba = 0;
    Point premierRgba;
    std::string texte;
};

Etat& etat() {
    static Etat e;
    return e;
}

FenetreJeu& fenetre() { return *etat().fenetre; }

Scene& scene(int numero) { return numero == 1 ? fenetre().apropos().scene() : fenetre().plateau().scene(); }

Point pixel(double x, double y, double ratio) { return {pixelLogique(x, ratio), pixelLogique(y, ratio)}; }

void ajouter(std::vector<std::int32_t>& l, std::initializer_list<std::int32_t> valeurs) {
    l.insert(l.end(), valeurs);
}

void ajouterCouches(std::vector<std::int32_t>& l, int numero, Point origine) {
    Scene& s = scene(numero);
    for (LayerId id : s.stacking()) {
        if (!s.shown(id)) continue;
        const Layer& c = s.layer(id);
        const bool image = c.kind == LayerKind::Picture;
        ajouter(l, {image ? ElementAffichage::Image : ElementAffichage::Etiquette, numero, id, c.rect.left + origine.x,
                    c.rect.top + origine.y, c.rect.width, c.rect.height, static_cast<std::int32_t>(c.color),
                    c.transparent ? 1 : 0, c.font.height < 0 ? -c.font.height : c.font.height, c.font.bold ? 1 : 0,
                    static_cast<std::int32_t>(c.font.color)});
    }
}

void ajouterBouton(std::vector<std::int32_t>& l, int id, Rect r) {
    ajouter(l, {ElementAffichage::Bouton, 0, id, r.left, r.top, r.width, r.height, 0, 0, 0, 0, 0});
}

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

EMSCRIPTEN_KEEPALIVE void hy_bouger(double x, double y, double ratio) { fenetre().pointerMove(pixel(x, y, ratio)); }

EMSCRIPTEN_KEEPALIVE void hy_presser(double x, double y, double ratio, int doubleClic) {
    fenetre().pointerPress(pixel(x, y, ratio), doubleClic != 0);
}

EMSCRIPTEN_KEEPALIVE void hy_relacher(double x, double y, double ratio) {
    fenetre().pointerRelease(pixel(x, y, ratio));
}

EMSCRIPTEN_KEEPALIVE void hy_toucher(double x, double y, double ratio, double echelleCss) {
    fenetre().toucher(pixel(x, y, ratio), echelleCss);
}

EMSCRIPTEN_KEEPALIVE void hy_glisser(double x, double y, double ratio) { fenetre().glisser(pixel(x, y, ratio)); }

EMSCRIPTEN_KEEPALIVE void hy_lever(double x, double y, double ratio) { fenetre().lever(pixel(x, y, ratio)); }

EMSCRIPTEN_KEEPALIVE void hy_annuler(void) { fenetre().annuler(); }

EMSCRIPTEN_KEEPALIVE void hy_commencer(void) { fenetre().CommencerClick(); }
EMSCRIPTEN_KEEPALIVE void hy_apropos(void) { fenetre().AproposClick(); }
EMSCRIPTEN_KEEPALIVE void hy_retour(void) { fenetre().RetourClick(); }

EMSCRIPTEN_KEEPALIVE const char* hy_legende_commencer(void) {
    return garderTexte(fenetre().plateau().legendeCommencer());
}


EMSCRIPTEN_KEEPALIVE const char* hy_annonce(void) { return garderTexte(fenetre().annonce()); }

EMSCRIPTEN_KEEPALIVE int hy_repeindre(void) {
    Etat& e = etat();
    const std::vector<Rect> marques = e.fenetre->takeDirty();
    if (marques.empty()) return 0;
    e.sales.assign(1, static_cast<std::int32_t>(marques.size()));
    for (const Rect& r : marques) ajouter(e.sales, {r.left, r.top, r.width, r.height});
    return 1;
}

EMSCRIPTEN_KEEPALIVE const std::int32_t* hy_sales(void) { return etat().sales.data(); }

EMSCRIPTEN_KEEPALIVE const std::int32_t* hy_affichage(void) {
    Etat& e = etat();
    Plateau& p = e.fenetre->plateau();
    std::vector<std::int32_t>& l = e.affichage;
    l.assign(1, 0);
    ajouterCouches(l, 0, {0, 0});
    const Scene& carte = p.scene();
    ajouterBouton(l, 0, carte.windowed(p.Commencer()).rect);
    ajouterBouton(l, 1, carte.windowed(p.Apropos()).rect);
    if (e.fenetre->panneauVisible()) {
        const Rect& r = PanneauApropos::RectPanneau;
        ajouter(l, {ElementAffichage::FondPanneau, 1, -1, r.left, r.top, r.width, r.height, 0x00FF0000, 0, 0, 0, 0});
        ajouterCouches(l, 1, {r.left, r.top});
        Rect retour = e.fenetre->apropos().scene().windowed(e.fenetre->apropos().Retour()).rect;
        retour.left += r.left;
        retour.top += r.top;
        ajouter(l, {ElementAffichage::Bouton, 1, 2, retour.left, retour.top, retour.width, retour.height, 0, 0, 0, 0, 0});
    }
    l[0] = static_cast<std::int32_t>((l.size() - 1) / ElementAffichage::Taille);
    return l.data();
}


EMSCRIPTEN_KEEPALIVE const char* hy_texte(int numero, int id) { return scene(numero).layer(id).caption.c_str(); }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* hy_rgba(int numero, int id, int echelle) {
    Etat& e = etat();
    const Layer& c = scene(numero).layer(id);
    const std::shared_ptr<const Picture> image = echelle == 2 ? e.renditions.image(c.name) : c.picture;
    if (!image || image->width <= 0 || image->height <= 0) return nullptr;
    const std::vector<std::uint8_t>& indices = image->indices();
    const auto n = static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height);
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
    const RenditionAppareil r = renditionSurAppareil(*image, {gauche, haut, c.rect.width, c.rect.height}, ratio);
    if (r.largeur <= 0 || r.hauteur <= 0) return nullptr;
    // ImageData holds straight alpha: the premultiplied channels are divided back.
    e.rgba.resize(r.pixels.size() * 4);
    for (std::size_t i = 0; i < r.pixels.size(); ++i) {
        const std::uint32_t p = r.pixels[i];
        const std::uint32_t a = p >> 24;
        const auto droit = [a](std::uint32_t v) {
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
    return static_cast<std::uint8_t*>(std::malloc(static_cast<std::size_t>(n > 0 ? n : 1)));
}

EMSCRIPTEN_KEEPALIVE void hy_donner_rendition(const char* nom, std::uint8_t* octets, int n) {
    std::vector<std::uint8_t> copie(octets, octets + (n > 0 ? n : 0));
    std::free(octets);
    etat().renditions.donner(nom, std::move(copie));
}

}
