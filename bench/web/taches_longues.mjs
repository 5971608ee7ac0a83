// The page's long tasks as it loads, on this machine, without throttling: each task over 50 ms
// that a PerformanceObserver('longtask') sees, with what ran in it, in a plain headless Chromium
// at a desktop's ratio 1, at Lighthouse's phone (412x823, ratio 1.75) and at a phone of ratio 3
// (360x640). Each load is in a browser of its own with a fresh profile.
//
// What ran in a task comes from two places, both installed before the page's own scripts:
//  - the core's calls: WebAssembly.instantiate is wrapped so that every function the module
//    exports is timed when called from JavaScript (the outermost call only: a call back into the
//    core from inside one counts for the outer), named by the glue in page.js (hy_creer, ...);
//  - a CPU profile over the load (CDP Profiler, 100 us samples), whose samples inside the task
//    are summed by function, self time: the core's functions by their index in the module, named
//    by the export they ran under, and the page's by their names in page.js;
//  - a trace of the renderer's main thread (the DevTools timeline's categories), whose events
//    inside the task are summed by kind, self time: script, style, layout, paint, image decoding,
//    garbage collection, compiling..., for what the profile shows only as "(program)".
// The profiler and the trace slow the page (by some 10 % here); the tasks' lengths are those the
// observer sees with them running. PROFIL=0 leaves both out.
//
//   (cd bench/web/lighthouse && npm ci)
//   node bench/web/taches_longues.mjs [SITE] [LOADS]      (defaults: build-wasm/site, 3)
//   SHAPES="1280x800@1 360x640@3m" picks the screens (m: a phone, with touch);
//   CHROMIUM_FLAGS="..." adds switches to the browser's command line.
// The marks the page sets, 'hydrelle-premiere-image' (the task after the first frame with the
// map) and 'hydrelle-renditions' (the same after the last rendition is drawn), are shown on the
// time line. Times are from the navigation's start. Two shared cores: figures vary from one
// load to the next by tens of percent; read several loads.
import { mkdtemp, readFile, rm, stat } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { servir } from '../../scripts/serveur_web.mjs';
import { paquet } from './lighthouse/paquets.mjs';

const { default: puppeteer } = await paquet('puppeteer-core');

const racine = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = path.resolve(process.argv[2] ?? path.join(racine, 'build-wasm/site'));
const chargements = Number(process.argv[3] ?? 3);
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
// More switches for the browser, to try what one changes (e.g. --js-flags=--no-wasm-lazy-compilation).
const autresDrapeaux = (process.env.CHROMIUM_FLAGS ?? '').split(/\s+/).filter(Boolean);
const profiler = process.env.PROFIL !== '0';
const Formes = (process.env.SHAPES ?? '1280x800@1 412x823@1.75m 360x640@3m').split(/\s+/).filter(Boolean).map((f) => {
  const m = /^(\d+)x(\d+)@([\d.]+)(m?)$/.exec(f);
  if (!m) {
    console.error(`${f}: a screen is WIDTHxHEIGHT@RATIO, with m after it for a phone`);
    process.exit(2);
  }
  return { nom: f, width: Number(m[1]), height: Number(m[2]), deviceScaleFactor: Number(m[3]), isMobile: !!m[4], hasTouch: !!m[4] };
});
if (!Number.isInteger(chargements) || chargements < 1) {
  console.error('usage: node bench/web/taches_longues.mjs [SITE] [LOADS]');
  process.exit(2);
}
for (const f of ['index.html', 'page.js', 'hydrelle.wasm']) {
  await stat(path.join(site, f)).catch(() => {
    console.error(`${path.join(site, f)}: missing; build the wasm edition first (scripts/web.sh)`);
    process.exit(1);
  });
}

