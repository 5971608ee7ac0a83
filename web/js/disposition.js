// The map's shown scale: below the desktop window's width the map is shown to the width of the
// screen (petits-ecrans.css), and the canvas's device pixels, the pointer's mapping and the
// choice of rendition follow that scale times the screen's pixel ratio.
import { LargeurCarte } from './rendu.js';

// CSS pixels per map pixel, as the canvas is shown now.
export function echelleAffichee(canvas) {
  const largeur = canvas.getBoundingClientRect().width;
  return largeur > 0 ? largeur / LargeurCarte : 1;
}

// Device pixels per map pixel.
export function ratioAffiche(canvas) {
  return window.devicePixelRatio * echelleAffichee(canvas);
}

// Where a pointer event falls on the map, as the core takes it: [x, y] in map pixels,
// unrounded, the device pixels per map pixel, and the CSS pixels per map pixel.
export function positionCarte(canvas, e) {
  const r = canvas.getBoundingClientRect();
  // The canvas may be shown larger or smaller than the map (a zoom, a transform, a phone).
  const echelle = r.width > 0 ? r.width / LargeurCarte : 1;
  return [(e.clientX - r.left) / echelle, (e.clientY - r.top) / echelle, window.devicePixelRatio * echelle, echelle];
}

// Calls `changement` each time the map's shown size changes: a phone turned, a window resized.
export function suivreEchelle(canvas, changement) {
  let avant = echelleAffichee(canvas);
  new ResizeObserver(() => {
    const echelle = echelleAffichee(canvas);
    if (echelle === avant) return;
    avant = echelle;
    changement();
  }).observe(canvas);
}
