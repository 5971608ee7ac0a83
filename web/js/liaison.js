// The binding as the page calls it: the core's exported functions, with their strings and
// tables read out of the module's memory. Nothing here decides anything of the game.
import creerModule from '../hydrelle.js';

// An item of the draw list: nineteen 32-bit fields (web/liaison.h).
const TailleElement = 19;
export const Genre = Object.freeze({ Aplat: 0, Image: 1, Etiquette: 2, Bouton: 3 });

const utf8 = new TextDecoder();
const versUtf8 = new TextEncoder();

export class Liaison {
  constructor(module) {
    this.m = module;
  }

  // `hote` holds the functions the core calls back: mesurer and ouvrirLien.
  // The page may have started compiling the wasm as it opened (window.hydrelleWasm, a promise of
  // a WebAssembly.Module): the module is then made from that compile instead of fetching again.
  static async charger(hote) {
    const compilation = globalThis.hydrelleWasm;
    if (!compilation) return new Liaison(await creerModule({ hote }));
    const wasm = await compilation;
    return new Liaison(await new Promise((resoudre, rejeter) => {
      creerModule({
        hote,
        instantiateWasm(imports, recevoir) {
          WebAssembly.instantiate(wasm, imports).then((instance) => recevoir(instance, wasm), rejeter);
          return {};
        },
      }).then(resoudre, rejeter);
    }));
  }

  creer() { this.m._hy_creer(); }
  // Hands over the pictures the first frame did without.
  completer() { this.m._hy_completer(); }

  // The mouse; `bouton` is one button's bit of a pointer event's `buttons` mask.
  bouger(x, y, ratio) { this.m._hy_bouger(x, y, ratio); }
  presser(x, y, ratio, bouton, doubleClic) { this.m._hy_presser(x, y, ratio, bouton, doubleClic ? 1 : 0); }
  relacher(x, y, ratio, bouton) { this.m._hy_relacher(x, y, ratio, bouton); }
  // A finger or a pen, with the CSS pixels per map pixel that set its reach.
  toucher(x, y, ratio, echelleCss) { this.m._hy_toucher(x, y, ratio, echelleCss); }
  glisser(x, y, ratio) { this.m._hy_glisser(x, y, ratio); }
  lever(x, y, ratio) { this.m._hy_lever(x, y, ratio); }
  annuler() { this.m._hy_annuler(); }

  // A key on the map: 0 left, 1 right, 2 up, 3 down, 4 answer, 5 light out.
  touche(touche) { return this.m._hy_touche(touche) !== 0; }

  // A button of the draw list clicked, by its number there.
  cliquer(bouton) { this.m._hy_cliquer(bouton); }

  annonce() { return this.chaine(this.m._hy_annonce()); }

  // The rectangles to repaint since the last call, in map pixels; empty when there are none.
  sales() {
    if (this.m._hy_repeindre() === 0) return [];
    const t = this.table(this.m._hy_sales(), 4);
    const rects = [];
    for (let i = 0; i < t[0]; ++i) {
      const k = 1 + 4 * i;
      rects.push({ left: t[k], top: t[k + 1], width: t[k + 2], height: t[k + 3] });
    }
    return rects;
  }

  // Everything shown, lowest first: each item with its rectangle's fields (left, top, width,
  // height), its `cadre` and its caption read out as `texte`.
  affichage() {
    const t = this.table(this.m._hy_affichage(), TailleElement);
    const p = this.m._hy_textes();
    const textes = this.m.HEAPU8;
    const elements = [];
    for (let i = 0; i < t[0]; ++i) {
      const k = 1 + TailleElement * i;
      elements.push({
        genre: t[k], scene: t[k + 1], id: t[k + 2],
        left: t[k + 3], top: t[k + 4], width: t[k + 5], height: t[k + 6],
        cadre: { left: t[k + 7], top: t[k + 8], width: t[k + 9], height: t[k + 10] },
        couleur: t[k + 11] >>> 0,
        transparent: t[k + 12] !== 0, hauteurPolice: t[k + 13], gras: t[k + 14] !== 0, couleurPolice: t[k + 15] >>> 0,
        bouton: t[k + 16],
        texte: t[k + 18] > 0 ? utf8.decode(textes.subarray(p + t[k + 17], p + t[k + 17] + t[k + 18])) : '',
      });
    }
    return elements;
  }

  // The about panel's labels and credits as words, in reading order, while it shows: each with
  // its rectangle's fields in map pixels, its `texte` and, for a credit, its `lien`.
  mots() {
    const t = this.table(this.m._hy_mots(), 8);
    const p = this.m._hy_textes_mots();
    const octets = this.m.HEAPU8;
    const lire = (debut, longueur) => utf8.decode(octets.subarray(p + debut, p + debut + longueur));
    const mots = [];
    for (let i = 0; i < t[0]; ++i) {
      const k = 1 + 8 * i;
      mots.push({
        left: t[k], top: t[k + 1], width: t[k + 2], height: t[k + 3],
        texte: lire(t[k + 4], t[k + 5]), lien: lire(t[k + 6], t[k + 7]),
      });
    }
    return mots;
  }

  // A picture layer's pixels at scale 1 or 2 as ImageData over the module's memory, valid until
  // the next call into the core; null when there are none.
  rgba(scene, id, echelle) {
    const p = this.m._hy_rgba(scene, id, echelle);
    if (!p) return null;
    const l = this.m._hy_rgba_largeur();
    const h = this.m._hy_rgba_hauteur();
    return new ImageData(new Uint8ClampedArray(this.m.HEAPU8.buffer, p, 4 * l * h), l, h);
  }

  // A layer's rendition as a screen of `ratio` shows it, one pixel per device pixel, for a
  // layer whose top-left is at map pixel (gauche, haut): { pixels: ImageData, gauche, haut },
  // the device pixel its top-left goes at; null while the core has no rendition.
  rgbaAppareil(scene, id, ratio, gauche, haut) {
    const p = this.m._hy_rgba_appareil(scene, id, ratio, gauche, haut);
    if (!p) return null;
    const l = this.m._hy_rgba_largeur();
    const h = this.m._hy_rgba_hauteur();
    const pixels = new ImageData(new Uint8ClampedArray(this.m.HEAPU8.subarray(p, p + 4 * l * h)), l, h);
    return { pixels, gauche: this.m._hy_rgba_gauche(), haut: this.m._hy_rgba_haut() };
  }

  avecRendition(ratio) { return this.m._hy_avec_rendition(ratio) !== 0; }
  renditionRedessinee(ratio) { return this.m._hy_rendition_redessinee(ratio) !== 0; }

  // Gives the core the GIF bytes of a layer's rendition, which it keeps and decodes.
  donnerRendition(nom, octets) {
    const p = this.m._hy_tampon(octets.length);
    this.m.HEAPU8.set(octets, p);
    const n = versUtf8.encode(nom + '\0');
    const pn = this.m._malloc(n.length);
    this.m.HEAPU8.set(n, pn);
    this.m._hy_donner_rendition(pn, p, octets.length);
    this.m._free(pn);
  }

  // The memory may grow and move at any call: views are taken afresh each time.
  table(p, taille) {
    const h = this.m.HEAP32;
    const debut = p >> 2;
    return h.subarray(debut, debut + 1 + h[debut] * taille);
  }

  chaine(p) {
    if (!p) return '';
    const h = this.m.HEAPU8;
    let fin = p;
    while (h[fin] !== 0) ++fin;
    return utf8.decode(h.subarray(p, fin));
  }
}
