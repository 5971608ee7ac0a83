// The one door between the page's JavaScript and the core: plain C functions over the game's
// window model, called through the module's exports (`_hy_…`). JavaScript sends pointer and
// button events in and reads back what to draw. Every rule runs in the core, in WebAssembly; the
// functions here only translate, and decide nothing.
//
// Coordinates are the map panel's logical pixels (map/carte.h). A pointer position is given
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

// The mouse: a move with its buttons as they are, a press or release of one of them. `bouton` is
// that button as a bit of the page's `buttons` mask: 1 the main one, which presses and clicks;
// the others only hold the pointer for what they pressed (see FenetreJeu).
void hy_bouger(double x, double y, double ratio);
void hy_presser(double x, double y, double ratio, int bouton, int doubleClic);
void hy_relacher(double x, double y, double ratio, int bouton);

// A finger or a pen in contact (the mouse keeps the three functions above), with the page's
// CSS pixels per logical pixel, which sets how far the finger reaches. While it touches, the
// river nearest it within reach lights; lifting answers that river. A tap on a credit of the
// about panel is a click. hy_annuler: the browser took the contact over (pointercancel).
void hy_toucher(double x, double y, double ratio, double echelleCss);
void hy_glisser(double x, double y, double ratio);
void hy_lever(double x, double y, double ratio);
void hy_annuler(void);

// A key on the map, as FenetreJeu::touche takes it: 0 left, 1 right, 2 up, 3 down (the light
// moves to the nearest river that way), 4 Enter or Space (the lit river answered, as a click),
// 5 Escape (the light out). Returns 1 when the key was the map's; any other number is not.
int hy_touche(int touche);

// A button of the draw list clicked (a mouse click, Space or Enter on the focused button), by
// its number there.
void hy_cliquer(int bouton);

// What a screen reader should say of the game now: the question, the score, the end; UTF-8.
const char* hy_annonce(void);

// Whether anything must be repainted since the last call; when it returns 1, hy_sales()
// holds the rectangles to repaint.
int hy_repeindre(void);
// [n, left, top, width, height, ...]: the rectangles marked, in map coordinates.
const std::int32_t* hy_sales(void);

// FenetreJeu::affichage(), everything shown, lowest first: [n, then n items of 19 int32 each],
// valid until the next call:
//   genre                       0 Aplat, 1 Image, 2 Etiquette, 3 Bouton
//   scene, id                   the layer shown (Image, Etiquette): scene 0 the map, 1 the about panel
//   left, top, width, height    rect
//   left, top, width, height    cadre: nothing of the item is painted outside it
//   couleur                     what an Aplat fills, the ground of an Etiquette; 0x00BBGGRR
//   transparent, hauteurPolice, gras, couleurPolice    an Etiquette's
//   bouton                      a Bouton's: 0 Retour, 1 Commencer, 2 A propos...
//   texte, longueur             an Etiquette's caption or a Bouton's, as bytes of hy_textes()
// Rectangles in map coordinates; a Bouton is the page's own <button>.
const std::int32_t* hy_affichage(void);
// The captions of the last hy_affichage(), UTF-8 one after the other.
const char* hy_textes(void);

// FenetreJeu::motsPanneau(), the about panel's labels and credits as words in reading order
// while it shows: [n, then n items of 8 int32 each], valid until the next call:
//   left, top, width, height    where the label or the credit's picture lies, in map coordinates
//   texte, longueur             its text, as bytes of hy_textes_mots()
//   lien, longueur              a credit's link, as bytes of hy_textes_mots(); empty for a label
const std::int32_t* hy_mots(void);
const char* hy_textes_mots(void);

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
// The GIF bytes of a layer's rendition at twice the resolution (pictures/2x/<nom>.gif). A
// river's red and green ones are made from its blue one (assets/renditions_donnees.h).
void hy_donner_rendition(const char* nom, std::uint8_t* octets, int n);

}
