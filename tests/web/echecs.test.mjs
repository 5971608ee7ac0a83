// Never a dead map: whatever the page cannot have (the core, a face, its script), it says so in
// one sentence with a button that tries again, and the game starts once it can; the renditions
// are a bonus, without which the game starts on the pictures the core carries, and which it asks
// for again later; without JavaScript, one sentence over the map's picture.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { ouvrir } from './support/navigateur.mjs';

const Chargement = "Le jeu n'a pas pu se charger : vérifiez la connexion, puis réessayez.";
const premiereImage = () => performance.getEntriesByName('hydrelle-premiere-image').length > 0;
const visible = (page, id) => page.evaluate((id) => {
  const e = document.getElementById(id);
  return !!e && !e.hidden && e.getClientRects().length > 0;
}, id);

// A session whose failed requests and console are checked by each test itself: here they are
// the point.
async function avec(options, essai) {
  const s = await ouvrir(options);
  try {
    await essai(s);
  } finally {
    await s.fermer();
  }
}

describe('a page that cannot start', () => {
  for (const [quoi, motif, reponse] of [
    ['the core not found', '**/hydrelle.wasm', { status: 404, body: 'absent' }],
    ['the core served as text', '**/hydrelle.wasm', { status: 200, contentType: 'text/plain', body: 'pas du wasm' }],
    ['the core cut off', '**/hydrelle.wasm', null],
    ['a face not found', '**/fonts/**', { status: 404, body: 'absent' }],
    ['its script not found', '**/page.js', { status: 404, body: 'absent' }],
  ]) {
    it(`says so with ${quoi}, and starts at "Réessayer" once it can`, async () => {
      await avec({}, async (s) => {
        const { page } = s;
        let bloque = true;
        await page.route(motif, (route) => {
          if (!bloque) return route.continue();
          return reponse ? route.fulfill(reponse) : route.abort('connectionreset');
        });
        await page.goto(s.adresse);
        await page.waitForFunction(() => !document.getElementById('echec').hidden, null, { timeout: 20000 });
        assert.equal(await page.textContent('#echec-texte'), Chargement);
        assert.equal(await page.textContent('#Reessayer'), 'Réessayer');
        assert.equal(await visible(page, 'Commencer'), false, 'no button of a game that is not there');
        // The sentence is in view, over the map's picture.
        const boite = await page.locator('#echec').boundingBox();
        assert.ok(boite.y >= 0 && boite.y + boite.height <= 700, `in view: ${JSON.stringify(boite)}`);

        bloque = false;
        await page.click('#Reessayer');
        await page.waitForFunction(premiereImage);
        assert.equal(await visible(page, 'echec'), false);
        await page.click('#Commencer');
        assert.match(await page.textContent('#annonce'), /^Où est/);
      });
    });
  }
});

describe('the renditions, a bonus', () => {
  it('do not keep a screen of ratio 2 from playing, and come at a later try', async () => {
    await avec({ ratio: 2 }, async (s) => {
      const { page } = s;
      let bloque = true;
      await page.route('**/pictures/2x/**', (route) => (bloque ? route.abort('connectionreset') : route.continue()));
      await page.goto(s.adresse);
      await page.waitForFunction(premiereImage);
      assert.equal(await visible(page, 'echec'), false);
      await page.click('#Commencer');
      assert.match(await page.textContent('#annonce'), /^Où est/);
      // The map is drawn all the same, from the pictures the core carries.
      const [r, g, b] = await page.evaluate(() => [...window.hydrelleEssai.lire({ left: 10, top: 400, width: 1, height: 1 })]);
      assert.deepEqual([r, g, b], [166, 202, 240], 'the sea drawn');

      bloque = false;
      await page.evaluate(() => window.dispatchEvent(new Event('online')));
      await page.waitForFunction(() => performance.getEntriesByName('hydrelle-renditions').length > 0);
      // The browser's own word for each request refused, and nothing else.
      assert.deepEqual(s.messages.filter((m) => !/Failed to load resource/.test(m)), []);
    });
  });
});

describe('without JavaScript', () => {
  it('shows the map and one sentence, nothing else', async () => {
    await avec({}, async (s) => {
      const { page } = s;
      const cdp = await s.contexte.newCDPSession(page);
      await cdp.send('Emulation.setScriptExecutionDisabled', { value: true });
      await page.goto(s.adresse);
      await page.waitForFunction(() => document.getElementById('apercu').complete);
      // What shows: the page's text but the heading kept for screen readers.
      const lu = await page.evaluate(() => document.body.innerText.replace(document.querySelector('h1').innerText, '').trim());
      assert.equal(lu, 'Le jeu a besoin de JavaScript : activez-le dans ce navigateur pour jouer.');
      assert.equal(await visible(page, 'apercu'), true);
      const [texte, carte] = await Promise.all(['p.message', '#apercu'].map((q) => page.locator(q).boundingBox()));
      assert.ok(texte.y >= carte.y && texte.y + texte.height <= carte.y + carte.height, 'the sentence lies over the map');
    });
  });
});
