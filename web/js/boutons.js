// The window's three push buttons as real <button> elements over the canvas, placed and
// captioned as the draw list has them. Space and Enter press a focused button as the desktop's do.
import { Genre } from './liaison.js';

// The buttons by their number in the draw list.
const Ids = ['Retour', 'Commencer', 'Apropos'];

export class Boutons {
  constructor(liaison, apres) {
    this.elements = Ids.map((id) => document.getElementById(id));
    this.elements.forEach((bouton, numero) => {
      bouton.addEventListener('click', () => {
        liaison.cliquer(numero);
        apres();
      });
    });
    this.commencer = this.elements[Ids.indexOf('Commencer')];
    // Where each button was last placed: a hover repaints often, the buttons seldom move.
    this.places = new Map();
  }

  // Shows the buttons the draw list holds, at their places and with their captions, and hides
  // the others.
  placer(elements) {
    const listes = new Map();
    for (const e of elements) if (e.genre === Genre.Bouton) listes.set(e.bouton, e);
    this.elements.forEach((bouton, numero) => {
      const p = listes.get(numero);
      if (p) {
        const place = `${p.left},${p.top},${p.width},${p.height}`;
        if (this.places.get(numero) !== place) {
          Object.assign(bouton.style, { left: `${p.left}px`, top: `${p.top}px`, width: `${p.width}px`, height: `${p.height}px` });
          this.places.set(numero, place);
        }
        if (bouton.textContent !== p.texte) bouton.textContent = p.texte;
        bouton.hidden = false;
      } else if (!bouton.hidden) {
        // A hidden button hands the focus on to the next in tab order, as on the desktop.
        const avaitFocus = document.activeElement === bouton;
        bouton.hidden = true;
        if (avaitFocus) this.commencer.focus();
      }
    });
  }
}
