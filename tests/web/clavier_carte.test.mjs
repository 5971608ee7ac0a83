// The map answered from the keyboard alone, no pointer event sent: Tab reaches the map after the
// buttons, the arrows move the light from river to river as the core chooses, Enter answers the
// lit river as a click would, Escape puts the light out; and the live region says after every
// answer whether it was right and, if not, which river was asked.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';
import { catalogue, partieClavier, pointsRivieres } from './support/outils.mjs';
import { Couleurs, annonce } from './support/page.mjs';

const { points } = pointsRivieres();
const rivieres = catalogue();

const focus = (page) => page.evaluate(() => document.activeElement?.id ?? '');

// The colour of each river's point, in one look: blue where it is lit.
const couleurs = (page) => page.evaluate((pts) => pts.map(([i, p]) => {
  const d = window.hydrelleEssai.lire({ left: p.x, top: p.y, width: 1, height: 1 });
  return [i, [d[0], d[1], d[2]]];
}), [...points]);
const allumees = async (page) => (await couleurs(page)).filter(([, c]) => c.join() === Couleurs.bleu.join()).map(([i]) => i);
const couleur = async (page, i) => new Map(await couleurs(page)).get(i);

// The river asked now, as the live region says.
async function demandee(page) {
  const texte = await annonce(page);
  const r = rivieres.find((x) => texte.includes(x.question));
  assert.ok(r, `no river asked in "${texte}"`);
  return r;
}

// "Où est la Seine ?" -> "la Seine".
const nomAvecArticle = (r) => /^Où est (.*) \?$/.exec(r.question)[1];

// Starts a game with Enter on Commencer, which has the focus, and brings the focus to the map
// with Tab; returns the second the page's clock stood at as it started.
async function commencer(page) {
  assert.equal(await focus(page), 'Commencer');
  const seconde = await page.evaluate(() => Math.floor(Date.now() / 1000));
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  assert.equal(await focus(page), 'carte');
  return seconde;
}

describe('the map by the keyboard', () => {
  const s = session();

  it('plays a whole game of right answers with the keys the core chooses', async () => {
    await charger(s);
    const { page } = s;
    const seconde = await commencer(page);
    const premiere = (await demandee(page)).index;
    // The questions are drawn from the clock's second as the game started: that one, or the
    // next if it turned meanwhile.
    let plan = partieClavier(seconde);
    if (plan[0].riviere !== premiere) plan = partieClavier(seconde + 1);
    assert.equal(plan[0].riviere, premiere, 'the plan asks what the page asks');
    for (const q of plan) {
      for (const t of q.touches) await page.keyboard.press(t);
      assert.equal(await annonce(page), q.annonce, `after river ${q.riviere}`);
      assert.deepEqual(await couleur(page, q.riviere), Couleurs.vert, `river ${q.riviere} answered turns green`);
    }
    assert.equal(await annonce(page), 'Bonne réponse ! Le jeu est terminé. Bonnes réponses: 37 / 37.');
    assert.equal(await focus(page), 'carte');
  });

  it('answers wrong with the light on another river, and says which river was asked', async () => {
    await charger(s);
    const { page } = s;
    await commencer(page);
    for (let n = 0; n < 4; ++n) {
      const asked = await demandee(page);
      // Arrows until a river other than the one asked is lit.
      let lit = [];
      for (let k = 0; k < 12 && (lit.length !== 1 || lit[0] === asked.index); ++k) {
        await page.keyboard.press(['ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowUp'][k % 4]);
        lit = await allumees(page);
      }
      assert.equal(lit.length, 1, 'one river lit');
      assert.notEqual(lit[0], asked.index);
      await page.keyboard.press('Enter');
      const texte = await annonce(page);
      assert.ok(texte.startsWith(`Mauvaise réponse. La rivière demandée, ${nomAvecArticle(asked)}, est montrée en rouge. Où est `),
        `after a wrong answer: "${texte}"`);
      assert.ok(texte.endsWith(`Bonnes réponses: 0 / ${n + 1}.`), texte);
      assert.deepEqual(await couleur(page, asked.index), Couleurs.rouge, `river ${asked.index} asked shows red`);
    }
  });

  it('puts the light out with Escape, keeps the page still, and leaves the buttons their keys', async () => {
    await charger(s);
    const { page } = s;
    await commencer(page);
    await page.keyboard.press('ArrowDown');
    assert.equal((await allumees(page)).length, 1);
    await page.keyboard.press('Escape');
    assert.deepEqual(await allumees(page), []);
    // Space answers nothing with the light out, and scrolls nothing.
    const avant = await annonce(page);
    await page.keyboard.press('Space');
    assert.equal(await annonce(page), avant);
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
    // On a button an arrow is the browser's: the light stays out.
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await allumees(page), []);
  });
});
