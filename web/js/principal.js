// The page's entry: loads the faces and the core side by side, builds the game, paints its first
// frame, then forwards every event to the core and shows what it changed.
import { Annonce } from './annonce.js';
import { Boutons } from './boutons.js';
import { hote } from './hote.js';
import { Images } from './images.js';
import { Liaison } from './liaison.js';
import { brancherPointeur } from './pointeur.js';
import { chargerPolices } from './polices.js';
import { Renditions } from './renditions.js';
import { Rendu, ToutLePanneau } from './rendu.js';

const canvas = document.getElementById('carte');
const [, liaison] = await Promise.all([chargerPolices(), Liaison.charger(hote)]);
// The core measures its labels as it builds them: the faces are in by now.
liaison.creer();

const images = new Images(liaison);
const rendu = new Rendu(canvas, liaison, images);
const annonce = new Annonce(document.getElementById('annonce'), liaison);
const renditions = new Renditions(liaison);
let toutRepeindre = true;

// After every event: what the core marked is repainted, and the buttons and the live region
// follow; nothing changes on screen or in the page's text without a mark.
function apres() {
  const sales = toutRepeindre ? [ToutLePanneau] : liaison.sales();
  if (toutRepeindre) liaison.sales();
  toutRepeindre = false;
  if (sales.length === 0) return;
  const elements = liaison.affichage();
  rendu.peindre(elements, sales);
  boutons.placer(elements);
  boutons.legender();
  annonce.actualiser();
}
const boutons = new Boutons(liaison, apres);

// Repaints everything at the next frame; several calls before it make one repaint.
let demande = null;
function repeindreTout() {
  toutRepeindre = true;
  demande ??= requestAnimationFrame(() => {
    demande = null;
    apres();
  });
}

// The screen's pixel ratio, and the renditions it asks for; followed as the page is zoomed or
// moved to another screen.
let renditionsDemandees = false;
async function suivreRatio() {
  const ratio = window.devicePixelRatio;
  const fines = liaison.avecRendition(ratio);
  if (fines) await renditions.charger('Fond');
  rendu.dimensionner(ratio, fines);
  toutRepeindre = true;
  if (fines && !renditionsDemandees) {
    renditionsDemandees = true;
    renditions.toutes(repeindreTout).then(() => {
      requestAnimationFrame(() => setTimeout(() => performance.mark('hydrelle-renditions')));
    });
  }
  matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', () => suivreRatio().then(apres), { once: true });
}

await suivreRatio();
apres();
boutons.commencer.focus();
brancherPointeur(canvas, liaison, apres);
// Once the frame that shows the map is made: the task after the next frame's callbacks.
requestAnimationFrame(() => setTimeout(() => {
  performance.mark('hydrelle-premiere-image');
  // What the first frame did without: every overlay, the credits.
  liaison.completer();
  apres();
}));