// --- The core's names. The module's exports are minified; the glue in page.js says which is
// which (`t._hy_creer=t.asm.J`). The profile names the core's functions by their index.
const glue = await readFile(path.join(site, 'page.js'), 'utf8');
const nomExport = new Map();
for (const m of glue.matchAll(/\b\w+\._(\w+)=\w+\.asm\.([\w$]+)/g)) nomExport.set(m[2], m[1]);
if (![...nomExport.values()].includes('hy_creer')) {
  console.error('page.js: the glue no longer names the core\'s exports as expected (t._hy_creer=t.asm.X)');
  process.exit(1);
}
const nomIndice = indicesExports(await readFile(path.join(site, 'hydrelle.wasm')));

// Function index of each exported function, from the module's export section.
function indicesExports(octets) {
  let p = 8;
  const leb = () => {
    let r = 0;
    let d = 0;
    for (;;) {
      const o = octets[p++];
      r += (o & 0x7f) * 2 ** d;
      d += 7;
      if (!(o & 0x80)) return r;
    }
  };
  const noms = new Map();
  while (p < octets.length) {
    const id = octets[p++];
    const taille = leb();
    const fin = p + taille;
    if (id === 7) {
      for (let n = leb(); n > 0; --n) {
        const l = leb();
        const nom = octets.subarray(p, p + l).toString('utf8');
        p += l;
        const genre = octets[p++];
        const indice = leb();
        if (genre === 0) noms.set(indice, nomExport.get(nom) ?? nom);
      }
    }
    p = fin;
  }
  return noms;
}

const estWasm = (cadre) => cadre.url.startsWith('wasm://') || cadre.url.endsWith('.wasm') ||
  /^\$?func\d+$|^wasm-function\[\d+\]$/.test(cadre.functionName);

// A C++ name as a profile of a module built with its names (em++ --profiling-funcs) gives it,
// without its parameters, its templates' arguments and its namespaces.
function court(nom) {
  let sortie = '';
  let profondeur = 0;
  for (const c of nom.replaceAll('(anonymous namespace)::', '')) {
    if (c === '<') profondeur++;
    else if (c === '>') profondeur--;
    else if (c === '(' && profondeur === 0 && sortie) break;
    else if (profondeur === 0) sortie += c;
  }
  return sortie.replace(/\b(hydrelle|std|__2)::/g, '').trim() || nom;
}
// The export a frame of the core is, if it is one: by its index where the module has no names,
// by its own name where it has.
const nomsExports = new Set(nomExport.values());
const exporte = (cadre) => {
  if (nomsExports.has(cadre.functionName)) return cadre.functionName;
  const m = /^(?:\$?func|wasm-function\[)(\d+)\]?$/.exec(cadre.functionName);
  return m ? nomIndice.get(Number(m[1])) : undefined;
};

// A profile's function as this report names it: the core's inner functions, which have no names
// in the module, by the export they ran under.
function nommer(cadre, sous) {
  const f = cadre.functionName;
  if (estWasm(cadre)) {
    const nom = exporte(cadre);
    if (nom) return `${nom} (wasm)`;
    return `${court(f)} (wasm${sous ? ` under ${sous}` : ''})`;
  }
  // The timing wrapper (installer): what it shows is the call into the core itself.
  if (!cadre.url && f === 'exports.<computed>') return '(entering the core)';
  const fichier = cadre.url ? path.basename(new URL(cadre.url).pathname) || 'index.html' : '';
  return `${f || '(anonymous)'}${fichier ? ` ${fichier}:${cadre.lineNumber + 1}:${cadre.columnNumber + 1}` : ''}`;
}

