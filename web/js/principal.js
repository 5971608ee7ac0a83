// The page's entry: loads the faces and the core side by side, builds the game, paints its first
// frame, then forwards every event to the core and shows what it changed.
import './installation.js';
import { Annonce } from './annonce.js';
import { Boutons } from './boutons.js';
import { brancherClavier } from './clavier.js';
import { hote } from './hote.js';
import { Images } from './images.js';
import { Liaison } from './liaison.js';
import { brancherDoigt } from './doigt.js';
import { ratioAffiche, suivreEchelle } from './disposition.js';
import { brancherPointeur } from './pointeur.js';
import { MotsApropos } from './mots_apropos.js';
import { chargerPolices } from './polices.js';
import { Renditions } from './renditions.js';
import { Rendu, ToutLePanneau } from './rendu.js';

const canvas = document.getElementById('carte');
const liaison = await Promise.all([chargerPolices(), Liaison.charger(hote)])
  .then(([, l]) => {
    // The core measures its labels as it builds them: the faces are in by now.
    l.creer();
    return l;
  })
  .catch((e) => {
    // Without the faces or the core there is no game: the page says so and offers to try
    // again (index.html), and goes no further.
    console.info('Hydrelle:', e);
    globalThis.hydrelleEchec?.('chargement');
    return new Promise(() => {});
  });

const images = new Images(liaison);
const rendu = new Rendu(canvas, liaison, images);
const annonce = new Annonce(document.getElementById('annonce'), liaison);
const renditions = new Renditions(liaison);
const boutons = new Boutons(liaison, apres);
const motsApropos = new MotsApropos(document.getElementById('mots-apropos'), liaison, boutons);
let toutRepeindre = false;

// After every event: what the core marked is repainted, and the buttons and the live region
// follow; nothing changes on screen or in the page's text without a mark.
function apres() {
  const marquees = liaison.sales();
  const sales = toutRepeindre ? [ToutLePanneau] : marquees;
  toutRepeindre = false;
  if (sales.length === 0) return;
  const elements = liaison.affichage();
  rendu.peindre(elements, sales);
  boutons.placer(elements);
  motsApropos.actualiser(elements);
  annonce.actualiser();
}

// Repaints everything at the next frame; several calls before it make one repaint.
let demande = null;
function repeindreTout() {
  toutRepeindre = true;
  demande ??= requestAnimationFrame(() => {
    demande = null;
    apres();
  });
}

// Device pixels per map pixel, and the renditions they ask for: the screen's pixel ratio times
// the map's shown scale, followed as the page is zoomed, moved to another screen or resized.
// The renditions are a bonus: while the site does not give them, the game shows the pictures it
// carries, and asks again a little later, then less and less often, and as the network returns.
let renditionsDemandees = false;
let relance = null;
let delaiRelance = 5000;
function relancer() {
  if (relance !== null) return;
  const encore = () => {
    clearTimeout(relance);
    removeEventListener('online', encore);
    relance = null;
    dimensionner().then(apres);
  };
  relance = setTimeout(encore, delaiRelance);
  delaiRelance = Math.min(2 * delaiRelance, 120000);
  addEventListener('online', encore);
}
async function dimensionner() {
  const ratio = ratioAffiche(canvas);
  let fines = liaison.avecRendition(ratio);
  if (fines) fines = await renditions.charger('Fond').then(() => true, () => false);
  if (liaison.avecRendition(ratio) && !fines) relancer();
  rendu.dimensionner(ratio, fines);
  toutRepeindre = true;
  if (fines && !renditionsDemandees) {
    renditionsDemandees = true;
    renditions.toutes(repeindreTout).then(() => {
      requestAnimationFrame(() => setTimeout(() => performance.mark('hydrelle-renditions')));
    }, () => {
      renditionsDemandees = false;
      relancer();
    });
  }
}
function suivreEcran() {
  matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    suivreEcran();
    dimensionner().then(apres);
  }, { once: true });
}

await dimensionner();
apres();
// The canvas shows the map now: the picture beneath it has done its part.
document.getElementById('apercu')?.remove();
suivreEcran();
suivreEchelle(canvas, () => dimensionner().then(apres));
boutons.commencer.focus();
brancherPointeur(canvas, liaison, apres);
brancherDoigt(canvas, liaison, apres);
brancherClavier(canvas, liaison, apres);
// Once the frame that shows the map is made: the task after the next frame's callbacks.
requestAnimationFrame(() => setTimeout(() => {
  performance.mark('hydrelle-premiere-image');
  // What the first frame did without: every overlay, the credits.
  liaison.completer();
  apres();
}));
