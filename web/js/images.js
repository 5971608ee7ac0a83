// The layers' pictures as canvases the renderer draws from, made once per layer and scale
// from the colours the binding gives: the palette indices stay in the core.
export class Images {
  constructor(liaison) {
    this.liaison = liaison;
    this.toiles = new Map();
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
}

function nouvelleToile(largeur, hauteur) {
  if (typeof OffscreenCanvas === 'function') return new OffscreenCanvas(largeur, hauteur);
  const c = document.createElement('canvas');
  c.width = largeur;
  c.height = hauteur;
  return c;
}
