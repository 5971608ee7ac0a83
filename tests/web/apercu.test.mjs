// The map before the core: from the page's first frame the map shows as a picture, pixel for
// pixel the map the canvas draws once the core runs (the other tests hold the canvas to the
// same GIFs); the canvas then covers it, names and buttons added, and the page drops it. A
// screen of finer pixels shows the rendition, which crosses the network once for the picture
// and the core, as every file does; on a phone the picture lies where the map does.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { ouvrir } from './support/navigateur.mjs';
import { gif } from './support/page.mjs';

// The page's script held back until the returned function is called: the page as it shows
// before the core has run.
async function retenirScript(page) {
  let lacher;
  const retenu = new Promise((r) => {
    lacher = r;
  });
  await page.route('**/page.js', async (route) => {
    await retenu;
    await route.continue();
  });
  return lacher;
}

// Pixels of one picture that differ from another, both given as [base64, type] and decoded by
// the browser; with the first few of them.
async function ecarts(page, a, b) {
  return page.evaluate(async ([a, b]) => {
    const lire = async (b64, type) => {
      const octets = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([octets], { type }), {
        colorSpaceConversion: 'none',
        premultiplyAlpha: 'none',
      });
      const c = new OffscreenCanvas(image.width, image.height).getContext('2d', { willReadFrequently: true });
      c.drawImage(image, 0, 0);
      return { l: image.width, h: image.height, d: c.getImageData(0, 0, image.width, image.height).data };
    };
    const ecran = await lire(...a);
    const ref = await lire(...b);
    if (ecran.l !== ref.l || ecran.h !== ref.h) return { taille: [ecran.l, ecran.h, ref.l, ref.h] };
    let n = 0;
    const premiers = [];
    for (let i = 0; i < ref.d.length; i += 4)
      if (ref.d[i] !== ecran.d[i] || ref.d[i + 1] !== ecran.d[i + 1] || ref.d[i + 2] !== ecran.d[i + 2]) {
        ++n;
        const p = i / 4;
        if (premiers.length < 5) premiers.push([p % ref.l, Math.floor(p / ref.l), [...ref.d.slice(i, i + 3)], [...ecran.d.slice(i, i + 3)]]);
      }
    return { n, premiers };
  }, [a, b]);
}

const Carte = { x: 0, y: 0, width: 582, height: 604 };

for (const [ratio, nom] of [[1, 'Fond'], [2, '2x/Fond']]) {
  describe(`before the core runs, at a ratio of ${ratio}`, () => {
    it('shows the map pixel for pixel, and drops the picture once the canvas covers it', async () => {
      const s = await ouvrir({ ratio });
      try {
        const { page } = s;
        const lacher = await retenirScript(page);
        await page.goto(s.adresse, { waitUntil: 'commit' });
        await page.waitForFunction(() => document.getElementById('apercu')?.complete);
        const avant = await page.screenshot({ clip: Carte });
        assert.equal(await page.evaluate(() => performance.getEntriesByName('hydrelle-premiere-image').length), 0,
          'the core ran before it was let');
        const png = (capture) => [capture.toString('base64'), 'image/png'];
        assert.deepEqual(await ecarts(page, png(avant), [await gif(nom), 'image/gif']), { n: 0, premiers: [] });

        lacher();
        await page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);
        if (ratio > 1) await page.waitForFunction(() => performance.getEntriesByName('hydrelle-renditions').length > 0);
        assert.equal(await page.evaluate(() => document.getElementById('apercu')), null);
        assert.deepEqual(s.messages, []);
        assert.deepEqual(s.echecs, []);
      } finally {
        await s.fermer();
      }
    });
  });
}

describe('at a ratio of 2', () => {
  // Not with the script held back: a page whose requests a test intercepts skips the HTTP cache.
  it('receives each file once: the map for its picture and the core, the faces fetched early', async () => {
    const s = await ouvrir({ ratio: 2 });
    try {
      const { page } = s;
      const corps = new Map();
      // Responses whose body crossed the network; one the server reports unchanged has none.
      page.on('response', async (r) => {
        if ((await r.request().sizes()).responseBodySize === 0) return;
        const chemin = new URL(r.url()).pathname;
        corps.set(chemin, (corps.get(chemin) ?? 0) + 1);
      });
      await page.goto(s.adresse);
      await page.waitForFunction(() => performance.getEntriesByName('hydrelle-renditions').length > 0);
      for (const f of ['/pictures/2x/Fond.gif', '/fonts/LiberationSans-Regular.ttf', '/fonts/LiberationSans-Bold.ttf'])
        assert.equal(corps.get(f), 1, `${f} sent ${corps.get(f) ?? 0} times`);
      assert.deepEqual([...corps].filter(([, n]) => n > 1), []);
      assert.deepEqual(s.messages, []);
      assert.deepEqual(s.echecs, []);
    } finally {
      await s.fermer();
    }
  });
});

describe('on a phone', () => {
  it('lays the picture of the map where the canvas shows it, before the core and after', async () => {
    const s = await ouvrir({ ratio: 3, telephone: { width: 360, height: 640 } });
    try {
      const { page } = s;
      const lacher = await retenirScript(page);
      await page.goto(s.adresse, { waitUntil: 'commit' });
      await page.waitForFunction(() => document.getElementById('apercu')?.complete);
      const boites = await page.evaluate(() => ['apercu', 'carte'].map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      }));
      assert.deepEqual(boites[0], boites[1]);
      lacher();
      await page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);
      // The buttons and the question come with the core, and the map stays where it showed.
      const carte = await page.evaluate(() => {
        const r = document.getElementById('carte').getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      });
      assert.deepEqual(carte, boites[0]);
      assert.deepEqual(s.messages, []);
      assert.deepEqual(s.echecs, []);
    } finally {
      await s.fermer();
    }
  });
});
