// The live region: what the game says now (the question, the score, the end), for a screen
// reader to say as it changes; the canvas shows the same.
export class Annonce {
  constructor(element, liaison) {
    this.element = element;
    this.liaison = liaison;
  }

  actualiser() {
    const texte = this.liaison.annonce();
    if (this.element.textContent !== texte) this.element.textContent = texte;
  }
}
