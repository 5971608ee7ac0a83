// A finger or a pen on the map, turned into the core's touch events: where it touches, in map
// pixels, with the device pixels per map pixel and the CSS pixels per map pixel, by which the core
// sets how far a finger reaches. The mouse is pointeur.js's. One contact at a time: a second
// finger, a pen's side button, are nobody's.
import { positionCarte } from './disposition.js';

export function brancherDoigt(canvas, liaison, apres) {
  let contact = null;

  const position = (e) => positionCarte(canvas, e);
  const sien = (e) => e.pointerType !== 'mouse' && e.pointerId === contact;

  canvas.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse' || contact !== null || !e.isPrimary || e.button !== 0) return;
    // No mouse events made up after the touch: the finger's events are the only ones.
    e.preventDefault();
    canvas.setPointerCapture(e.pointerId);
    contact = e.pointerId;
    liaison.toucher(...position(e));
    apres();
  });

  canvas.addEventListener('pointermove', (e) => {
    if (!sien(e)) return;
    liaison.glisser(...position(e).slice(0, 3));
    apres();
  });

  canvas.addEventListener('pointerup', (e) => {
    if (!sien(e)) return;
    contact = null;
    liaison.lever(...position(e).slice(0, 3));
    apres();
  });

  // The browser took the contact over: nothing is answered.
  canvas.addEventListener('pointercancel', (e) => {
    if (!sien(e)) return;
    contact = null;
    liaison.annuler();
    apres();
  });
}
