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

const rect = (texte) => {
  const [left, top, width, height] = texte.trim().split(/\s+/).map(Number);
  return { left, top, width, height };
};

// Per river a map pixel that lights it and no other; a pixel of the bare map far from every
// river; the tool's own output, which points_renditions reads.
export function pointsRivieres() {
  const texte = lancer('points_rivieres_web');
  const points = new Map();
  let ailleurs = null;
  for (const ligne of texte.trim().split('\n')) {
    const champs = ligne.split(' ');
    if (champs[0] === 'ailleurs') ailleurs = { x: Number(champs[1]), y: Number(champs[2]) };
    else if (/^\d+$/.test(champs[0])) points.set(Number(champs[0]), { x: Number(champs[1]), y: Number(champs[2]) });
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
  for (const ligne of texte.trim().split('\n')) {
    const champs = ligne.split(' ');
    if (champs[0] === 'etiquette') etiquettes.push(rect(champs.slice(1).join(' ')));
    // Its other lines ("couche", "lac") serve the desktop's sweep, not these tests.
    else if (/^\d+$/.test(champs[0])) fins.set(Number(champs[0]), { x: Number(champs[1]), y: Number(champs[2]) });
  }
  if (fins.size !== 37) throw new Error(`points_renditions: ${texte}`);
  return { fins, etiquettes };
}

// Per river the stem of its pictures, its question, its blue overlay's rectangle and its name
// labels' rectangles.
export function catalogue() {
  const rivieres = lancer('catalogue_rivieres')
    .trim()
    .split('\n')
    .map((ligne) => {
      const [index, radical, question, bleue, ...noms] = ligne.split('\t');
      return { index: Number(index), radical, question, bleue: rect(bleue), noms: noms.map(rect) };
    });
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
  let courante = null;
  for (const ligne of texte.trim().split('\n')) {
    const champs = ligne.split(' ');
    if (champs[0] === 'riviere') {
      const [k, left, top, width, height] = champs.slice(1).map(Number);
      courante = { rect: { left, top, width, height }, pleins: [], partiels: [] };
      rivieres.set(k, courante);
    } else {
      const [x, y, r, g, b, a] = champs.map(Number);
      if (a === 255) courante.pleins.push({ x, y, couleur: [r, g, b] });
      else courante.partiels.push({ x, y, couleur: [r, g, b], alpha: a });
    }
  }
  if (rivieres.size !== indices.length) throw new Error(`appareil_rivieres: ${rivieres.size} rivers drawn`);
  return rivieres;
}

// Where a finger taps and a mouse misses, at `echelle` CSS pixels per map pixel: per river a map
// pixel off its line by up to 8 CSS pixels (`ecart`, in CSS pixels) and one 2 map pixels off it
// where a mouse lights nothing; a land pixel beyond a finger's reach of every line.
export function pointsDoigt(echelle) {
  const texte = lancer('points_doigt', '', [String(echelle)]);
  const taps = new Map();
  const pres = new Map();
  let terre = null;
  for (const ligne of texte.trim().split('\n')) {
    const c = ligne.split(' ');
    if (c[0] === 'terre') terre = { x: Number(c[1]), y: Number(c[2]) };
    else if (c[0] === 'pres') pres.set(Number(c[1]), { x: Number(c[2]), y: Number(c[3]) });
    else taps.set(Number(c[0]), { x: Number(c[1]), y: Number(c[2]), ecart: Number(c[3]) });
  }
  if (taps.size !== 37 || pres.size !== 37 || !terre) throw new Error(`points_doigt: ${texte}`);
  return { taps, pres, terre };
}
