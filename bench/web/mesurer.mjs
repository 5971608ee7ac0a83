// The browser edition measured: the site's transfer size by kind, raw and gzipped; page load to
// the first frame with the map over cold loads in headless Chromium, beside a blank page's load
// in the same run; and a pointer move through the binding, beside the native hover benchmark.
//   node bench/web/mesurer.mjs [BUILD_WASM] [LOADS] [NATIVE_BUILD]   (defaults: build-wasm, 20, build)
// Needs the wasm build with its site and the browser tests' npm packages (scripts/web_setup.sh).
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readdir, readFile, rm, stat, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

import { servir } from '../../scripts/serveur_web.mjs';

const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const build = path.resolve(process.argv[2] ?? path.join(racine, 'build-wasm'));
const chargements = Number(process.argv[3] ?? 20);
const natif = path.resolve(process.argv[4] ?? path.join(racine, 'build'));
const site = path.join(build, 'site');
const { chromium } = createRequire(path.join(build, 'tests/web/node_modules/x.js'))('playwright-core');

const ko = (n) => `${(n / 1024).toFixed(1)} KB`;
const mediane = (v) => {
  const t = [...v].sort((a, b) => a - b);
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};

// --- Transfer size: each file as a server sends it, and gzipped at level 9 as one could.
async function fichiers(dossier, filtre = () => true) {
  const noms = await readdir(dossier);
  return noms.filter(filtre).map((n) => path.join(dossier, n));
}
async function tailles(liste) {
  let brut = 0;
  let gz = 0;
  let envoye = 0;
  for (const f of liste) {
    const octets = await readFile(f);
    const g = gzipSync(octets, { level: 9 }).length;
    brut += octets.length;
    gz += g;
    // A server sends a file compressed only where that makes it smaller (never a GIF's LZW).
    envoye += Math.min(g, octets.length);
  }
  return { brut, gz, envoye, n: liste.length };
}

async function mesurerTailles() {
  const sortes = [
    ['wasm (core, binding, 1x pictures)', [path.join(site, 'hydrelle.wasm')]],
    // What the page loads: page.js, its modules and the emscripten glue folded into one file.
    ['JS (page.js: page modules + emscripten glue)', [path.join(site, 'page.js')]],
    ['page (HTML with its CSS, list of renditions)',
      [path.join(site, 'index.html'), path.join(site, 'pictures/2x/liste.json')]],
    // At ratio 1; at ratio 2 the page shows the map's rendition, which is fetched once for both.
    ['map shown before the core (1x Fond.gif)', [path.join(site, 'pictures/Fond.gif')]],
    ['2x pictures (fetched at ratio > 1)', await fichiers(path.join(site, 'pictures/2x'), (n) => n.endsWith('.gif'))],
    ['fonts (two Hydrelle Sans WOFF2)', await fichiers(path.join(site, 'fonts'), (n) => n.endsWith('.woff2'))],
    ['icons', [path.join(site, 'favicon.ico'), ...(await fichiers(path.join(site, 'icons')))]],
  ];
  const resultats = new Map();
  console.log('Transfer size of build-wasm/site, per kind (gzip -9 of each file):');
  for (const [nom, liste] of sortes) {
    const t = await tailles(liste);
    resultats.set(nom, t);
    console.log(`  ${nom.padEnd(40)} ${String(t.n).padStart(4)} files  ${ko(t.brut).padStart(10)} raw  ${ko(t.gz).padStart(10)} gzip`);
  }
  // The 1x pictures travel inside the wasm: their bytes, gzipped together as they lie in it.
  const unX = await fichiers(path.join(racine, 'assets/pictures'), (n) => n.endsWith('.gif'));
  const ensemble = Buffer.concat(await Promise.all(unX.map((f) => readFile(f))));
  console.log(`  ${'  of which 1x pictures inside the wasm'.padEnd(40)} ${String(unX.length).padStart(4)} files  ` +
    `${ko(ensemble.length).padStart(10)} raw  ${ko(gzipSync(ensemble, { level: 9 }).length).padStart(10)} gzip (estimate)`);
  const somme = (...noms) => noms.reduce((s, n) => s + resultats.get(n).envoye, 0);
  const [w, j, p, apercu, x2] = [...resultats.keys()];
  console.log(`  sent at ratio 1, wasm + JS + page + map shown first (1x pictures inside):  ${ko(somme(w, j, p, apercu))} (target 150 KB)`);
  console.log(`  sent at ratio 2, the same + the 2x pictures (not gzipped): ${ko(somme(w, j, p, x2))}`);
}

