// The three buttons as a keyboard user meets them: real buttons with the window's captions and
// places, the focus on Commencer at start, Tab between them (Retour only while its panel
// shows), Space and Enter pressing them; a click on the map leaves the focus where it was.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';
import { Couleurs, annonce, pixel } from './support/page.mjs';

const focus = (page) => page.evaluate(() => document.activeElement?.id ?? '');
const boite = (page, id) => page.evaluate((id) => {
  const r = document.getElementById(id).getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
}, id);
const panneauMontre = async (page) => (await pixel(page, 146, 384)).join() === Couleurs.bleu.join();

describe('the buttons and the keyboard', () => {
  const s = session();

  it('are buttons with the window captions and places, the focus on Commencer', async () => {
    await charger(s);
    const { page } = s;
    // The page itself: French, captioned as the window, with the program's icon; its text
    // said as it changes.
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    assert.equal(await page.title(), 'RIVALINE');
    const icone = await page.evaluate(async () => {
      const r = await fetch(document.querySelector('link[rel="icon"][sizes="32x32"]').href);
      return [r.status, r.headers.get('content-type')];
    });
    assert.deepEqual(icone, [200, 'image/png']);
    assert.equal(await page.getAttribute('#annonce', 'aria-live'), 'polite');
    assert.equal(await focus(page), 'Commencer');
    for (const [id, legende, place] of [
      ['Commencer', 'Commencer', [24, 16, 81, 25]],
      ['Apropos', 'A propos...', [133, 16, 81, 25]],
    ]) {
      assert.equal(await page.evaluate((id) => document.getElementById(id).tagName, id), 'BUTTON');
      assert.equal(await page.textContent(`#${id}`), legende);
      assert.deepEqual(await boite(page, id), place);
    }
    await page.click('#Apropos');
    assert.equal(await page.textContent('#Retour'), 'Retour');
    assert.deepEqual(await boite(page, 'Retour'), [243, 368, 75, 25]);
  });

  it('Space and Enter start, reset and start again the game', async () => {
    await charger(s);
    const { page } = s;
    for (const [touche, legende, enJeu] of [
      ['Space', 'Réinitialisation', true],
      ['Enter', 'Recommencer', false],
      ['Enter', 'Réinitialisation', true],
    ]) {
      await page.keyboard.press(touche);
      assert.equal(await page.textContent('#Commencer'), legende, `after ${touche}`);
      // Written in the carried face, the longest caption fits its button as on the desktop.
      assert.ok(await page.evaluate(() => {
        const b = document.getElementById('Commencer');
        return b.scrollWidth <= b.clientWidth;
      }), `"${legende}" fits its button`);
      assert.equal((await annonce(page)).startsWith('Où'), enJeu, `a question after ${touche}`);
    }
  });

  it('Tab reaches Retour only while its panel shows, after its links; Space on it gives the focus back to "A propos..."', async () => {
    await charger(s);
    const { page } = s;
    await page.keyboard.press('Tab');
    assert.equal(await focus(page), 'Apropos');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focus(page), 'Commencer');
    await page.keyboard.press('Shift+Tab');
    assert.notEqual(await focus(page), 'Retour');

    await page.focus('#Apropos');
    await page.keyboard.press('Enter');
    assert.equal(await panneauMontre(page), true);
    // The focus went into the panel, on the first of its three links.
    for (let n = 0; n < 3; ++n) await page.keyboard.press('Tab');
    assert.equal(await focus(page), 'Retour');
    await page.keyboard.press('Tab');
    assert.equal(await focus(page), 'Commencer');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Space');
    assert.equal(await panneauMontre(page), false);
    assert.equal(await focus(page), 'Apropos');
  });

  it('keeps the focus on its button through a click on the map', async () => {
    await charger(s);
    const { page } = s;
    await page.mouse.click(400, 500);
    assert.equal(await focus(page), 'Commencer');
    await page.keyboard.press('Space');
    assert.equal(await page.textContent('#Commencer'), 'Réinitialisation');
  });
});