// --- In the page, before its scripts.
function installer() {
  const m = { taches: [], appels: [], lcp: [], peintures: [] };
  window.hydrelleMesure = m;
  const decrire = (e) => (e ? `${e.localName}${e.id ? `#${e.id}` : ''}` : '(removed)');
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) m.taches.push({ debut: e.startTime, duree: e.duration });
  }).observe({ type: 'longtask', buffered: true });
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) m.lcp.push({ t: e.startTime, taille: e.size, element: decrire(e.element), url: e.url });
  }).observe({ type: 'largest-contentful-paint', buffered: true });
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) m.peintures.push({ nom: e.name, t: e.startTime });
  }).observe({ type: 'paint', buffered: true });
  const instancier = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (source, imports) {
    const r = await instancier.call(this, source, imports);
    const instance = r instanceof WebAssembly.Instance ? r : r.instance;
    const exports = {};
    let profondeur = 0;
    for (const [nom, f] of Object.entries(instance.exports)) {
      exports[nom] = typeof f !== 'function' ? f : function (...a) {
        if (profondeur++) {
          try {
            return f.apply(this, a);
          } finally {
            profondeur--;
          }
        }
        const t0 = performance.now();
        try {
          return f.apply(this, a);
        } finally {
          profondeur--;
          m.appels.push([nom, t0, performance.now()]);
        }
      };
    }
    // The glue reads only `exports` of the instance it is handed.
    const leurre = { exports };
    return r instanceof WebAssembly.Instance ? leurre : { module: r.module, instance: leurre };
  };
}

const Drapeaux = [
  '--no-sandbox',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-dev-shm-usage',
  ...autresDrapeaux,
];

const { serveur, adresse } = await servir(site, 0);

async function charger(forme) {
  const profil = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-taches-'));
  const navigateur = await puppeteer.launch({ executablePath: chromium, headless: true, args: Drapeaux, userDataDir: profil });
  try {
    const page = await navigateur.newPage();
    await page.setViewport(forme);
    await page.evaluateOnNewDocument(installer);
    let renditions = false;
    page.on('request', (r) => {
      if (r.url().endsWith('/pictures/2x/liste.json')) renditions = true;
    });
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    if (profiler) {
      await page.tracing.start({ categories: CategoriesTrace });
      await cdp.send('Profiler.enable');
      await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
      await cdp.send('Profiler.start');
    }
    await page.goto(adresse, { waitUntil: 'load' });
    const marque = (nom) => page.waitForFunction((n) => performance.getEntriesByName(n).length > 0, { timeout: 60000 }, nom);
    await marque('hydrelle-premiere-image');
    // The renditions, where the screen asks for them; then a quiet second for what follows.
    await new Promise((r) => setTimeout(r, 300));
    if (renditions) await marque('hydrelle-renditions');
    await new Promise((r) => setTimeout(r, 1000));
    const profile = profiler ? (await cdp.send('Profiler.stop')).profile : null;
    const trace = profiler ? JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8')) : null;
    const { metrics } = await cdp.send('Performance.getMetrics');
    const debutNavigation = metrics.find((x) => x.name === 'NavigationStart').value * 1000;
    const mesure = await page.evaluate(() => ({
      ...window.hydrelleMesure,
      marques: performance.getEntriesByType('mark').map((e) => ({ nom: e.name, t: e.startTime })),
      ratio: devicePixelRatio,
      canvas: [document.getElementById('carte').width, document.getElementById('carte').height],
    }));
    return { mesure, profile, trace: trace && filTrace(trace, debutNavigation), debutNavigation };
  } finally {
    await navigateur.close();
    await rm(profil, { recursive: true, force: true });
  }
}

const CategoriesTrace = [
  '-*', 'toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.execute',
  'blink.user_timing', 'loading',
];

