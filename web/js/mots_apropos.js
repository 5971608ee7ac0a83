// The about panel in words: its labels as text a screen reader reads, its credits as real
// links laid over their pictures, reached with Tab and opened with Enter as a click on the
// picture opens them. The pointer goes through them to the map, where the core lights and
// opens the credits. The focus goes into the panel as it opens, and back to "A propos..." as it
// closes (to Commencer where "A propos..." is not shown).
import { panneauMontre } from './boutons.js';
import { elementLien } from './hote.js';
import { HauteurCarte, LargeurCarte } from './rendu.js';

const pourcent = (v, total) => `${(100 * v) / total}%`;

export class MotsApropos {
  constructor(conteneur, liaison, boutons) {
    this.conteneur = conteneur;
    this.liaison = liaison;
    this.boutons = boutons;
    this.montre = false;
  }

  // Called after the buttons are placed, with the draw list.
  actualiser(elements) {
    const montre = panneauMontre(elements);
    if (montre === this.montre) return;
    this.montre = montre;
    if (montre) this.ouvrir();
    else this.fermer();
  }

  ouvrir() {
    const morceaux = this.liaison.mots().map((m) => {
      const a = m.lien ? elementLien(m.lien) : null;
      if (!a) {
        const texte = document.createElement('span');
        texte.className = 'lu';
        texte.textContent = m.texte;
        return texte;
      }
      a.textContent = m.texte;
      Object.assign(a.style, {
        left: pourcent(m.left, LargeurCarte),
        top: pourcent(m.top, HauteurCarte),
        width: pourcent(m.width, LargeurCarte),
        height: pourcent(m.height, HauteurCarte),
      });
      return a;
    });
    this.conteneur.replaceChildren(...morceaux);
    this.conteneur.hidden = false;
    this.conteneur.querySelector('a')?.focus();
  }

  fermer() {
    const dedans = this.conteneur.contains(document.activeElement);
    this.conteneur.hidden = true;
    this.conteneur.replaceChildren();
    const focus = document.activeElement;
    if (dedans || !focus || focus === document.body) this.boutons.rendreFocus();
  }
}
