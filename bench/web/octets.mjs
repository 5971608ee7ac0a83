// The bytes of a first visit: a fresh Chromium profile opens the site served by
// scripts/serveur_web.mjs, plays nothing, and stays until the service worker has kept the whole
// site; every body the server sends is counted, as it is and as its gzip and brotli copies
// would send it (a file without copies travels as it is in every column). Two sums: what the
// page loads before the game's first frame, and the whole visit, the worker's copy of the
// site included (a file the page had already loaded costs the worker a 304, no body).
//   node bench/web/octets.mjs [SITE] [RATIO]   (defaults: build-wasm/site, 1)
// Needs the browser tests' npm packages (scripts/web_setup.sh) and Debian's Chromium.
import { mkdtemp, rm, stat } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { servir } from '../../scripts/serveur_web.mjs';

const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.resolve(process.argv[2] ?? path.join(racine, 'build-wasm/site'));
const ratio = Number(process.argv[3] ?? 1);
const modules = process.env.HYDRELLE_NODE_MODULES ?? path.join(racine, 'build-wasm/tests/web/node_modules');
const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');

const kio = (n) => `${(n / 1024).toFixed(1)} KiB`;
async function taille(f) {
  try {
    return (await stat(f)).size;
  } catch {
    return null;
  }
}

// Each file's bytes as it is and as each coding would send it.
async function tailles(chemin) {
  const f = path.join(site, chemin);
  const brut = await taille(f);
  return { brut, gzip: (await taille(`${f}.gz`)) ?? brut, br: (await taille(`${f}.br`)) ?? brut };
}

const { serveur, adresse } = await servir(site, 0);
const envoyes = [];  // [chemin, moment] of each 200 answer, in order
let premiereImage = null;
serveur.on('request', (requete, reponse) => {
  reponse.on('finish', () => {
    if (reponse.statusCode !== 200) return;
    let chemin = decodeURIComponent(new URL(requete.url, adresse).pathname.slice(1));
    if (chemin === '' || chemin.endsWith('/')) chemin += 'index.html';
    envoyes.push({ chemin, avant: premiereImage === null, accepte: requete.headers['accept-encoding'] ?? 'nothing' });
  });
});

const profil = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-octets-'));
const contexte = await chromium.launchPersistentContext(profil, {
  executablePath: process.env.HYDRELLE_CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  viewport: { width: 800, height: 700 },
  deviceScaleFactor: ratio,
});
try {
  const page = contexte.pages()[0] ?? (await contexte.newPage());
  await page.goto(adresse);
  await page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);
  premiereImage = envoyes.length;
  if (ratio > 1) await page.waitForFunction(() => performance.getEntriesByName('hydrelle-renditions').length > 0);
  // The worker active: it has kept every file of the site.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await new Promise((r) => setTimeout(r, 500));
} finally {
  await contexte.close();
  await rm(profil, { recursive: true, force: true });
  serveur.close();
}

const accepte = [...new Set(envoyes.map((e) => e.accepte))].join('; ');
console.log(`First visit of ${site} at ratio ${ratio} (fresh Chromium profile, accepting ${accepte}).`);
console.log('Bodies sent, per file, as it is / gzip copy / brotli copy:');
const sommes = { avant: { brut: 0, gzip: 0, br: 0, n: 0 }, tout: { brut: 0, gzip: 0, br: 0, n: 0 }, faces: { brut: 0, gzip: 0, br: 0, n: 0 } };
for (const e of envoyes) {
  const t = await tailles(e.chemin);
  if (t.brut === null) continue;
  console.log(`  ${e.avant ? '*' : ' '} ${e.chemin.padEnd(36)} ${kio(t.brut).padStart(11)} ${kio(t.gzip).padStart(11)} ${kio(t.br).padStart(11)}`);
  const cles = ['tout', ...(e.avant ? ['avant'] : []), ...(/^fonts\/.*\.(woff2|ttf)$/.test(e.chemin) ? ['faces'] : [])];
  for (const k of cles) {
    for (const c of ['brut', 'gzip', 'br']) sommes[k][c] += t[c];
    sommes[k].n += 1;
  }
}
const ligne = (nom, s) => console.log(`  ${nom.padEnd(56)} ${String(s.n).padStart(3)} files ${kio(s.brut).padStart(11)} ${kio(s.gzip).padStart(11)} ${kio(s.br).padStart(11)}`);
console.log('Sums (raw / gzip / brotli):');
ligne("* before the game's first frame", sommes.avant);
ligne("the whole visit, the worker's copy of the site included", sommes.tout);
ligne('of which the faces', sommes.faces);
