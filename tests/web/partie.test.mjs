// Whole games played with the mouse at a pixel ratio of 1, read from the page as a player
// reads it: the question and the score from the live region, the map from the canvas.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';
import { catalogue, pointsRivieres } from './support/outils.mjs';
import { Couleurs, annonce, cliquer, compter, dominants, enPixels, lire, pixel, sombres, viser } from './support/page.mjs';

const { points, ailleurs } = pointsRivieres();
const rivieres = catalogue();
const QuestionRect = { left: 24, top: 55, width: 60, height: 20 };
const FinRect = { left: 24, top: 56, width: 126, height: 20 };
const ScoreRect = { left: 24, top: 80, width: 180, height: 16 };

describe('a game at ratio 1', () => {
  const s = session();

  it('37 right answers, the end, then the reset', async () => {
    await charger(s);
    const { page } = s;
    assert.equal(await annonce(page), '');
    await page.click('#Commencer');
    assert.equal(await page.textContent('#Commencer'), 'Réinitialisation');
    for (let n = 0; n < 37; ++n) {
      const { riviere, score } = await lire(page, rivieres);
      assert.deepEqual(score, [n, n]);
      assert.ok((await compter(page, QuestionRect, Couleurs.jaune)) > 300, 'the question shows on yellow');
      assert.ok((await sombres(page, QuestionRect)) > 30, 'the question is written in black');
      assert.ok((await dominants(page, ScoreRect, 0)) > 100, 'the score is written in red');
      const p = points.get(riviere.index);
      await cliquer(page, p);
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.vert, `river ${riviere.index} answered turns green`);
    }
    assert.equal(await annonce(page), 'Bonne réponse ! Le jeu est terminé. Bonnes réponses: 37 / 37.');
    assert.ok((await compter(page, FinRect, Couleurs.jaune)) > 1000, 'the end shows on yellow');
    assert.ok((await sombres(page, FinRect)) > 100, 'the end is written in black');

    await page.click('#Commencer');
    assert.equal(await page.textContent('#Commencer'), 'Recommencer');
    assert.equal(await annonce(page), '');
    for (const [i, p] of points)
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.riviereFond, `river ${i} back to the map after the reset`);
  });

  it('wrong answers: the river asked turns red and its name shows on yellow', async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Commencer');
    const posees = new Set();
    let derniere = null;
    for (let n = 0; n < 36; ++n) {
      const { riviere, score } = await lire(page, rivieres);
      assert.deepEqual(score, [0, n]);
      posees.add(riviere.index);
      // Any river not asked yet lights under the pointer and takes the click: another one than
      // the last while there is one, brought there from the bare map as a hand brings it. A mouse
      // at rest sends no move (Chromium alone reports a move to where the pointer already is),
      // and a second press at the same spot within a moment is a double click.
      const autre = rivieres.find((r) => !posees.has(r.index) && r.index !== derniere)
        ?? rivieres.find((r) => !posees.has(r.index));
      derniere = autre.index;
      await viser(page, ailleurs);
      // The first answer is a double click: it answers once.
      await cliquer(page, points.get(autre.index), n === 0 ? 2 : 1);
      const p = points.get(riviere.index);
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.rouge, `river ${riviere.index} asked turns red`);
      for (const nom of riviere.noms) {
        const jaunes = await compter(page, enPixels(nom), Couleurs.jaune);
        assert.ok(jaunes > (nom.width * nom.height) / 3, `the name of river ${riviere.index} shows on yellow (${jaunes})`);
      }
    }
    // Every other river answered, the last one asked is the only one that still lights.
    const { riviere } = await lire(page, rivieres);
    await viser(page, ailleurs);
    await cliquer(page, points.get(riviere.index));
    assert.equal(await annonce(page), 'Bonne réponse ! Le jeu est terminé. Bonnes réponses: 1 / 37.');
  });
});
