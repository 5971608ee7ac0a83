// The layers' pictures as canvases the renderer draws from, made once per layer and scale
// from the colours the binding gives: the palette indices stay in the core.
export class Images {
  constructor(liaison) {
    this.liaison = liaison;
    this.toiles = new Map();
    this.appareils = new Map();
  }

  // The picture of layer `id` of `scene` at scale 1 or 2; null while the core has none.
  source(scene, id, echelle) {
    const cle = `${scene}:${id}:${echelle}`;
    let toile = this.toiles.get(cle);
    if (toile) return toile;
    const pixels = this.liaison.rgba(scene, id, echelle);
    if (!pixels) return null;
    toile = nouvelleToile(pixels.width, pixels.height);
    toile.getContext('2d').putImageData(pixels, 0, 0);
    this.toiles.set(cle, toile);
    return toile;
  }

  // The device drawings are made for one ratio: at another, they are made again.
  oublierAppareils() {
    this.appareils.clear();
  }

  // The rendition of layer `id` as the core draws it for a screen of `ratio`, the layer at map
  // pixel (gauche, haut): { toile, gauche, haut }, drawn unscaled at that device pixel; null
  // while the core has no rendition.
  appareil(scene, id, ratio, gauche, haut) {
    const cle = `${scene}:${id}:${ratio}:${gauche}:${haut}`;
    let dessin = this.appareils.get(cle);
    if (dessin) return dessin;
    const r = this.liaison.rgbaAppareil(scene, id, ratio, gauche, haut);
    if (!r) return null;
    const toile = nouvelleToile(r.pixels.width, r.pixels.height);
    toile.getContext('2d').putImageData(r.pixels, 0, 0);
    dessin = { toile, gauche: r.gauche, haut: r.haut };
    this.appareils.set(cle, dessin);
    return dessin;
  }
}

function nouvelleToile(
largeur, hauteur) {
  if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(largeur, hauteur);
  const c = document.createElement('canvas');
  c.width = largeur;
  c.height = hauteur;
  return c;
}
