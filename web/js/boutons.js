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
    this.apropos = this.elements[Ids.indexOf('Apropos')];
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
        const avaitFocus = document.activeElement === bouton;
        bouton.hidden = true;
        if (avaitFocus) this.rendreFocus();
      }
    });
  }

  // Where the focus goes when what held it hides: Retour and the about panel close, and the
  // focus goes back to "A propos...", which opened them, or to Commencer on a screen that does
  // not show "A propos..." now.
  rendreFocus() {
    (this.apropos.getClientRects().length > 0 ? this.apropos : this.commencer).focus();
  }
}

// Whether the draw list shows the about panel: it holds the panel's Retour then.
export function panneauMontre(elements) {
  return elements.some((e) => e.genre === Genre.Bouton && Ids[e.bouton] === 'Retour');
}
