// The about panel in words, as a keyboard or a screen reader meets it: its labels as text and its
// credits as real links over their pictures, in reading order; the focus taken into the panel as
// it opens and given back to "A propos..." as it closes; Enter on a link opening what a click on
// its picture opens.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';

// Each credit: its words, where its picture lies in the map, and the link a click there opens.
const Credits = [
  { texte: 'Quivane', rect: [224, 240, 105, 17], lien: { href: 'mailto:quivane@example.org', target: '', rel: '' } },
  { texte: 'www.soest.hawaii.edu/pwessel/gshhg', rect: [160, 304, 233, 17],
    lien: { href: 'https://www.soest.hawaii.edu/pwessel/gshhg/', target: '_blank', rel: 'noopener noreferrer' } },
  { texte: 'Torbanel', rect: [237, 344, 89, 17], lien: { href: 'mailto:torbanel@example.org', target: '', rel: '' } },
];
const Lecture = ['Auteur :', 'Quivane', 'Réalisation sous Zephrane v4.0', "Le fond de carte provient du site d'Elvarde",
  'www.soest.hawaii.edu/pwessel/gshhg', "D'après une idée originale de:", 'Torbanel'];

// What has the focus: an id, or a link's words.
const focus = (page) => page.evaluate(() => {
  const e = document.activeElement;
  return e?.tagName === 'A' ? `lien ${e.textContent}` : e?.id ?? '';
});
const liens = (page) => page.evaluate(() => window.hydrelleEssai.liens.splice(0));

describe('the about panel in words', () => {
  const s = session();

  it('reads its labels and credits in order, each credit a link over its picture', async () => {
    await charger(s);
    const { page } = s;
    assert.deepEqual(await page.evaluate(() => document.getElementById('mots-apropos').children.length), 0);
    await page.focus('#Apropos');
    await page.keyboard.press('Enter');
    const mots = await page.evaluate(() => [...document.getElementById('mots-apropos').children].map((e) => {
      const r = e.getBoundingClientRect();
      return { balise: e.tagName, texte: e.textContent, rect: [r.left, r.top, r.width, r.height] };
    }));
    assert.deepEqual(mots.map((m) => m.texte), Lecture);
    const liensLus = mots.filter((m) => m.balise === 'A');
    assert.deepEqual(liensLus.map((m) => m.texte), Credits.map((c) => c.texte));
    for (const [k, m] of liensLus.entries())
      for (const [i, v] of m.rect.entries())
        // Within the sixty-fourth of a pixel some engines lay out in.
        assert.ok(Math.abs(v - Credits[k].rect[i]) < 0.05, `${m.texte} lies over its picture: ${m.rect} ~ ${Credits[k].rect}`);
  });

  it('takes the focus in as it opens, Tab goes link by link to Retour, and gives it back as it closes', async () => {
    await charger(s);
    const { page } = s;
    await page.focus('#Apropos');
    await page.keyboard.press('Enter');
    const ordre = [];
    for (let n = 0; n < 5; ++n) {
      ordre.push(await focus(page));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(ordre, [...Credits.map((c) => `lien ${c.texte}`), 'Retour', 'Commencer']);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focus(page), 'Retour');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.getElementById('mots-apropos').hidden), true);
    assert.equal(await focus(page), 'Apropos');
  });

  it('gives the focus back to "A propos..." also when a click closes it from a link', async () => {
    await charger(s);
    const { page } = s;
    await page.focus('#Apropos');
    await page.keyboard.press('Enter');
    assert.equal(await focus(page), `lien ${Credits[0].texte}`);
    await page.click('#Retour');
    assert.equal(await focus(page), 'Apropos');
  });

  it('opens with Enter on a link what a click on its picture opens, once each', async () => {
    await charger(s);
    const { page } = s;
    await page.focus('#Apropos');
    await page.keyboard.press('Enter');
    for (const c of Credits) {
      const [x, y] = [c.rect[0] + 30, c.rect[1] + 8];
      await page.mouse.move(x, y);
      await page.mouse.click(x, y);
      assert.deepEqual(await liens(page), [c.lien], `a click on the picture of ${c.texte}`);
      await page.evaluate((texte) => [...document.querySelectorAll('#mots-apropos a')].find((a) => a.textContent === texte).focus(), c.texte);
      await page.keyboard.press('Enter');
      assert.deepEqual(await liens(page), [c.lien], `Enter on the link ${c.texte}`);
    }
  });
});
