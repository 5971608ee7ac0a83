// The page on screens of finer pixels: at a ratio of 2 the canvas shows the renditions pixel
// for pixel and a whole game is played from the lower-right device pixel of each river's
// point; at 1.5 every device pixel of a river's point lights it, as on the desktop.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';

import { charger, ouvrir } from './support/navigateur.mjs';
import { catalogue, pointsRenditions, pointsRivieres } from './support/outils.mjs';
import { Couleurs, annonce, dominants, ecarts, enPixels, gif, lireAnnonce, pixel } from './support/page.mjs';

const points = pointsRivieres();
const { fins } = pointsRenditions(points.texte);
const rivieres = catalogue();
const { ailleurs } = points;

// The device pixels that show map pixel `l` at `ratio`: those whose centre falls in it, a
// centre on the border going to the first of the two, as the desktop's painter draws.
function pixelsDe(l, ratio) {
  const d = [];
  for (let p = Math.floor(l * ratio) - 1; p <= Math.ceil((l + 1) * ratio) + 1; ++p)
    if (p >= 0 && Math.ceil((p + 0.5) / ratio - 1e-9) - 1 === l) d.push(p);
  return d;
}

// The pointer on the centre of device pixel (dx, dy).
async function surPixel(page, dx, dy, ratio) {
  await page.mouse.move((dx + 0.5) / ratio, (dy + 0.5) / ratio);
}

async function chargerAvecRenditions(s) {
  await charger(s);
  await s.page.waitForFunction(() => performance.getEntriesByName('hydrelle-renditions').length > 0);
}

describe('at a ratio of 2', () => {
  const ratio = 2;
  const masquesNoms = rivieres.flatMap((r) => r.noms.map((n) => enPixels(n, ratio, 4)));
  let s;
  before(async () => {
    s = await ouvrir({ ratio });
  });
  after(async () => {
    await s?.fermer();
  });

  it('draws the map and a lit river from their renditions, pixel for pixel', async () => {
    await chargerAvecRenditions(s);
    const { page } = s;
    const carte = await ecarts(page, await gif('2x/Fond'), 0, 0, masquesNoms);
    assert.deepEqual([carte.largeur, carte.hauteur], [1164, 1208]);
    assert.equal(carte.n, 0, JSON.stringify(carte.premiers));
    const seine = rivieres.find((r) => r.question === 'Où est la Seine ?');
    const p = points.points.get(seine.index);
    await surPixel(page, 2 * p.x, 2 * p.y, ratio);
    const trait = await ecarts(page, await gif('2x/Seine_B'), 2 * seine.bleue.left, 2 * seine.bleue.top, masquesNoms);
    assert.equal(trait.n, 0, JSON.stringify(trait.premiers));
  });

  it('plays a whole game from the lower-right device pixel of each river', async () => {
    await chargerAvecRenditions(s);
    const { page } = s;
    await page.click('#Commencer');
    for (let n = 0; n < 37; ++n) {
      const { question, score } = lireAnnonce(await annonce(page));
      assert.deepEqual(score, [n, n]);
      const r = rivieres.find((x) => x.question === question);
      const p = points.points.get(r.index);
      const f = fins.get(r.index);
      for (const dy of [2 * p.y, 2 * p.y + 1])
        for (const dx of [2 * p.x, 2 * p.x + 1]) {
          await surPixel(page, 2 * ailleurs.x, 2 * ailleurs.y, ratio);
          assert.notDeepEqual(await pixel(page, f.x, f.y), Couleurs.bleu, `river ${r.index} out with the pointer away`);
          await surPixel(page, dx, dy, ratio);
          assert.deepEqual(await pixel(page, f.x, f.y), Couleurs.bleu, `river ${r.index} lit from device pixel ${dx}, ${dy}`);
        }
      await page.mouse.down();
      await page.mouse.up();
    }
    assert.equal(await annonce(page), 'Le jeu est terminé Bonnes réponses: 37 / 37');
  });

  it('no console message and no failed request', () => {
    assert.deepEqual(s.messages, []);
    assert.deepEqual(s.echecs, []);
  });
});

describe('at a ratio of 1.5', () => {
  const ratio = 1.5;
  let s;
  before(async () => {
    s = await ouvrir({ ratio });
  });
  after(async () => {
    await s?.fermer();
  });

  it('lights every river from each device pixel of its point', async () => {
    await chargerAvecRenditions(s);
    const { page } = s;
    for (const [i, p] of points.points) {
      const autour = enPixels({ left: p.x - 1, top: p.y - 1, width: 3, height: 3 }, ratio);
      for (const dy of pixelsDe(p.y, ratio))
        for (const dx of pixelsDe(p.x, ratio)) {
          await surPixel(page, Math.floor(ailleurs.x * ratio), Math.floor(ailleurs.y * ratio), ratio);
          assert.equal(await dominants(page, autour, 2), 0, `river ${i} out with the pointer away`);
          await surPixel(page, dx, dy, ratio);
          assert.ok((await dominants(page, autour, 2)) > 0, `river ${i} lit from device pixel ${dx}, ${dy}`);
        }
    }
  });

  it('no console message and no failed request', () => {
    assert.deepEqual(s.messages, []);
    assert.deepEqual(s.echecs, []);
  });
});
