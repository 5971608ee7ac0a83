// The site carries what the page loads and little else: the service worker fetches every file the
// site lists at a first visit, so a file the page never asks for costs every new player its
// bytes. What the page loads is read from the browser, on a screen that asks for the renditions
// too; what else may travel is named here, each for its reason.
import assert from 'node:assert/strict';
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { describe, it } from 'node:test';

import { Site, avecSession, charger } from './support/navigateur.mjs';

// Taken by no page load, carried all the same: the licences go with what they cover, and the
// program's icon at every size the generator draws it, for a host or a launcher to pick (the
// page links some; a browser asks for favicon.ico at a site's root by itself).
const Licences = ['LICENSE', 'copyright', 'fonts/LICENSE'];
const Icones = /^(favicon\.ico|icons\/[\w-]+\.png)$/;

async function tousFichiersDe(dossier, sous = '') {
  const liste = [];
  for (const e of await readdir(path.join(dossier, sous), { withFileTypes: true })) {
    const chemin = sous ? `${sous}/${e.name}` : e.name;
    if (e.isDirectory()) liste.push(...(await tousFichiersDe(dossier, chemin)));
    else liste.push(chemin);
  }
  return liste.sort();
}

// The site's files, less the gzip and brotli copies that lie beside some of them: those are the
// same files as a server may send them (compression.test.mjs), never asked for by name.
async function fichiersDe(dossier) {
  const tous = await tousFichiersDe(dossier);
  const noms = new Set(tous);
  return tous.filter((f) => !(/\.(gz|br)$/.test(f) && noms.has(f.slice(0, -3))));
}

// The files the service worker keeps, as the build wrote them into it.
async function listeDuTravailleur() {
  const source = await readFile(path.join(Site, 'service-worker.js'), 'utf8');
  const fichiers = /fichiers: \{\n([\s\S]*?)\n {2}\},/.exec(source);
  assert.ok(fichiers, 'service-worker.js holds no list of files');
  return [...fichiers[1].matchAll(/^ {4}"([^"]+)": "[0-9a-f]{64}",$/gm)].map((m) => m[1]).sort();
}

// The site's own addresses that index.html and the manifest name.
async function nommes() {
  const index = await readFile(path.join(Site, 'index.html'), 'utf8');
  const noms = [...index.matchAll(/\b(?:href|src)="([^"]+)"/g)].map((m) => m[1]);
  for (const [, srcset] of index.matchAll(/\bsrcset="([^"]+)"/g))
    noms.push(...srcset.split(',').map((c) => c.trim().split(/\s+/)[0]));
  const manifeste = JSON.parse(await readFile(path.join(Site, 'manifest.webmanifest'), 'utf8'));
  noms.push(...manifeste.icons.map((i) => i.src));
  return noms.filter((n) => !/^[a-z]+:/.test(n));
}

describe('the files of the site', () => {
  it('are the files the service worker keeps, besides itself', async () => {
    const site = await fichiersDe(Site);
    assert.ok(site.includes('service-worker.js'));
    assert.deepEqual(await listeDuTravailleur(), site.filter((f) => f !== 'service-worker.js'));
  });

  it('are what the page loads, names or registers, the licences and the icons', () => avecSession({ ratio: 2 }, async (s) => {
    const charges = new Set();
    s.page.on('request', (r) => {
      if (r.url().startsWith(s.adresse)) charges.add(decodeURIComponent(new URL(r.url()).pathname.slice(1)) || 'index.html');
    });
    // Whether or not its install then succeeds.
    const travailleur = s.contexte.waitForEvent('serviceworker', { timeout: 30000 });
    await charger(s);
    await s.page.waitForFunction(() => performance.getEntriesByName('hydrelle-renditions').length > 0);
    charges.add(new URL((await travailleur).url()).pathname.slice(1));

    const attendus = new Set([...charges, ...(await nommes()), ...Licences]);
    const site = await fichiersDe(Site);
    assert.deepEqual(site.filter((f) => !attendus.has(f) && !Icones.test(f)), [], 'carried but never asked for');
    // The page's own script and core, and what it takes on a screen of finer pixels.
    for (const f of ['index.html', 'page.js', 'hydrelle.wasm', 'fonts/HydrelleSans-Regular.woff2',
      'fonts/HydrelleSans-Bold.woff2', 'pictures/2x/liste.json', 'pictures/2x/Fond.gif'])
      assert.ok(charges.has(f), `the page did not load ${f}`);
    for (const f of Licences) assert.ok(site.includes(f), `${f} is missing`);
  }));
});