// --- Load: each load in a browser of its own with a fresh profile; the page and a blank one
// take turns, so that a change of load on the machine falls on both.
async function navigateur() {
  const profil = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-bench-'));
  const contexte = await chromium.launchPersistentContext(profil, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    viewport: { width: 800, height: 700 },
  });
  return { contexte, page: contexte.pages()[0] ?? (await contexte.newPage()),
    fermer: async () => { await contexte.close(); await rm(profil, { recursive: true, force: true }); } };
}

// The first frame with the map is the first contentful paint the browser reports: the map's
// picture, or the canvas if the core is first; nothing else in the page is drawn before it. The
// game's first frame (the canvas drawn, the buttons in place, playable) is the page's own mark,
// set in the task after that frame. Beside them, a blank page's load event, and the first paint
// of a page holding nothing but the map's picture: the least any page showing the map can take.
async function mesurerChargements(adresse, blanche) {
  const premiere = [];
  const jeu = [];
  const vide = [];
  const seule = [];
  const peinture = () => performance.getEntriesByName('first-contentful-paint')[0]?.startTime;
  for (let k = 0; k < chargements; ++k) {
    const tours = ['carte', 'vide', 'seule'];
    for (const tour of k % 2 ? tours.reverse() : tours) {
      const b = await navigateur();
      if (tour === 'carte') {
        await b.page.goto(adresse);
        await b.page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);
        await b.page.waitForFunction(peinture);
        premiere.push(await b.page.evaluate(peinture));
        jeu.push(await b.page.evaluate(() => performance.getEntriesByName('hydrelle-premiere-image')[0].startTime));
      } else if (tour === 'seule') {
        await b.page.goto(`${blanche}carte.html`);
        await b.page.waitForFunction(peinture);
        seule.push(await b.page.evaluate(peinture));
      } else {
        await b.page.goto(blanche, { waitUntil: 'load' });
        vide.push(await b.page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
      }
      await b.fermer();
    }
  }
  const ligne = (nom, v) => console.log(`  ${nom.padEnd(62)} median ${mediane(v).toFixed(1)}  (min ${Math.min(...v).toFixed(1)}, max ${Math.max(...v).toFixed(1)})`);
  console.log(`\nPage load in headless Chromium from 127.0.0.1, ${chargements} cold loads each (fresh profile), ms from navigation start:`);
  ligne('first frame with the map (first contentful paint):', premiere);
  ligne("the game's first frame, playable (mark after that frame):", jeu);
  ligne("a blank page's load event:", vide);
  ligne("a page holding only the map's picture, its first paint:", seule);
  const b = mediane(vide);
  console.log(`  ratio first frame with the map / blank load: ${(mediane(premiere) / b).toFixed(2)} (target 2);` +
    ` the game's first frame: ${(mediane(jeu) / b).toFixed(2)}; the map's picture alone: ${(mediane(seule) / b).toFixed(2)}`);
}

