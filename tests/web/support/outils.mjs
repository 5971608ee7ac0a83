// What the tests point at and read, from the core and the pictures it carries: the small
// programs built with the wasm build, run under node.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = path.dirname(fileURLToPath(import.meta.url));
const dossier = process.env.HYDRELLE_OUTILS ?? path.resolve(ici, '../../../build-wasm/tests/web');

function lancer(outil, entree = '', args = []) {
  try {
    return execFileSync(process.execPath, ['--no-experimental-fetch', path.join(dossier, `${outil}.js`), ...args], {
      input: entree,
      encoding: 'utf8',
      stdio: ['pipe', 'pipe', 'pipe'],
    });
  } catch (e) {
    // An emscripten program's own source follows its message: the first line says enough.
    throw new Error(`${outil} failed: ${String(e.stderr ?? e.message).split('\n')[0]}`);
  }
}

// The tools print one JSON object a line, its `quoi` naming what the line gives
// (tests/support/ligne_oracle.h); a line that does not parse fails the reader.
function lignes(outil, texte) {
  return texte
    .split('\n')
    .filter((ligne) => ligne !== '')
    .map((ligne) => {
      try {
        return JSON.parse(ligne);
      } catch (e) {
        throw new Error(`${outil}: not an oracle line: ${ligne}`);
      }
    });
}

// Per river a map pixel that lights it and no other; a pixel of the bare map far from every
// river; the tool's own output, which points_renditions reads.
export function pointsRivieres() {
  const texte = lancer('points_rivieres_web');
  const points = new Map();
  let ailleurs = null;
  for (const l of lignes('points_rivieres', texte)) {
    if (l.quoi === 'ailleurs') ailleurs = { x: l.x, y: l.y };
    else if (l.quoi === 'point') points.set(l.riviere, { x: l.x, y: l.y });
  }
  if (points.size !== 37 || !ailleurs) throw new Error(`points_rivieres: ${texte}`);
  return { points, ailleurs, texte };
}

// Per river the device pixel of its blue rendition nearest its point, at a ratio of 2, and
// every name label's rectangle.
export function pointsRenditions(texteRivieres) {
  const texte = lancer('points_renditions_web', texteRivieres);
  const fins = new Map();
  const etiquettes = [];
  for (const l of lignes('points_renditions', texte)) {
    if (l.quoi === 'etiquette') etiquettes.push(l.rect);
    // Its other lines ("couche", "lac") serve the desktop's sweep, not these tests.
    else if (l.quoi === 'rendition') fins.set(l.riviere, { x: l.x, y: l.y });
  }
  if (fins.size !== 37) throw new Error(`points_renditions: ${texte}`);
  return { fins, etiquettes };
}

// Per river the stem of its pictures, its question, its blue overlay's rectangle and its name
// labels' rectangles.
export function catalogue() {
  const rivieres = lignes('catalogue_rivieres', lancer('catalogue_rivieres'))
    .filter((l) => l.quoi === 'riviere')
    .map((l) => ({ index: l.riviere, radical: l.radical, question: l.question, bleue: l.bleue, noms: l.noms }));
  if (rivieres.length !== 37) throw new Error('catalogue_rivieres: not 37 rivers');
  return rivieres;
}

// The core's drawing of the blue renditions of rivers `indices` for a screen of `ratio`
// between 1 and 2: per river its device rectangle, the device pixels drawn at full strength
// with their colour, and those drawn in part with their premultiplied colour and alpha.
export function appareilRivieres(ratio, indices) {
  const dossierTemporaire = mkdtempSync(path.join(os.tmpdir(), 'hydrelle-appareil-'));
  const fichier = path.join(dossierTemporaire, 'dessins.txt');
  let texte;
  try {
    lancer('appareil_rivieres', '', [String(ratio), fichier, ...indices.map(String)]);
    texte = readFileSync(fichier, 'utf8');
  } finally {
    rmSync(dossierTemporaire, { recursive: true, force: true });
  }
  const rivieres = new Map();
  for (const l of lignes('appareil_rivieres', texte)) {
    if (l.quoi === 'dessin') {
      rivieres.set(l.riviere, { rect: l.rect, pleins: [], partiels: [] });
    } else if (l.quoi === 'pixel') {
      const dessin = rivieres.get(l.riviere);
      if (!dessin) throw new Error(`appareil_rivieres: a pixel of river ${l.riviere} before its drawing`);
      const [r, g, b, a] = l.rgba;
      if (a === 255) dessin.pleins.push({ x: l.x, y: l.y, couleur: [r, g, b] });
      else dessin.partiels.push({ x: l.x, y: l.y, couleur: [r, g, b], alpha: a });
    }
  }
  if (rivieres.size !== indices.length) throw new Error(`appareil_rivieres: ${rivieres.size} rivers drawn`);
  return rivieres;
}

// The device pixels that show each map pixel at `ratio`, by the core's own rule: an array
// indexed by the map pixel, along either axis, of its device pixels in order.
const pixelsParRatio = new Map();
export function pixelsAppareil(ratio) {
  if (!pixelsParRatio.has(ratio)) {
    const pixels = [];
    for (const l of lignes('pixels_appareil', lancer('pixels_appareil_web', '', [String(ratio)]))) {
      if (l.quoi !== 'pixels') continue;
      if (l.nombre < 1) throw new Error(`pixels_appareil: no device pixel shows map pixel ${l.logique} at ${ratio}`);
      pixels[l.logique] = Array.from({ length: l.nombre }, (_, k) => l.premier + k);
    }
    if (pixels.length < 604 || pixels.includes(undefined))
      throw new Error(`pixels_appareil: ${pixels.length} map pixels at ${ratio}`);
    pixelsParRatio.set(ratio, pixels);
  }
  return pixelsParRatio.get(ratio);
}

// Where a finger taps and a mouse misses, at `echelle` CSS pixels per map pixel: per river a map
// pixel off its line by up to 8 CSS pixels (`ecart`, in CSS pixels) and one 2 map pixels off it
// where a mouse lights nothing; a land pixel beyond a finger's reach of every line.
export function pointsDoigt(echelle) {
  const texte = lancer('points_doigt', '', [String(echelle)]);
  const taps = new Map();
  const pres = new Map();
  let terre = null;
  for (const l of lignes('points_doigt', texte)) {
    if (l.quoi === 'terre') terre = { x: l.x, y: l.y };
    else if (l.quoi === 'pres') pres.set(l.riviere, { x: l.x, y: l.y });
    else if (l.quoi === 'tape') taps.set(l.riviere, { x: l.x, y: l.y, ecart: l.ecart });
  }
  if (taps.size !== 37 || pres.size !== 37 || !terre) throw new Error(`points_doigt: ${texte}`);
  return { taps, pres, terre };
}

// A whole game answered right with the keyboard alone, as the core plays it when its clock
// stands at `seconde`: per question the river asked, the keys to press (the page's key names)
// and the live region's text after them.
export function partieClavier(seconde) {
  const questions = lignes('partie_clavier', lancer('partie_clavier', '', [String(seconde)]))
    .filter((l) => l.quoi === 'question')
    .map((l) => ({ riviere: l.riviere, touches: l.touches.split(' '), annonce: l.annonce }));
  if (questions.length !== 37) throw new Error(`partie_clavier: ${questions.length} questions`);
  return questions;
}
