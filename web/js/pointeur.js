// Pointer events on the canvas, turned into the core's: the position in map pixels, unrounded,
// with the device pixels per map pixel, so the core picks the pixel the pointer is on as the
// desktop does. Only the left button presses and releases.
import { positionCarte } from './disposition.js';

const BoutonGauche = 0;

export function brancherPointeur(canvas, liaison, apres) {
  const position = (e) => positionCarte(canvas, e).slice(0, 3);

  // A mouse's presses and releases are taken from its mouse events, which count the clicks
  // and report each button of a chord; their position comes from the pointer event fired just
  // before, which keeps the fraction of a pixel that mouse events round away. Other pointers
  // (a finger, a pen) are doigt.js's.
  let dernier = [0, 0, 1];
  let souris = true;

  canvas.addEventListener('pointerdown', (e) => {
    souris = e.pointerType === 'mouse';
    if (!souris) return;
    // The canvas keeps the pointer until the release, wherever it goes, as a toolkit's grab does.
    canvas.setPointerCapture(e.pointerId);
    dernier = position(e);
  });

  canvas.addEventListener('pointermove', (e) => {
    souris = e.pointerType === 'mouse';
    if (!souris) return;
    dernier = position(e);
    // A button pressed or released while another is held: not a move.
    if (e.button !== -1) return;
    liaison.bouger(...dernier);
    apres();
  });

  canvas.addEventListener('pointerup', (e) => {
    if (e.pointerType === 'mouse') dernier = position(e);
  });

  canvas.addEventListener('mousedown', (e) => {
    // The map takes no keyboard focus: the focused button keeps it through a click on the map.
    e.preventDefault();
    if (!souris || e.button !== BoutonGauche) return;
    // The desktop reports a double click as press, release, double-click press, release: the
    // second press of each pair, as the click count tells.
    liaison.presser(...dernier, e.detail >= 2 && e.detail % 2 === 0);
    apres();
  });

  canvas.addEventListener('mouseup', (e) => {
    if (!souris || e.button !== BoutonGauche) return;
    liaison.relacher(...dernier);
    apres();
  });
}
