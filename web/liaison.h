// The one door between the page's JavaScript and the core: plain C functions over the game's
// window model, called through the module's exports (`_hy_…`). JavaScript sends pointer and
// button events in and reads back what to draw; every rule runs here, in WebAssembly.
//
// Coordinates are the map panel's logical pixels (582 x 604). A pointer position is given
// unrounded, in logical pixels, with the number of device pixels per logical pixel: the core
// picks the logical pixel the device pixel under the pointer shows, exactly as the desktop does.
//
// What the page must provide on the module object it instantiates, as `Module.hote`:
//   mesurer(hauteurPx, gras, texte) -> [largeur, hauteur]   // one line of Liberation Sans
//   ouvrirLien(lien, avecFenetre)                             // open a mailto: or https link
#pragma once

#include <cstdint>

extern "C" {

// Builds the game's window model: the board and the about panel, as the window starts. The
// faces must be loaded first: labels are measured as they are created. Returns 0.
int hy_creer(void);

// Gives the pictures the first frame does without (the river overlays, the credits); called
// by the page once that frame is drawn. The first pointer event does it if it comes first.
void hy_completer(void);

// Pointer events of the left button (or a mouse without buttons held, for moves).
void hy_bouger(double x, double y, double ratio);
void hy_presser(double x, double y, double ratio, int doubleClic);
void hy_relacher(double x, double y, double ratio);

// A finger or a pen in contact (the mouse keeps the three functions above), with the page's
// CSS pixels per logical pixel, which sets how far the finger reaches. While it touches, the
// river nearest it within reach lights; lifting answers that river. A tap on a credit of the
// about panel is a click. hy_annuler: the browser took the contact over (pointercancel).
void hy_toucher(double x, double y, double ratio, double echelleCss);
void hy_glisser(double x, double y, double ratio);
void hy_lever(double x, double y, double ratio);
void hy_annuler(void);

// The three buttons, clicked (a mouse click, Space or Enter on the focused button).
void hy_commencer(void);
void hy_apropos(void);
void hy_retour(void);

// The caption of the first button: "Commencer", then "Réinitialisation". UTF-8, valid until the next call.
const char* hy_legende_commencer(void);
// What a screen reader should say of the game now: the question, the score, the end; UTF-8.
const char* hy_annonce(void);

// Whether anything must be repainted since the last call; when it returns 1, hy_sales()
// holds the rectangles to repaint.
int hy_repeindre(void);
// [n, left, top, width, height, ...]: the rectangles marked, in map coordinates.
const std::int32_t* hy_sales(void);

// Everything shown, lowest first: [n, then n items of ElementAffichage::Taille int32 each].
// Item: kind, scene, id, left, top, width, height, couleur, transparent, hauteurPolice, gras,
// couleurPolice. Kinds: 0 picture layer, 1 label, 2 the about panel's ground (blue with a
// raised edge; the panel's own layers follow it and are clipped to it), 3 a button (id:
// 0 Commencer, 1 A propos..., 2 Retour; drawn by the page as a real <button>). Scenes: 0 the
// map, 1 the about panel. Rectangles in map coordinates. Colours 0x00BBGGRR.
const std::int32_t* hy_affichage(void);
// A label's caption; UTF-8.
const char* hy_texte(int scene, int id);

// A picture layer's pixels as RGBA (transparent entry with alpha 0), at scale 1 (what the
// game reads) or 2 (its rendition, once given); null if there is none. Its size is then
// hy_rgba_largeur() x hy_rgba_hauteur(). Valid until the next call.
const std::uint8_t* hy_rgba(int scene, int id, int echelle);
int hy_rgba_largeur(void);
int hy_rgba_hauteur(void);

// A layer's rendition as a screen of `ratio` device pixels per logical pixel shows it, for the
// ratios that do not draw it as it is (see map/rendition_appareil.h): one RGBA pixel per device
// pixel, straight alpha as ImageData holds it, the layer's top-left at logical (gauche, haut)
// in map coordinates. Null while the rendition is not given. Its size is then
// hy_rgba_largeur() x hy_rgba_hauteur(), and its top-left goes at device pixel
// (hy_rgba_gauche(), hy_rgba_haut()) of the canvas, drawn unscaled. Valid until the next call.
const std::uint8_t* hy_rgba_appareil(int scene, int id, double ratio, int gauche, int haut);
int hy_rgba_gauche(void);
int hy_rgba_haut(void);

// Whether a screen of this many device pixels per logical pixel shows the renditions, and
// whether it shows them redrawn for its pixels (hy_rgba_appareil) rather than as they are.
int hy_avec_rendition(double ratio);
int hy_rendition_redessinee(double ratio);
// A buffer of n bytes for the page to fill; handed back to hy_donner_rendition, which keeps it.
std::uint8_t* hy_tampon(int n);
// The GIF bytes of a layer's rendition at twice the resolution (pictures/2x/<nom>.gif).
void hy_donner_rendition(const char* nom, std::uint8_t* octets, int n);

}
