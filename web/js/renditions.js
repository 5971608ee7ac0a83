// The pictures drawn at twice the resolution, fetched from the site only for screens that show
// them, and handed to the binding, which decodes them as it does the pictures it carries.
const Dossier = 'pictures/2x/';

export class Renditions {
  constructor(liaison) {
    this.liaison = liaison;
    this.chargees = new Map();
  }

  // One rendition, fetched once; resolves when the core has it. A fetch that fails is not kept:
  // the next call fetches again.
  charger(nom) {
    let promesse = this.chargees.get(nom);
    if (!promesse) {
      promesse = fetch(`${Dossier}${encodeURIComponent(nom)}.gif`).then(async (reponse) => {
        if (!reponse.ok) throw new Error(`${reponse.url}: ${reponse.status}`);
        this.liaison.donnerRendition(nom, new Uint8Array(await reponse.arrayBuffer()));
      });
      promesse.catch(() => this.chargees.delete(nom));
      this.chargees.set(nom, promesse);
    }
    return promesse;
  }

  // Every rendition the site holds (its list is built with it); `arrivee` is told each name.
  async toutes(arrivee) {
    const reponse = await fetch(`${Dossier}liste.json`);
    if (!reponse.ok) throw new Error(`${reponse.url}: ${reponse.status}`);
    const noms = await reponse.json();
    await Promise.all(noms.map((nom) => this.charger(nom).then(() => arrivee(nom))));
  }
}
