// The page as an installed app in Chromium: its manifest loads and Chromium finds nothing that keeps
// it from being installed; a new build served to the same profile replaces the old one whole,
// never a page on files of both. (Play with the network off, in every engine: hors_ligne.test.mjs.)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';

import { attendre, builds, pret } from './support/installation.mjs';
import { Site, charger, session } from './support/navigateur.mjs';

const Sources = process.env.HYDRELLE_SOURCES ?? path.resolve(import.meta.dirname, '../..');
const CMake = process.env.HYDRELLE_CMAKE ?? 'cmake';

// The width and height a PNG file declares.
const taillePng = (octets) => [octets.readUInt32BE(16), octets.readUInt32BE(20)];

// What the page in place was loaded from, and what it is served now: the build's marks in its
// page and in its script, as loaded and as fetched again.
async function etat(page) {
  return page.evaluate(async () => {
    const marque = (js) => (/hydrelleConstruction = '(\w+)'/.exec(js)?.[1] ?? 'A');
    return {
      page: document.querySelector('meta[name="construction"]')?.content ?? 'A',
      script: globalThis.hydrelleConstruction ?? 'A',
      pageServie: /<meta name="construction" content="(\w+)">/.exec(await (await fetch('index.html')).text())?.[1] ?? 'A',
      scriptServi: marque(await (await fetch('page.js')).text()),
    };
  });
}

// Marks the page's script as another build's: the mark set before anything else runs.
async function marquer(script, construction) {
  await writeFile(script, `globalThis.hydrelleConstruction = '${construction}';\n${await readFile(script, 'utf8')}`);
}

async function versionDe(site) {
  return /version: '([0-9a-f]+)'/.exec(await readFile(path.join(site, 'service-worker.js'), 'utf8'))[1];
}

describe('installable', () => {
  const s = session();

  it('has a manifest Chromium finds nothing to refuse in', async () => {
    await charger(s);
    const cdp = await s.contexte.newCDPSession(s.page);
    const { url, errors, data } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    const manifeste = JSON.parse(data);
    assert.equal(manifeste.lang, 'fr');
    assert.equal(manifeste.display, 'standalone');
    // Icons for any use at both sizes, and one a launcher may cut to its shape.
    const sortes = (i) => (i.purpose ?? 'any').split(' ');
    for (const [taille, sorte] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
      const icones = manifeste.icons.filter((i) => i.sizes === taille && sortes(i).includes(sorte));
      assert.ok(icones.length > 0, `no icon of ${taille} for ${sorte}`);
      for (const icone of icones) {
        const octets = Buffer.from(await (await fetch(new URL(icone.src, url))).arrayBuffer());
        assert.equal(taillePng(octets).join('x'), taille, icone.src);
      }
    }
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    await cdp.detach();
  });
});

// A profile of its own.
describe('a new build', () => {
  const s = session();

  it('refuses a build whose files are not those it lists', async () => {
    const { page } = s;
    await charger(s);
    await pret(page);
    const versionA = await versionDe(Site);
    // An upload caught half-way: the new list, one file still the old one.
    const dossier = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-site-c-'));
    try {
      await cp(Site, dossier, { recursive: true });
      const script = path.join(dossier, 'page.js');
      const avant = await readFile(script);
      await marquer(script, 'C');
      execFileSync(CMake, [`-DSITE=${dossier}`, `-DMODELE=${path.join(Sources, 'web/service-worker.js')}`,
        '-P', path.join(Sources, 'web/versionner_site.cmake')], { stdio: 'pipe' });
      await writeFile(script, avant);
      await s.servirAutre(dossier);
      const fin = await page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        await r.update();
        const w = r.installing;
        if (!w) return 'nothing installing';
        await new Promise((res) => w.addEventListener('statechange', () => w.state !== 'installing' && res()));
        return w.state;
      });
      assert.equal(fin, 'redundant');
      await charger(s);
      assert.deepEqual(await etat(page), { page: 'A', script: 'A', pageServie: 'A', scriptServi: 'A' });
      assert.deepEqual(await builds(page), [`hydrelle-${versionA}`]);
    } finally {
      await s.servirAutre(Site);
      await rm(dossier, { recursive: true, force: true });
    }
  });

  it('replaces the old one whole, at a load', async () => {
    const { page } = s;
    await charger(s);
    await pret(page);
    const versionA = await versionDe(Site);
    const A = { page: 'A', script: 'A', pageServie: 'A', scriptServi: 'A' };
    assert.deepEqual(await etat(page), A);
    assert.deepEqual(await builds(page), [`hydrelle-${versionA}`]);

    // The same site with its page and its script changed, versioned as the build does.
    const dossier = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-site-b-'));
    try {
      await cp(Site, dossier, { recursive: true });
      const index = path.join(dossier, 'index.html');
      await writeFile(index, (await readFile(index, 'utf8')).replace('<head>', '<head>\n<meta name="construction" content="B">'));
      await marquer(path.join(dossier, 'page.js'), 'B');
      execFileSync(CMake, [`-DSITE=${dossier}`, `-DMODELE=${path.join(Sources, 'web/service-worker.js')}`,
        '-P', path.join(Sources, 'web/versionner_site.cmake')], { stdio: 'pipe' });
      const versionB = await versionDe(dossier);
      assert.notEqual(versionB, versionA);
      await s.servirAutre(dossier);

      // The next load runs the build in place, while the new one is fetched beside it and takes
      // over; the page goes on being served the files of its own build.
      await charger(s);
      await pret(page, 2);
      assert.deepEqual(await etat(page), A);
      assert.deepEqual(await builds(page), [`hydrelle-${versionA}`, `hydrelle-${versionB}`].sort());

      // The load after that comes wholly from the new build, and the old one goes.
      await charger(s);
      assert.deepEqual(await etat(page), { page: 'B', script: 'B', pageServie: 'B', scriptServi: 'B' });
      await attendre(page, async () => (await builds(page)).length === 1);
      assert.deepEqual(await builds(page), [`hydrelle-${versionB}`]);
      assert.equal(await page.textContent('#Commencer'), 'Commencer');
    } finally {
      await rm(dossier, { recursive: true, force: true });
    }
  });
});
