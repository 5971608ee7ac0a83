// The page on screens of finer pixels: at a ratio of 2 the canvas shows the renditions pixel
// for pixel and a whole game is played from the lower-right device pixel of each river's
// point; at 1.5 every device pixel of a river's point lights it, and the rivers are drawn as
// the core draws them for that screen, each pixel of their lines lighting them, as on the desktop.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';
import { appareilRivieres, catalogue, pixelsAppareil, pointsRenditions, pointsRivieres } from './support/outils.mjs';
import { Couleurs, annonce, dominants, ecarts, ecranContreToile, enPixels, gif, lireAnnonce, masquesNoms, pixel } from './support/page.mjs';

const points = pointsRivieres();
const { fins } = pointsRenditions(points.texte);
const rivieres = catalogue();
const { ailleurs } = points;

// The device pixels that show map pixel `l` at `ratio`, by the core's own rule.
const pixelsDe = (l, ratio) => pixelsAppareil(ratio)[l];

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
  const noms = masquesNoms(rivieres, ratio);
  const s = session({ ratio });

  it('draws the map and a lit river from their renditions, pixel for pixel', async () => {
    await chargerAvecRenditions(s);
    const { page } = s;
    const carte = await ecarts(page, await gif('2x/Fond'), 0, 0, noms);
    assert.deepEqual([carte.largeur, carte.hauteur], [1164, 1208]);
    assert.equal(carte.n, 0, JSON.stringify(carte.premiers));
    assert.deepEqual(await ecranContreToile(page), { n: 0, premiers: [] });
    const seine = rivieres.find((r) => r.question === 'Où est la Seine ?');
    const p = points.points.get(seine.index);
    await surPixel(page, 2 * p.x, 2 * p.y, ratio);
    const trait = await ecarts(page, await gif('2x/Seine_B'), 2 * seine.bleue.left, 2 * seine.bleue.top, noms);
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
    assert.equal(await annonce(page), 'Bonne réponse ! Le jeu est terminé. Bonnes réponses: 37 / 37.');
  });

  it('draws an answered river from a green rendition the site does not carry', async () => {
    await chargerAvecRenditions(s);
    const { page } = s;
    await page.click('#Commencer');
    const { question } = lireAnnonce(await annonce(page));
    const r = rivieres.find((x) => x.question === question);
    const p = points.points.get(r.index);
    await surPixel(page, 2 * p.x, 2 * p.y, ratio);
    await page.mouse.down();
    await page.mouse.up();
    await surPixel(page, 2 * ailleurs.x, 2 * ailleurs.y, ratio);
    // The core made it from the blue one in the green picture's colours: green exactly where
    // the rendition is, and nowhere else in its layer (the panel-sized picture, enlarged,
    // would be green around it too).
    const nom = r.radical + '_V';
    const verte = await ecarts(page, await gif(`2x/${nom}`), 2 * r.bleue.left, 2 * r.bleue.top, noms, Couleurs.vert);
    assert.equal(verte.n, 0, `${nom}: ${JSON.stringify(verte.premiers)}`);
  });
});

describe('at a ratio of 1.5', () => {
  const ratio = 1.5;
  const s = session({ ratio });

  it('lights every river from each device pixel of its point', async () => {
    await chargerAvecRenditions(s);
    const { page } = s;
    assert.deepEqual(await ecranContreToile(page), { n: 0, premiers: [] });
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

  it("draws rivers as the core draws them for the device, each full pixel lighting its river", async () => {
    await chargerAvecRenditions(s);
    const { page } = s;
    const choisies = rivieres.filter((r) => /\b(Seine|Loire|Rhin) \?$/.test(r.question));
    assert.equal(choisies.length, 3);
    const dessins = appareilRivieres(ratio, choisies.map((r) => r.index));
    // Name labels drawn over a line are not the line.
    const noms = rivieres.flatMap((r) => r.noms.map((n) => enPixels(n, ratio, 1)));
    const sousUnNom = (x, y) =>
      noms.some((n) => x >= n.left && y >= n.top && x < n.left + n.width && y < n.top + n.height);
    const neutre = [Math.floor(ailleurs.x * ratio), Math.floor(ailleurs.y * ratio)];
    for (const r of choisies) {
      const { rect, pleins, partiels } = dessins.get(r.index);
      const traits = pleins.filter((q) => !sousUnNom(q.x, q.y));
      const bords = partiels.filter((q) => !sousUnNom(q.x, q.y));
      assert.ok(traits.length > 50 && bords.length > 50,
        `river ${r.index}: ${traits.length} full pixels, ${bords.length} partial`);
      // Out, then lit from its point: the whole line as the core drew it, in one look; its
      // partial pixels laid over the map beneath them (premultiplied, to a rounding).
      const p = points.points.get(r.index);
      await surPixel(page, ...neutre, ratio);
      const eteinte = await page.evaluate((rect) => [...window.hydrelleEssai.lire(rect)], rect);
      await surPixel(page, pixelsDe(p.x, ratio)[0], pixelsDe(p.y, ratio)[0], ratio);
      const ecartes = await page.evaluate(([rect, traits, bords, eteinte]) => {
        const d = window.hydrelleEssai.lire(rect);
        const ecart = (q) => {
          const i = 4 * ((q.y - rect.top) * rect.width + (q.x - rect.left));
          const plein = q.alpha === undefined;
          const attendu = q.couleur.map((c, k) => (plein ? c : c + (eteinte[i + k] * (255 - q.alpha)) / 255));
          const vu = [d[i], d[i + 1], d[i + 2]];
          return attendu.some((c, k) => Math.abs(c - vu[k]) > (plein ? 0 : 2)) ? [q.x, q.y, attendu, vu] : null;
        };
        return [...traits, ...bords].map(ecart).filter((e) => e).slice(0, 5);
      }, [rect, traits, bords, eteinte]);
      assert.deepEqual(ecartes, [], `river ${r.index}: device pixels unlike the core's`);
      // Each of those pixels, pointed at from the bare map, lights it: the pixel turns to its colour.
      for (const q of traits) {
        await surPixel(page, ...neutre, ratio);
        assert.notDeepEqual(await pixel(page, q.x, q.y), q.couleur, `river ${r.index} out with the pointer away`);
        await surPixel(page, q.x, q.y, ratio);
        assert.deepEqual(await pixel(page, q.x, q.y), q.couleur, `river ${r.index} lit from device pixel ${q.x}, ${q.y}`);
      }
    }
  });
});
