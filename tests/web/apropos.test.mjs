// The about panel in the page: its ground and raised edge, its credits green at rest and red
// under the pointer, their links opened as a page opens links (intercepted here: nothing is
// opened), and Retour.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { Moteur, charger, session } from './support/navigateur.mjs';
import { catalogue } from './support/outils.mjs';
import { Couleurs, auPixel, ecarts, gif, masquesNoms, pixel, viser } from './support/page.mjs';

const Panneau = { left: 136, top: 224, width: 281, height: 177 };
const SurfaceNue = { x: 146, y: 384 };
// The map beside the panel.
const HorsPanneau = { x: 60, y: 500 };
const Credits = [
  { nom: 'Quivane', coin: { x: 224, y: 240 }, lien: { href: 'mailto:quivane@example.org', target: '', rel: '' } },
  { nom: 'Elvarde', coin: { x: 160, y: 304 },
    lien: { href: 'https://www.soest.hawaii.edu/pwessel/gshhg/', target: '_blank', rel: 'noopener noreferrer' } },
  { nom: 'Torbanel', coin: { x: 237, y: 344 }, lien: { href: 'mailto:torbanel@example.org', target: '', rel: '' } },
];

const liens = (page) => page.evaluate(() => window.hydrelleEssai.liens);

// WebKitWebDriver drives the left button alone: it lets the middle or the right one go as a
// release of the left, the other still held for every event after, and loses a release while
// another button is held. The other buttons and chords are played in Chromium and Firefox.
const AutresBoutons = Moteur !== 'webkit';


// Each credit looks as its picture of that colour, pixel for pixel.
async function creditsEn(page, couleurs, quand = '') {
  for (const [k, c] of Credits.entries()) {
    const { n, premiers } = await ecarts(page, await gif(c.nom + couleurs[k]), c.coin.x, c.coin.y);
    assert.equal(n, 0, `${c.nom} drawn as ${c.nom}${couleurs[k]} ${quand}: ${JSON.stringify(premiers)}`);
  }
}

describe('the about panel', () => {
  const s = session();

  it('shows on the blue ground with a raised edge, its credits green', async () => {
    await charger(s);
    const { page } = s;
    assert.equal(await page.isVisible('#Retour'), false);
    await page.click('#Apropos');
    assert.equal(await page.isVisible('#Retour'), true);
    assert.deepEqual(await pixel(page, SurfaceNue.x, SurfaceNue.y), Couleurs.bleu);
    const { left: l, top: t, width: w, height: h } = Panneau;
    const [clair, ombre] = [[255, 255, 255], [159, 159, 159]];
    for (const [x, y, couleur] of [[l, t + 50, clair], [l + 140, t, clair], [l + w - 1, t + 50, ombre],
      [l + 140, t + h - 1, ombre], [l + w - 1, t, ombre], [l, t + h - 1, ombre], [l + 1, t + 1, Couleurs.bleu]])
      assert.deepEqual(await pixel(page, x, y), couleur, `edge pixel ${x}, ${y}`);
    await creditsEn(page, ['Vert', 'Vert', 'Vert']);
  });

  it('turns a credit red under the pointer and back to green on the bare panel', async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Apropos');
    for (const [k, c] of Credits.entries()) {
      await viser(page, SurfaceNue);
      await viser(page, { x: c.coin.x + 30, y: c.coin.y + 8 });
      await creditsEn(page, Credits.map((_, j) => (j === k ? 'Rouge' : 'Vert')));
    }
    await viser(page, SurfaceNue);
    await creditsEn(page, ['Vert', 'Vert', 'Vert']);
  });

  it('opens each link the way a page does, once for a double click, in no new window', async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Apropos');
    for (const c of Credits) {
      const p = auPixel({ x: c.coin.x + 30, y: c.coin.y + 8 });
      await page.mouse.move(p.x, p.y);
      await page.mouse.click(p.x, p.y);
      assert.deepEqual(await liens(page), [c.lien], `the link of ${c.nom}`);
      await page.evaluate(() => window.hydrelleEssai.liens.splice(0));
      await page.mouse.dblclick(p.x, p.y);
      assert.deepEqual(await liens(page), [c.lien], `a double click on ${c.nom} opens its link once`);
      await page.evaluate(() => window.hydrelleEssai.liens.splice(0));
    }
    assert.equal(await s.fenetres(), 1);
  });

  const autresBoutons = { skip: !AutresBoutons && 'WebKit\'s driver has the left button alone' };
  it('opens a link clicked while another button is held on its credit', autresBoutons, async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Apropos');
    const c = Credits[2];
    const sur = auPixel({ x: c.coin.x + 30, y: c.coin.y + 8 });
    for (const tenu of ['middle', 'right']) {
      await viser(page, SurfaceNue);
      await page.mouse.move(sur.x, sur.y);
      await page.mouse.down({ button: tenu });
      await page.mouse.down();
      await page.mouse.up();
      await page.mouse.up({ button: tenu });
      assert.deepEqual(await liens(page), [c.lien], `a click on ${c.nom} with the ${tenu} button held`);
      await page.evaluate(() => window.hydrelleEssai.liens.splice(0));
    }
  });

  it('lights no credit under a press held from the map, whatever its buttons, until the last release', async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Apropos');
    const c = Credits[0];
    const sur = auPixel({ x: c.coin.x + 30, y: c.coin.y + 8 });
    // A chord's second button comes as a move of the first: neither lets the pointer go alone.
    const presses = [['left'], ...(AutresBoutons ? [['middle'], ['right'], ['left', 'middle'], ['middle', 'left']] : [])];
    for (const boutons of presses) {
      const quels = boutons.join(' and ');
      await viser(page, SurfaceNue);
      await viser(page, HorsPanneau);
      for (const b of boutons) await page.mouse.down({ button: b });
      await page.mouse.move(sur.x, sur.y, { steps: 4 });
      for (const [k, b] of boutons.entries()) {
        await creditsEn(page, ['Vert', 'Vert', 'Vert'], `under a ${quels} press held from the map, ${k} released`);
        await page.mouse.up({ button: b });
        // A move still on the credit, for the page to hear the pointer after the release.
        await page.mouse.move(sur.x + k + 1, sur.y);
      }
      assert.deepEqual(await liens(page), [], `a ${quels} press on the map released on ${c.nom}`);
      await creditsEn(page, ['Rouge', 'Vert', 'Vert'], `once the ${quels} press is over`);
    }
  });

  it('hides with Retour, and the map shows again where it lay', async () => {
    await charger(s);
    const { page } = s;
    await page.click('#Apropos');
    await page.click('#Retour');
    assert.equal(await page.isVisible('#Retour'), false);
    const { n, premiers } = await ecarts(page, await gif('Fond'), 0, 0, masquesNoms(catalogue()));
    assert.equal(n, 0, JSON.stringify(premiers));
  });
});
