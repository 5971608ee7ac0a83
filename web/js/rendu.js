// Paints the core's draw list on the canvas, lowest first, inside the rectangles to repaint:
// fills, pictures unscaled (or their renditions on finer screens) and labels, each clipped to
// its frame. The buttons in the list are the page's own <button> elements (boutons.js).
import { Genre } from './liaison.js';
import { ligne, police } from './polices.js';

// The map's size as the core names it, given when the page is folded.
/* global LARGEUR_CARTE, HAUTEUR_CARTE */
export const LargeurCarte = LARGEUR_CARTE;
export const HauteurCarte = HAUTEUR_CARTE;
export const ToutLePanneau = Object.freeze({ left: 0, top: 0, width: LargeurCarte, height: HauteurCarte });

export function couleurCss(c) {
  const rgb = ((c & 0xff) << 16) | (c & 0xff00) | ((c >>> 16) & 0xff);
  return `#${rgb.toString(16).padStart(6, '0')}`;
}

function memeRect(a, b) {
  return a.left === b.left && a.top === b.top && a.width === b.width && a.height === b.height;
}

function touche(a, b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

export class Rendu {
  constructor(canvas, liaison, images) {
    this.canvas = canvas;
    this.liaison = liaison;
    this.images = images;
    // The map covers the whole canvas: nothing shows through it.
    this.ctx = canvas.getContext('2d', { alpha: false });
    this.ratio = 1;
    this.renditions = false;
    this.surAppareil = false;
  }

  // Device pixels per map pixel, and whether the renditions are drawn at that ratio.
  dimensionner(ratio, renditions) {
    if (ratio !== this.ratio) this.images.oublierAppareils();
    this.ratio = ratio;
    this.renditions = renditions;
    this.surAppareil = renditions && this.liaison.renditionRedessinee(ratio);
    this.canvas.width = Math.round(LargeurCarte * ratio);
    this.canvas.height = Math.round(HauteurCarte * ratio);
  }

  // The whole device pixels that show the map rectangle r, as a map rectangle: a repaint
  // covers each of them whole, so nothing half painted is left at its border.
  enPixels(r) {
    const k = this.ratio;
    const x0 = Math.floor(r.left * k);
    const y0 = Math.floor(r.top * k);
    const x1 = Math.ceil((r.left + r.width) * k);
    const y1 = Math.ceil((r.top + r.height) * k);
    return { left: x0 / k, top: y0 / k, width: (x1 - x0) / k, height: (y1 - y0) / k };
  }

  peindre(elements, sales) {
    if (sales.length === 0) return;
    const ctx = this.ctx;
    const zones = sales.map((r) => this.enPixels(r));
    ctx.save();
    ctx.setTransform(this.ratio, 0, 0, this.ratio, 0, 0);
    ctx.beginPath();
    for (const z of zones) ctx.rect(z.left, z.top, z.width, z.height);
    ctx.clip();
    // Items in a row share their frame: it is clipped to once for them all.
    let cadre = null;
    for (const e of elements) {
      if (e.genre === Genre.Bouton || !zones.some((z) => touche(z, e))) continue;
      if (!cadre || !memeRect(cadre, e.cadre)) {
        if (cadre) ctx.restore();
        cadre = e.cadre;
        ctx.save();
        this.decouper(cadre);
      }
      if (e.genre === Genre.Aplat) {
        ctx.fillStyle = couleurCss(e.couleur);
        ctx.fillRect(e.left, e.top, e.width, e.height);
      } else if (e.genre === Genre.Image) {
        this.image(e);
      } else if (e.genre === Genre.Etiquette) {
        this.etiquette(e);
      }
    }
    if (cadre) ctx.restore();
    ctx.restore();
  }

  // Clips to a frame. The canvas shows the map and nothing else: at a ratio such as 1.25 its
  // last device pixels, past the map's last logical one, show that one, so a frame that reaches
  // the map's right or bottom side reaches the canvas's.
  decouper(c) {
    const droite = c.left + c.width >= LargeurCarte ? this.canvas.width / this.ratio : c.left + c.width;
    const bas = c.top + c.height >= HauteurCarte ? this.canvas.height / this.ratio : c.top + c.height;
    const ctx = this.ctx;
    ctx.beginPath();
    ctx.rect(c.left, c.top, droite - c.left, bas - c.top);
    ctx.clip();
  }

  image(e) {
    const ctx = this.ctx;
    // At any ratio but the rendition's own the core draws it for the device, each device pixel
    // from the logical pixel the pointer reads there; laid on the canvas's own pixels, under the
    // clip.
    if (this.surAppareil) {
      const d = this.images.appareil(e.scene, e.id, this.ratio, e.left, e.top);
      if (d) {
        ctx.save();
        ctx.setTransform(1, 0, 0, 1, 0, 0);
        ctx.imageSmoothingEnabled = false;
        ctx.drawImage(d.toile, d.gauche, d.haut);
        ctx.restore();
        return;
      }
    }
    const fine = this.renditions ? this.images.source(e.scene, e.id, 2) : null;
    const source = fine ?? this.images.source(e.scene, e.id, 1);
    if (!source) return;
    const echelle = fine ? 2 : 1;
    // A picture keeps its pixels at any ratio, so every overlay stays in register with the map;
    // a rendition shown here is at its own ratio.
    ctx.imageSmoothingEnabled = false;
    // Drawn at the layer's top-left corner and no further than its rectangle.
    const l = Math.min(source.width, e.width * echelle);
    const h = Math.min(source.height, e.height * echelle);
    ctx.drawImage(source, 0, 0, l, h, e.left, e.top, l / echelle, h / echelle);
  }

  etiquette(e) {
    const ctx = this.ctx;
    ctx.save();
    ctx.beginPath();
    ctx.rect(e.left, e.top, e.width, e.height);
    ctx.clip();
    if (!e.transparent) {
      ctx.fillStyle = couleurCss(e.couleur);
      ctx.fillRect(e.left, e.top, e.width, e.height);
    }
    // One line from the top-left corner: the baseline lies one ascent below the top.
    ctx.font = police(e.hauteurPolice, e.gras);
    ctx.fillStyle = couleurCss(e.couleurPolice);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    ctx.fillText(e.texte, e.left, e.top + ligne(e.hauteurPolice, e.gras).ascent);
    ctx.restore();
  }
}
