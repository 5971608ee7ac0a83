// Lighthouse's view of the browser edition: the site as built, served from this machine, audited
// by Lighthouse 12.2.3 in Debian's Chromium with its mobile preset (simulated throttling of a
// slow 4G and a 4x slower CPU, a Moto G Power's screen) and with its desktop preset, each run in a
// browser of its own with a fresh profile. Prints every run's performance score, LCP, TBT, CLS,
// FCP and Speed Index, their medians per preset, the accessibility, best-practices and SEO
// scores, and, for the run with each preset's median score, where its time went: the LCP element
// and its phases, the main thread's long tasks and work by kind, the scripts' costs, what blocks
// the first render and every request with its size on the wire.
//
//   (cd bench/web/lighthouse && npm ci)
//   node bench/web/lighthouse.mjs [SITE] [RUNS] [REPORTS]
//     SITE     the assembled site (default: build-wasm/site); nothing is built here
//     RUNS     runs per preset (default 3)
//     REPORTS  a folder to write each run's JSON report to (optional)
//   CHROMIUM=/path/to/chromium overrides /usr/bin/chromium.
//
// Lighthouse 12.2.3 rather than 13: 13 needs Node 22. Its simulated throttling makes the scores
// depend little on this machine, but not nothing: the page's own main-thread work is measured
// here and multiplied by 4, so a busy machine (other builds, 2 cores) raises TBT and LCP. Read
// the medians, and run again when a figure looks out of line.
import { mkdir, mkdtemp, rm, stat, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { servir } from '../../scripts/serveur_web.mjs';
import { paquet } from './lighthouse/paquets.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const { default: lighthouse, desktopConfig } = await paquet('lighthouse');
const chromeLauncher = await paquet('chrome-launcher');
const { default: puppeteer } = await paquet('puppeteer-core');
const { NodeWebSocketTransport } = await paquet('puppeteer-core/internal/node/NodeWebSocketTransport.js');
const racine = path.resolve(ici, '../..');
const site = path.resolve(process.argv[2] ?? path.join(racine, 'build-wasm/site'));
const tours = Number(process.argv[3] ?? 3);
const rapports = process.argv[4] ? path.resolve(process.argv[4]) : null;
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';

if (!Number.isInteger(tours) || tours < 1) {
  console.error('usage: node bench/web/lighthouse.mjs [SITE] [RUNS] [REPORTS]');
  process.exit(2);
}
// A site that is not there is an error, not an empty measure.
for (const f of ['index.html', 'page.js', 'hydrelle.wasm']) {
  try {
    await stat(path.join(site, f));
  } catch {
    console.error(`${path.join(site, f)}: missing; build the wasm edition first (scripts/web.sh)`);
    process.exit(1);
  }
}
await stat(chromium).catch(() => {
  console.error(`${chromium}: no such browser (apt-get install chromium, or set CHROMIUM)`);
  process.exit(1);
});
if (rapports) await mkdir(rapports, { recursive: true });

// Root needs --no-sandbox. The rest keeps the browser from reaching for its own services, which
// this closed network cannot answer and which would otherwise share the page's network and CPU.
const Drapeaux = [
  '--headless=new',
  '--no-sandbox',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-dev-shm-usage',
];

const Presets = [
  { nom: 'mobile', config: undefined },
  { nom: 'desktop', config: desktopConfig },
];

const { serveur, adresse } = await servir(site, 0);

// Chromium since about 130 names the frame reporter's trace arguments `frame_reporter`; the trace
// engine in Lighthouse 12.2.3 reads `chrome_frame_reporter` and, not finding it, fails the LCP
// element, its lazy-loading and preload audits, the layout shifts and the render-blocking
// requests. The browser's messages are read through a connection that gives the argument its
// old name, before Lighthouse sees the trace: nothing else in them changes.
async function connexion(port) {
  const version = await (await fetch(`http://127.0.0.1:${port}/json/version`)).json();
  const base = await NodeWebSocketTransport.create(version.webSocketDebuggerUrl);
  const transport = {
    send: (m) => base.send(m),
    close: () => base.close(),
    set onmessage(f) {
      base.onmessage = f && ((m) => f(m.includes('"Tracing.dataCollected"') ? m.replaceAll('"frame_reporter":', '"chrome_frame_reporter":') : m));
    },
    set onclose(f) {
      base.onclose = f;
    },
  };
  return puppeteer.connect({ transport, defaultViewport: null });
}

// Lighthouse reports a tab that crashed (TARGET_CRASHED) by a rejection nobody awaits: it is
// turned into the failure of the run under way, so that its browser is still closed and the
// other runs go on.
let echouerRun = null;
process.on('unhandledRejection', (e) => {
  if (echouerRun) return echouerRun(e);
  console.error(e);
  process.exitCode = 1;
});

async function auditer(config) {
  const profil = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-lh-'));
  const navigateur = await chromeLauncher.launch({
    chromePath: chromium,
    chromeFlags: Drapeaux,
    userDataDir: profil,
    logLevel: 'silent',
  });
  try {
    const pilote = await connexion(navigateur.port);
    const page = await pilote.newPage();
    const travail = lighthouse(adresse, { output: 'json', logLevel: 'error' }, config, page);
    travail.catch(() => {});
    const r = await Promise.race([travail, new Promise((_, rejeter) => { echouerRun = rejeter; })]);
    await pilote.disconnect();
    if (!r) throw new Error('Lighthouse returned no result');
    return r.lhr;
  } finally {
    echouerRun = null;
    await navigateur.kill();
    await rm(profil, { recursive: true, force: true });
  }
}

const mediane = (v) => {
  const t = v.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  if (!t.length) return NaN;
  return t.length % 2 ? t[(t.length - 1) / 2] : (t[t.length / 2 - 1] + t[t.length / 2]) / 2;
};
const score = (lhr, c) => (lhr.categories[c]?.score == null ? NaN : Math.round(lhr.categories[c].score * 100));
const valeur = (lhr, a) => lhr.audits[a]?.numericValue ?? NaN;
const ms = (x) => (Number.isFinite(x) ? `${Math.round(x)} ms` : '-');
const s = (x) => (Number.isFinite(x) ? `${(x / 1000).toFixed(2)} s` : '-');
const ko = (x) => (Number.isFinite(x) ? `${(x / 1024).toFixed(1)} KB` : '-');

function chiffres(lhr) {
  return {
    perf: score(lhr, 'performance'),
    lcp: valeur(lhr, 'largest-contentful-paint'),
    tbt: valeur(lhr, 'total-blocking-time'),
    cls: valeur(lhr, 'cumulative-layout-shift'),
    fcp: valeur(lhr, 'first-contentful-paint'),
    si: valeur(lhr, 'speed-index'),
    a11y: score(lhr, 'accessibility'),
    bp: score(lhr, 'best-practices'),
    seo: score(lhr, 'seo'),
  };
}

function ligne(titre, c) {
  return `  ${titre.padEnd(8)} perf ${String(c.perf).padStart(3)}  LCP ${s(c.lcp).padStart(7)}  TBT ${ms(c.tbt).padStart(8)}` +
    `  CLS ${Number.isFinite(c.cls) ? c.cls.toFixed(3) : '-'}  FCP ${s(c.fcp).padStart(7)}  SI ${s(c.si).padStart(7)}` +
    `  | a11y ${c.a11y}  best ${c.bp}  SEO ${c.seo}`;
}

// A node as the report names it: its selector and a few words of its HTML.
const noeud = (n) => (n ? `${n.selector ?? ''}  ${(n.snippet ?? '').replace(/\s+/g, ' ').slice(0, 140)}` : '-');
const elements = (lhr, a) => lhr.audits[a]?.details?.items ?? [];
const chemin = (u) => {
  try {
    const url = new URL(u);
    return url.origin === new URL(adresse).origin ? url.pathname : u;
  } catch {
    return u;
  }
};

// Where a run's time went, from its own audits.
function detailler(lhr) {
  const a = lhr.audits;
  const lcp = elements(lhr, 'largest-contentful-paint-element');
  // Lighthouse 12 gives two tables: the element, then its phases.
  const element = lcp.find((t) => t.type === 'table' && t.items?.[0]?.node)?.items?.[0]?.node ?? lcp[0]?.node;
  const phases = lcp.find((t) => t.type === 'table' && t.items?.[0]?.phase)?.items ?? [];
  console.log(`    LCP element: ${noeud(element)}`);
  for (const p of phases) console.log(`      ${String(p.phase).padEnd(12)} ${ms(p.timing).padStart(8)}  (${p.percent})`);
  for (const id of ['lcp-lazy-loaded', 'prioritize-lcp-image', 'render-blocking-resources', 'uses-rel-preconnect',
    'font-display', 'unsized-images', 'layout-shifts']) {
    const x = a[id];
    if (!x) continue;
    const etat = x.scoreDisplayMode === 'notApplicable' ? 'not applicable' : x.score === 1 ? 'passed' : `score ${x.score}`;
    const gain = x.metricSavings && Object.entries(x.metricSavings).filter(([, v]) => v).map(([k, v]) => `${k} -${Math.round(v)} ms`).join(', ');
    console.log(`    ${id}: ${etat}${x.displayValue ? ` (${x.displayValue})` : ''}${gain ? `; savings ${gain}` : ''}`);
    for (const i of elements(lhr, id).slice(0, 6)) {
      if (i.url) console.log(`      ${chemin(i.url)}  ${ms(i.wastedMs)} ${ko(i.totalBytes)}`);
      else if (i.node) console.log(`      ${noeud(i.node)}${Number.isFinite(i.score) ? `  shift ${i.score.toFixed(3)}` : ''}`);
    }
  }
  // Lighthouse's long tasks are those of the simulated (4x slower) main thread on mobile.
  const longues = elements(lhr, 'long-tasks');
  console.log(`    long tasks (${a['long-tasks']?.displayValue ?? longues.length}), start and duration:`);
  for (const t of longues) console.log(`      ${chemin(t.url ?? '').padEnd(28)} at ${ms(t.startTime).padStart(8)}  ${ms(t.duration).padStart(8)}`);
  console.log(`    main-thread work (${a['mainthread-work-breakdown']?.displayValue ?? '-'}):`);
  for (const t of elements(lhr, 'mainthread-work-breakdown')) console.log(`      ${String(t.groupLabel ?? t.group).padEnd(36)} ${ms(t.duration).padStart(8)}`);
  console.log(`    scripts (bootup-time ${a['bootup-time']?.displayValue ?? '-'}), total / evaluation / parse+compile:`);
  for (const t of elements(lhr, 'bootup-time')) {
    console.log(`      ${chemin(t.url).padEnd(28)} ${ms(t.total).padStart(8)} ${ms(t.scripting).padStart(8)} ${ms(t.scriptParseCompile).padStart(8)}`);
  }
  console.log('    requests: priority, start to end, on the wire / decoded:');
  let total = 0;
  for (const r of elements(lhr, 'network-requests')) {
    total += r.transferSize ?? 0;
    console.log(`      ${chemin(r.url).padEnd(36)} ${String(r.priority).padEnd(8)} ${ms(r.networkRequestTime).padStart(8)} → ${ms(r.networkEndTime).padStart(8)}` +
      `  ${ko(r.transferSize).padStart(9)} / ${ko(r.resourceSize).padStart(9)}  ${r.resourceType ?? ''}`);
  }
  console.log(`      total on the wire ${ko(total)}`);
  // The longest chain of requests that each waited for the one before.
  const chaine = a['critical-request-chains']?.details?.longestChain;
  if (chaine) console.log(`    longest request chain: ${chaine.length} requests, ${ms(chaine.duration)}, ${ko(chaine.transferSize)}`);
  const warnings = lhr.runWarnings ?? [];
  for (const w of warnings) console.log(`    warning: ${w}`);
}

console.log(`Lighthouse ${'12.2.3'} in ${chromium}, ${tours} run(s) per preset, site ${site} at ${adresse}`);
if (os.loadavg()[0] > 1) console.log(`(load average ${os.loadavg()[0].toFixed(2)} on ${os.cpus().length} cores: figures will be noisy)`);
let echec = false;
try {
  for (const { nom, config } of Presets) {
    console.log(`\n${nom} preset:`);
    const runs = [];
    for (let i = 1; i <= tours; i++) {
      let lhr;
      try {
        lhr = await auditer(config);
      } catch (e) {
        console.log(`  run ${i}: failed: ${e?.code ?? e?.message ?? e}`);
        echec = true;
        continue;
      }
      if (lhr.runtimeError) {
        console.log(`  run ${i}: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
        echec = true;
      }
      if (rapports) await writeFile(path.join(rapports, `${nom}-${i}.json`), JSON.stringify(lhr));
      const c = chiffres(lhr);
      runs.push({ lhr, c, i });
      // The machine's speed as Lighthouse measured it and its load as the run ended: a busy
      // machine lengthens the measured tasks that the simulation then multiplies.
      // The LCP element may differ from run to run (the map's picture or a button): said each time.
      const lcp = elements(lhr, 'largest-contentful-paint-element').find((t) => t.items?.[0]?.node)?.items[0].node;
      console.log(`${ligne(`run ${i}`, c)}  LCP ${lcp?.selector?.split(' > ').at(-1) ?? '-'};` +
        ` benchmark index ${Math.round(lhr.environment?.benchmarkIndex ?? NaN)}, load ${os.loadavg()[0].toFixed(1)}`);
    }
    if (!runs.length) continue;
    const m = {};
    for (const k of Object.keys(runs[0].c)) m[k] = mediane(runs.map((r) => r.c[k]));
    console.log(ligne('median', m));
    // The run whose score is the median's (the first such): its details stand for the preset.
    const repere = runs.find((r) => r.c.perf === m.perf) ??
      [...runs].sort((x, y) => Math.abs(x.c.perf - m.perf) - Math.abs(y.c.perf - m.perf))[0];
    console.log(`  where the time went, run ${repere.i}:`);
    detailler(repere.lhr);
  }
} finally {
  serveur.close();
}
if (rapports) console.log(`\nJSON reports in ${rapports}`);
process.exit(echec ? 1 : 0);
