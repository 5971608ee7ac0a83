// The mouse keeps the desktop's rule beside the finger's: in a whole game at the desktop
// window's size, the pointer 2 pixels off a river's line, where a finger would reach it, lights
// nothing and a click there answers nothing; on the line it lights the river and answers.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';
import { catalogue, pointsDoigt, pointsRivieres } from './support/outils.mjs';
import { Couleurs, annonce, cliquer, compter, enPixels, lireAnnonce, pixel } from './support/page.mjs';

const { points } = pointsRivieres();
const { pres } = pointsDoigt(1);
const rivieres = catalogue();
const toute = { left: 0, top: 0, width: 582, height: 604 };


describe('a game with the mouse at the desktop\'s size', () => {
  const s = session();

  it('lights and answers only on the line\'s pixels', async () => {
    await charger(s);
    const { page } = s;
    assert.equal((await page.evaluate(() => document.getElementById('carte').getBoundingClientRect().width)), 582);
    await page.click('#Commencer');
    for (let n = 0; n < 37; ++n) {
      const { question, score } = lireAnnonce(await annonce(page));
      const riviere = rivieres.find((r) => r.question === question);
      assert.deepEqual(score, [n, n]);
      await cliquer(page, pres.get(riviere.index));
      assert.equal(await compter(page, enPixels(toute), Couleurs.bleu), 0,
        `river ${riviere.index} lit 2 pixels off its line`);
      assert.deepEqual(lireAnnonce(await annonce(page)).score, [n, n], `river ${riviere.index} answered off its line`);
      const p = points.get(riviere.index);
      await cliquer(page, p);
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.vert, `river ${riviere.index} answered on its line`);
    }
    assert.equal(await annonce(page), 'Bonne réponse ! Le jeu est terminé. Bonnes réponses: 37 / 37.');
  });
});
