// The map at a pixel ratio of 1 and the river under the pointer: the canvas is the carried
// background pixel for pixel outside the names, a river lights under the pointer and goes out
// away from it, and a river already answered does not light.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';
import { catalogue, pointsRivieres } from './support/outils.mjs';
import {
  Couleurs, annonce, auPixel, boite, ecarts, ecranContreToile, gif, lire, masquesNoms, pixel, revenir, viser,
} from './support/page.mjs';

const { points, ailleurs } = pointsRivieres();
const rivieres = catalogue();
// Text is drawn by the browser: the names are left aside, with a margin for wider faces.



describe('the map and the hover at ratio 1', () => {
  const s = session();

  it('shows the background picture pixel for pixel outside the names', async () => {
    await charger(s);
    const { n, premiers, largeur, hauteur } = await ecarts(s.page, await gif('Fond'), 0, 0, masquesNoms(rivieres));
    assert.deepEqual([largeur, hauteur], [582, 604]);
    assert.equal(n, 0, `pixels that differ (x, y, picture, canvas): ${JSON.stringify(premiers)}`);
    assert.deepEqual(await ecranContreToile(s.page), { n: 0, premiers: [] });
  });

  it('lights each river under the pointer and puts it out away from it', async () => {
    await charger(s);
    const { page } = s;
    for (const [i, p] of points) {
      await viser(page, p);
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.bleu, `river ${i} lit under the pointer`);
      await viser(page, ailleurs);
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.riviereFond, `river ${i} out with the pointer away`);
    }
  });

  it('does not light a river already answered, right or wrong', async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Commencer');
    const juste = (await lire(page, rivieres)).riviere;
    await viser(page, points.get(juste.index));
    await page.mouse.down();
    await page.mouse.up();
    const manquee = (await lire(page, rivieres)).riviere;
    const autre = rivieres.find((r) => r.index !== juste.index && r.index !== manquee.index);
    await viser(page, points.get(autre.index));
    await page.mouse.down();
    await page.mouse.up();
    assert.match(await annonce(page), /Bonnes réponses: 1 \/ 2\.$/);
    for (const [r, couleur] of [[juste, Couleurs.vert], [manquee, Couleurs.rouge]]) {
      const p = points.get(r.index);
      await viser(page, ailleurs);
      await viser(page, p);
      assert.deepEqual(await pixel(page, p.x, p.y), couleur, `river ${r.index} answered stays unlit`);
    }
  });

  it('keeps the pointer from a press on the map to its release, off the map too', async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Commencer');
    const demandee = (await lire(page, rivieres)).riviere;
    const autre = rivieres.find((r) => r.index !== demandee.index);
    const p = points.get(autre.index);
    await viser(page, p);
    await page.mouse.down();
    // Beyond the canvas: the moves still reach the river pressed, whose light goes out.
    await page.mouse.move(700, 650);
    assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.riviereFond);
    await page.mouse.up();
    assert.match(await annonce(page), /Bonnes réponses: 0 \/ 0\.$/, 'a release away from the river answers nothing');
    await viser(page, p);
    await page.mouse.down();
    await page.mouse.up();
    assert.match(await annonce(page), /Bonnes réponses: 0 \/ 1\.$/, 'the next click answers');
  });

  it('lights nothing under a press begun on a button or beside the map until its release', async () => {
    await charger(s);
    const { page } = s;
    const b = await boite(page, '#Commencer');
    const p = points.get(1);
    const { x: px, y: py } = auPixel(p);
    const avant = await annonce(page);
    for (const [depart, x, y] of [['Commencer', b.x + b.width / 2, b.y + b.height / 2], ['beside the map', 700, 300]]) {
      await viser(page, ailleurs);
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(px, py, { steps: 4 });
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.riviereFond, `a press held from ${depart}`);
      await page.mouse.up();
      assert.equal(await annonce(page), avant, `a press from ${depart} released on the map clicks nothing`);
      await revenir(page, p, ailleurs);
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.bleu, `the river lights once the press from ${depart} is over`);
    }
  });
});
