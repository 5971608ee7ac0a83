// The map before the core: from the page's first frame the map shows as a picture, pixel for
// pixel the map the canvas draws once the core runs (the other tests hold the canvas to the
// same GIFs); the canvas then covers it, names and buttons added, and the page drops it. A
// screen of finer pixels shows the rendition, which crosses the network once for the picture
// and the core, as every file does; on a phone the picture lies where the map does.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { avecSession } from './support/navigateur.mjs';
import { gif } from './support/page.mjs';

// The page opened with its script held back until the returned function is called: the page as
// it shows before the core has run, its picture of the map loaded.
async function avantLeCoeur(s) {
  let lacher;
  const retenu = new Promise((r) => {
    lacher = r;
  });
  await s.page.route('**/page.js', async (route) => {
    await retenu;
    await route.continue();
  });
  await s.page.goto(s.adresse, { waitUntil: 'commit' });
  await s.page.waitForFunction(() => document.getElementById('apercu')?.complete);
  return lacher;
}

const premiereImage = (page) =>
  page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);

// An element's box on the page, in CSS pixels.
const boite = (page, id) => page.evaluate((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
}, id);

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
    it('shows the map pixel for pixel, and drops the picture once the canvas covers it', () => avecSession({ ratio }, async (s) => {
      const { page } = s;
      const lacher = await avantLeCoeur(s);
      const avant = await page.screenshot({ clip: Carte });
      assert.equal(await page.evaluate(() => performance.getEntriesByName('hydrelle-premiere-image').length), 0,
        'the core ran before it was let');
      assert.deepEqual(await ecarts(page, [avant.toString('base64'), 'image/png'], [await gif(nom), 'image/gif']),
        { n: 0, premiers: [] });

      lacher();
      await premiereImage(page);
      if (ratio > 1) await page.waitForFunction(() => performance.getEntriesByName('hydrelle-renditions').length > 0);
      assert.equal(await page.evaluate(() => document.getElementById('apercu')), null);
    }));
  });
}

describe('at a ratio of 2', () => {
  // Not with the script held back: a page whose requests a test intercepts skips the HTTP cache.
  it('receives each file once: the map for its picture and the core, the faces fetched early', () => avecSession({ ratio: 2 }, async (s) => {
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
    for (const f of ['/pictures/2x/Fond.gif', '/fonts/HydrelleSans-Regular.woff2', '/fonts/HydrelleSans-Bold.woff2'])
      assert.equal(corps.get(f), 1, `${f} sent ${corps.get(f) ?? 0} times`);
    assert.deepEqual([...corps].filter(([, n]) => n > 1), []);
  }));
});

describe('on a phone', () => {
  const telephone = { ratio: 3, telephone: { width: 360, height: 640 } };
  it('lays the picture of the map where the canvas shows it, before the core and after', () => avecSession(telephone, async (s) => {
    const { page } = s;
    const lacher = await avantLeCoeur(s);
    const apercu = await boite(page, 'apercu');
    assert.deepEqual(await boite(page, 'carte'), apercu);
    lacher();
    await premiereImage(page);
    // The buttons and the question come with the core, and the map stays where it showed.
    assert.deepEqual(await boite(page, 'carte'), apercu);
  }));
});
