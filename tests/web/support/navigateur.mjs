// The browser the tests play in, on the site served by the test itself: Debian's Chromium, headless,
// driven by playwright-core; or, as HYDRELLE_MOTEUR says, Firefox ESR (firefox.mjs) or WebKitGTK
// (webkit.mjs), whose page answers to the same calls. Every page records its console messages
// and failed requests, which no test allows.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { servir } from '../../../scripts/serveur_web.mjs';
import { outilsDansLaPage } from './dans_la_page.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, '../../..');

export const Moteur = process.env.HYDRELLE_MOTEUR ?? 'chromium';
if (!['chromium', 'firefox', 'webkit'].includes(Moteur)) throw new Error(`HYDRELLE_MOTEUR: no engine "${Moteur}"`);

// Set by ctest; by hand, the wasm build beside the sources.
export const Site = process.env.HYDRELLE_SITE ?? path.join(racine, 'build-wasm/site');
const modules = process.env.HYDRELLE_NODE_MODULES ?? path.join(racine, 'build-wasm/tests/web/node_modules');
const Chromium = process.env.HYDRELLE_CHROMIUM ?? '/usr/bin/chromium';

const Options = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  // Canvas pixels read back as drawn, whatever the machine's display profile.
  '--force-color-profile=srgb',
];

// A fresh profile and a server on a free port; `ratio` the device pixel ratio; `telephone` a
// phone's screen (its viewport, touch, the mobile page width) instead of a desktop window's,
// in Chromium alone. Besides the page and its records, the session can cut the network
// (horsLigne), count the browser's pages (fenetres), and take in what the page recorded itself
// (releve, before its records are read).
export async function ouvrir({ ratio = 1, telephone = null, site = Site } = {}) {
  // npm ci puts the pinned drivers in the build folder, not beside these sources.
  if (Moteur !== 'chromium') return (await import(`./${Moteur}.mjs`)).ouvrir({ ratio, telephone, site, modules });
  const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');
  let { serveur, adresse } = await servir(site, 0);
  const profil = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-chromium-'));
  const contexte = await chromium.launchPersistentContext(profil, {
    executablePath: Chromium,
    headless: true,
    args: [...Options, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
    viewport: telephone ?? { width: 800, height: 700 },
    deviceScaleFactor: ratio,
    hasTouch: telephone !== null,
    isMobile: telephone !== null,
  });
  await contexte.addInitScript(outilsDansLaPage);
  const messages = [];
  const echecs = [];
  contexte.on('console', (m) => {
    if (m.type() === 'error' || m.type() === 'warning') messages.push(`${m.type()}: ${m.text()}`);
  });
  contexte.on('weberror', (e) => messages.push(`exception: ${e.error().message}`));
  // The requests under way, the service worker's included.
  const enCours = new Set();
  contexte.on('request', (r) => enCours.add(r));
  contexte.on('requestfinished', (r) => enCours.delete(r));
  contexte.on('requestfailed', (r) => {
    enCours.delete(r);
    echecs.push(`${r.url()}: ${r.failure()?.errorText}`);
  });
  contexte.on('response', (r) => {
    if (r.status() >= 400) echecs.push(`${r.url()}: ${r.status()}`);
  });
  const page = contexte.pages()[0] ?? (await contexte.newPage());
  return {
    page,
    contexte,
    adresse,
    messages,
    echecs,
    // Another folder served at the same address, as a host serves a new upload of the site:
    // once the requests under way have their answers (a refused install may still be fetching).
    async servirAutre(dossier) {
      const fin = Date.now() + 10000;
      while (enCours.size > 0 && Date.now() < fin) await new Promise((r) => setTimeout(r, 20));
      const { port } = new URL(adresse);
      serveur.closeAllConnections();
      await new Promise((r) => serveur.close(r));
      ({ serveur } = await servir(dossier, Number(port)));
    },
    horsLigne: (oui) => contexte.setOffline(oui),
    fenetres: async () => contexte.pages().length,
    // Chromium reports the console as it comes.
    async releve() {},
    async fermer() {
      await contexte.close();
      await new Promise((r) => serveur.close(r));
      await rm(profil, { recursive: true, force: true });
    },
  };
}

// One session for the tests of a `describe`: opened before them; after them, held to no console
// message and no failed request over all of them, and closed. Its fields are there once the
// tests run.
export function session(options) {
  const s = {};
  before(async () => {
    Object.assign(s, await ouvrir(options));
  });
  after(async () => {
    if (!s.fermer) return;
    try {
      await s.releve();
      assert.deepEqual(s.messages, [], 'console messages');
      assert.deepEqual(s.echecs, [], 'failed requests');
    } finally {
      await s.fermer();
    }
  });
  return s;
}

// A test on a session of its own: opened, given to `essai`, then held to no console message and
// no failed request, and closed whatever happened.
export async function avecSession(options, essai) {
  const s = await ouvrir(options);
  try {
    await essai(s);
    await s.releve();
    assert.deepEqual(s.messages, []);
    assert.deepEqual(s.echecs, []);
  } finally {
    await s.fermer();
  }
}

// The page loaded, its first frame drawn and the pictures it did without handed over.
export async function charger(session, chemin = '') {
  await session.page.goto(session.adresse + chemin);
  await session.page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);
}