// --- A pointer move: every pixel of the map in turn, as the native sweep through the routing
// does; through the binding alone (hy_bouger, then hy_repeindre as the page asks after each
// event), and as a pointer event the page handles, repaint included.
async function mesurerSurvol(adresse) {
  const b = await navigateur();
  await b.page.goto(adresse);
  await b.page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);
  const r = await b.page.evaluate(async () => {
    const { Liaison } = await import('./js/liaison.js');
    const { hote } = await import('./js/hote.js');
    // A core of its own, beside the page's.
    const l = await Liaison.charger(hote);
    l.creer();
    l.completer();
    const balayer = (bouger) => {
      const t0 = performance.now();
      for (let y = 0; y < 604; ++y) for (let x = 0; x < 582; ++x) bouger(x + 0.5, y + 0.5);
      return (performance.now() - t0) / (582 * 604);
    };
    const liaison = [];
    for (let k = 0; k < 6; ++k) liaison.push(balayer((x, y) => { l.bouger(x, y, 1); l.sales(); }));
    const evenement = (cible) => (x, y) => cible.dispatchEvent(new PointerEvent('pointermove',
      { clientX: x, clientY: y, pointerType: 'mouse', button: -1, bubbles: true }));
    const canvas = document.getElementById('carte');
    // What the browser takes to make and dispatch the event, to a listener that does nothing.
    const vide = document.createElement('div');
    vide.addEventListener('pointermove', () => {});
    document.body.append(vide);
    const page = [];
    const seul = [];
    for (let k = 0; k < 4; ++k) {
      page.push(balayer(evenement(canvas)));
      seul.push(balayer(evenement(vide)));
    }
    vide.remove();
    return { liaison: liaison.slice(1), page: page.slice(1), seul: seul.slice(1) };
  });
  await b.fermer();
  console.log('\nA pointer move over every pixel of the map in turn (351,528 moves), per move:');
  console.log(`  through the binding (hy_bouger + hy_repeindre), in the page: median ${(mediane(r.liaison) * 1000).toFixed(3)} µs`);
  console.log(`  as a pointer event in the page, repaint included:           median ${(mediane(r.page) * 1000).toFixed(3)} µs   (target 20 µs)`);
  console.log(`  of which the browser's own making and dispatch of the event: median ${(mediane(r.seul) * 1000).toFixed(3)} µs (to a listener doing nothing)`);
  const banc = path.join(natif, 'bench/bench_survol');
  try {
    await stat(banc);
  } catch {
    console.log(`  native: ${banc} not built`);
    return;
  }
  const sortie = execFileSync(banc, ['--benchmark_filter=SweepWholePanelThroughRouting', '--benchmark_format=json'], { encoding: 'utf8' });
  const m = JSON.parse(sortie).benchmarks[0];
  const unite = { ns: 1e-3, us: 1, ms: 1e3 }[m.time_unit];
  console.log(`  native bench_survol SweepWholePanelThroughRouting: ${(m.real_time * unite / (582 * 604)).toFixed(3)} µs wall, ${(m.cpu_time * unite / (582 * 604)).toFixed(3)} µs CPU per move`);
}

const blanc = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-blanc-'));
await writeFile(path.join(blanc, 'index.html'), '<!DOCTYPE html><html lang="fr"><title>blanc</title></html>\n');
await writeFile(path.join(blanc, 'carte.html'),
  '<!DOCTYPE html><html lang="fr"><title>carte</title><img src="Fond.gif" width="582" height="604" alt=""></html>\n');
await writeFile(path.join(blanc, 'Fond.gif'), await readFile(path.join(site, 'pictures/Fond.gif')));
// The site carries its modules folded into page.js only: the pointer's measure imports the
// binding's module, which the build keeps where it folded it, beside a copy of the site.
const modules = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-modules-'));
await cp(site, modules, { recursive: true });
await cp(path.join(build, 'web/page/js'), path.join(modules, 'js'), { recursive: true });
await cp(path.join(build, 'web/page/hydrelle.js'), path.join(modules, 'hydrelle.js'));
const serveurs = [await servir(site, 0), await servir(blanc, 0), await servir(modules, 0)];
try {
  await mesurerTailles();
  await mesurerChargements(serveurs[0].adresse, serveurs[1].adresse);
  await mesurerSurvol(serveurs[2].adresse);
} finally {
  for (const { serveur } of serveurs) serveur.close();
  await rm(blanc, { recursive: true, force: true });
  await rm(modules, { recursive: true, force: true });
}