// The page's main thread in a trace: its complete events, in ms from the navigation's start, with
// their self time (their length less that of the events directly inside them).
function filTrace(trace, debutNavigation) {
  const evenements = trace.traceEvents ?? trace;
  const fils = new Set();
  for (const e of evenements) {
    if (e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain') fils.add(`${e.pid}:${e.tid}`);
  }
  // The renderer that parsed the page (not that of the blank tab it was opened in).
  const html = evenements.find((e) => e.name === 'ParseHTML' && fils.has(`${e.pid}:${e.tid}`) &&
    String(e.args?.beginData?.url ?? '').startsWith(adresse));
  if (!html) return null;
  const liste = evenements
    .filter((e) => e.ph === 'X' && e.pid === html.pid && e.tid === html.tid && e.dur > 0)
    .map((e) => ({ nom: e.name, debut: e.ts / 1000 - debutNavigation, duree: e.dur / 1000 }))
    .sort((a, b) => a.debut - b.debut || b.duree - a.duree);
  const pile = [];
  for (const e of liste) {
    e.soi = e.duree;
    while (pile.length && pile.at(-1).debut + pile.at(-1).duree <= e.debut) pile.pop();
    if (pile.length) pile.at(-1).soi -= Math.min(e.duree, pile.at(-1).debut + pile.at(-1).duree - e.debut);
    pile.push(e);
  }
  return liste;
}

// The trace's names, as the kinds of work they are.
const Sortes = new Map(Object.entries({
  RunTask: 'task (not itemised)', 'ThreadControllerImpl::RunTask': 'task (not itemised)',
  FunctionCall: 'script', EvaluateScript: 'script', 'v8.evaluateModule': 'script', TimerFire: 'script',
  FireAnimationFrame: 'script', EventDispatch: 'script', 'v8.run': 'script', 'V8.Execute': 'script',
  'v8.callFunction': 'script', RunMicrotasks: 'script', 'v8.compile': 'compile JS', 'v8.compileModule': 'compile JS',
  'V8.CompileCode': 'compile JS', 'v8.parseOnBackground': 'compile JS',
  UpdateLayoutTree: 'style', RecalculateStyles: 'style', Layout: 'layout', PrePaint: 'paint (pre)',
  Paint: 'paint', PaintImage: 'paint', Layerize: 'paint (layerize)', Commit: 'commit',
  'Decode Image': 'image decoding', 'ImageDecodeTask': 'image decoding',
  MajorGC: 'GC', MinorGC: 'GC', 'V8.GC_MARK_COMPACTOR': 'GC', 'V8.GC_SCAVENGER': 'GC', BlinkGC: 'GC',
  ParseHTML: 'parse HTML', ParseAuthorStyleSheet: 'parse CSS',
}));
const sorte = (nom) => Sortes.get(nom) ?? (/GC/.test(nom) ? 'GC' : /wasm/i.test(nom) ? `wasm: ${nom}` : nom);

// The profile's samples as [time from navigation start in ms, node, ms until the next sample].
function echantillons(profile, debutNavigation) {
  const noeuds = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const liste = [];
  let t = profile.startTime;
  for (let i = 0; i < profile.samples.length; i++) {
    t += profile.timeDeltas[i];
    liste.push({ t: t / 1000 - debutNavigation, noeud: noeuds.get(profile.samples[i]) });
  }
  for (let i = 0; i < liste.length; i++) liste[i].duree = i + 1 < liste.length ? liste[i + 1].t - liste[i].t : 0;
  return { liste, noeuds, parent };
}

const ms = (x) => `${x.toFixed(0)} ms`;
const mediane = (v) => {
  const t = [...v].sort((a, b) => a - b);
  if (!t.length) return NaN;
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};

// What ran in [debut, fin): the core's calls by name, and the profile's self time by function
// and by entry (the outermost function of the page's the sample is under).
function dansTache(debut, fin, mesure, prof, fil) {
  const appels = new Map();
  let dansCoeur = 0;
  for (const [nom, a, b] of mesure.appels) {
    const d = Math.min(b, fin) - Math.max(a, debut);
    if (d <= 0) continue;
    const n = nomExport.get(nom) ?? nom;
    const x = appels.get(n) ?? { n: 0, ms: 0 };
    x.n++;
    x.ms += d;
    appels.set(n, x);
    dansCoeur += d;
  }
  const soi = new Map();
  const entrees = new Map();
  if (prof) {
    for (const e of prof.liste) {
      if (e.t < debut || e.t >= fin) continue;
      let sous;
      if (estWasm(e.noeud.callFrame) && !exporte(e.noeud.callFrame)) {
        for (let id = e.noeud.id; id !== undefined && !sous; id = prof.parent.get(id)) {
          const c = prof.noeuds.get(id).callFrame;
          if (estWasm(c)) sous = exporte(c);
        }
      }
      const nom = nommer(e.noeud.callFrame, sous);
      soi.set(nom, (soi.get(nom) ?? 0) + e.duree);
      // The entry: the frame just under the root.
      let id = e.noeud.id;
      while (prof.parent.has(id) && prof.parent.get(prof.parent.get(id)) !== undefined) id = prof.parent.get(id);
      const entree = nommer(prof.noeuds.get(id).callFrame);
      entrees.set(entree, (entrees.get(entree) ?? 0) + e.duree);
    }
  }
  const sortes = new Map();
  for (const e of fil ?? []) {
    if (e.debut >= fin || e.debut + e.duree <= debut) continue;
    // An event cut by the task's ends counts for the share of its self time inside.
    const part = (Math.min(fin, e.debut + e.duree) - Math.max(debut, e.debut)) / e.duree;
    const n = sorte(e.nom);
    sortes.set(n, (sortes.get(n) ?? 0) + e.soi * part);
  }
  return { appels, dansCoeur, soi, entrees, sortes };
}

// The profile's samples under each outermost call into the core, summed by function (self time),
// the JavaScript it calls back (a label's measure, the memory's growth) included.
function dansLeCoeur(prof, dedans) {
  for (const e of prof.liste) {
    let appel;
    for (let id = e.noeud.id; id !== undefined; id = prof.parent.get(id)) {
      const c = prof.noeuds.get(id).callFrame;
      if (estWasm(c) && exporte(c)) appel = exporte(c);
    }
    if (!appel) continue;
    const f = dedans.get(appel) ?? dedans.set(appel, new Map()).get(appel);
    const nom = nommer(e.noeud.callFrame);
    f.set(nom, (f.get(nom) ?? 0) + e.duree);
  }
}

const tri = (m) => [...m.entries()].sort((a, b) => (b[1].ms ?? b[1]) - (a[1].ms ?? a[1]));

console.log(`Long tasks of the page (over 50 ms), headless ${chromium}, no throttling, ${chargements} load(s) per screen, site ${site}`);
console.log(`CPU profile ${profiler ? 'on (100 us samples)' : 'off'}; ${os.cpus().length} cores, load average ${os.loadavg()[0].toFixed(2)}`);
try {
  for (const forme of Formes) {
    console.log(`\n=== ${forme.nom}: ${forme.width}x${forme.height} CSS px, ratio ${forme.deviceScaleFactor}${forme.isMobile ? ', phone' : ''}`);
    const totaux = { taches: [], bloquant: [], premiere: [], renditions: [], lcp: [], coeur: new Map(), dedans: new Map() };
    for (let i = 1; i <= chargements; i++) {
      const { mesure, profile, trace, debutNavigation } = await charger(forme);
      const prof = profile && echantillons(profile, debutNavigation);
      const marques = new Map(mesure.marques.map((m) => [m.nom, m.t]));
      const lcp = mesure.lcp.at(-1);
      const fcp = mesure.peintures.find((p) => p.nom === 'first-contentful-paint');
      console.log(`load ${i}: canvas ${mesure.canvas.join('x')}; FCP ${fcp ? ms(fcp.t) : '-'}; LCP ${lcp ? `${ms(lcp.t)} ${lcp.element} ${lcp.taille} px²${lcp.url ? ` ${path.basename(lcp.url)}` : ''}` : '-'}` +
        (mesure.lcp.length > 1 ? ` (candidates: ${mesure.lcp.map((c) => `${ms(c.t)} ${c.element}`).join(', ')})` : ''));
      console.log(`  marks: ${[...marques].map(([n, t]) => `${n} ${ms(t)}`).join(', ') || '-'}`);
      let bloquant = 0;
      for (const t of mesure.taches) {
        const fin = t.debut + t.duree;
        bloquant += Math.max(0, t.duree - 50);
        const { appels, dansCoeur, soi, entrees, sortes } = dansTache(t.debut, fin, mesure, prof, trace);
        const dedans = [...marques].filter(([, m]) => m >= t.debut && m < fin).map(([n]) => ` [${n}]`).join('');
        console.log(`  task at ${ms(t.debut).padStart(7)}: ${ms(t.duree).padStart(6)}${dedans}`);
        const coeur = tri(appels).map(([n, x]) => `${n} ${ms(x.ms)}${x.n > 1 ? ` (${x.n} calls)` : ''}`);
        console.log(`    core ${ms(dansCoeur)}: ${coeur.join(', ') || 'no call'}; outside the core ${ms(t.duree - dansCoeur)}`);
        if (prof) {
          const haut = tri(soi).filter(([, v]) => v >= 1).slice(0, 8).map(([n, v]) => `${n} ${ms(v)}`);
          console.log(`    self time: ${haut.join('; ') || 'no sample'}`);
          const e = tri(entrees).filter(([, v]) => v >= 1).slice(0, 4).map(([n, v]) => `${n} ${ms(v)}`);
          console.log(`    entered from: ${e.join('; ') || '-'}`);
          const k = tri(sortes).filter(([, v]) => v >= 1).slice(0, 8).map(([n, v]) => `${n} ${ms(v)}`);
          console.log(`    by kind (trace): ${k.join('; ') || (trace ? 'nothing traced' : 'no trace')}`);
        }
      }
      console.log(`  ${mesure.taches.length} long task(s), ${ms(mesure.taches.reduce((s, t) => s + t.duree, 0))} in all, ${ms(bloquant)} over 50 ms each`);
      // The core's calls over the whole load, wherever they ran.
      const tout = dansTache(-Infinity, Infinity, mesure, null).appels;
      for (const [n, x] of tout) (totaux.coeur.get(n) ?? totaux.coeur.set(n, []).get(n)).push(x.ms);
      if (prof) dansLeCoeur(prof, totaux.dedans);
      totaux.taches.push(mesure.taches.length);
      totaux.bloquant.push(bloquant);
      totaux.premiere.push(marques.get('hydrelle-premiere-image') ?? NaN);
      totaux.renditions.push(marques.get('hydrelle-renditions') ?? NaN);
      totaux.lcp.push(lcp?.t ?? NaN);
    }
    console.log(`median over ${chargements} load(s): ${mediane(totaux.taches)} long task(s), ${ms(mediane(totaux.bloquant))} over 50 ms; ` +
      `first image mark ${ms(mediane(totaux.premiere))}, renditions mark ${Number.isFinite(mediane(totaux.renditions.filter(Number.isFinite))) ? ms(mediane(totaux.renditions.filter(Number.isFinite))) : '-'}, LCP ${ms(mediane(totaux.lcp))}`);
    const coeur = [...totaux.coeur].map(([n, v]) => [n, mediane(v)]).filter(([, v]) => v >= 1).sort((a, b) => b[1] - a[1]);
    console.log(`  the core's calls over the load (median ms): ${coeur.map(([n, v]) => `${n} ${v.toFixed(1)}`).join(', ')}`);
    // Inside each of the costlier calls, by the profile: where its time goes, per load.
    for (const [n] of coeur.filter(([, v]) => v >= 5)) {
      const f = totaux.dedans.get(n);
      if (!f) continue;
      const haut = [...f].sort((a, b) => b[1] - a[1]).filter(([, v]) => v / chargements >= 0.5).slice(0, 10);
      console.log(`    in ${n}, self time per load: ${haut.map(([g, v]) => `${g} ${(v / chargements).toFixed(1)}`).join('; ')}`);
    }
  }
} finally {
  serveur.close();
}
