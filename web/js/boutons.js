// The window's three push buttons as real <button> elements over the canvas, placed where the
// draw list puts them. Space and Enter press a focused button as the desktop's do.
import { Genre } from './liaison.js';

// Button ids in the draw list.
const Ids = ['Commencer', 'Apropos', 'Retour'];

export class Boutons {
  constructor(liaison, apres) {
    this.liaison = liaison;
    this.elements = Ids.map((id) => document.getElementById(id));
    const [commencer, apropos, retour] = this.elements;
    const clic = (action) => () => {
      action();
      apres();
    };
    commencer.addEventListener('click', clic(() => liaison.commencer()));
    apropos.addEventListener('click', clic(() => liaison.apropos()));
    retour.addEventListener('click', clic(() => liaison.retour()));
    this.commencer = commencer;
    // Where each button was last placed: a hover repaints often, the buttons seldom move.
    this.places = new Map();
  }

  // Shows the buttons the draw list holds, at their places, and hides the others.
  placer(elements) {
    const places = new Map();
    for (const e of elements) if (e.kind === Genre.Bouton) places.set(e.id, e);
    this.elements.forEach((bouton, id) => {
      const p = places.get(id);
      if (p) {
        const place = `${p.left},${p.top},${p.width},${p.height}`;
        if (this.places.get(id) !== place) {
          Object.assign(bouton.style, { left: `${p.left}px`, top: `${p.top}px`, width: `${p.width}px`, height: `${p.height}px` });
          this.places.set(id, place);
        }
        bouton.hidden = false;
      } else if (!bouton.hidden) {
        // A hidden button hands the focus on to the next in tab order, as on the desktop.
        const avaitFocus = document.activeElement === bouton;
        bouton.hidden = true;
        if (avaitFocus) this.commencer.focus();
      }
    });
  }

  legender() {
    const legende = this.liaison.legendeCommencer();
    if (this.commencer.textContent !== legende) this.commencer.textContent = legende;
  }
}
