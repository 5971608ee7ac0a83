// The page on a phone held upright, 360 x 640 CSS pixels at a device pixel ratio of 3, played by
// finger: the map fits the width, the buttons are a finger's size, the game's text is readable;
// every answer by a tap up to 8 CSS pixels off the river's line, a tap on bare land answers
// nothing, a finger slid from one river to another answers the second, a tap on a credit opens
// its link.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';
import { catalogue, pointsDoigt } from './support/outils.mjs';
import { annonce, dominants, enPixels, lire, lireAnnonce } from './support/page.mjs';

const Telephone = { width: 360, height: 640 };
const Ratio = 3;
const LargeurCarte = 582;
const rivieres = catalogue();
// On the author's credit of the about panel, in map pixels.
const Quivane = { x: 224 + 30, y: 240 + 8 };

// Where the canvas lies in the page and how many CSS pixels a map pixel takes there.
async function carte(page) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('carte').getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { ...r, echelle: r.width / LargeurCarte };
}

// The middle of map pixel p, in CSS pixels of the page.
const enCss = (c, p) => ({ x: c.left + (p.x + 0.5) * c.echelle, y: c.top + (p.y + 0.5) * c.echelle });

// Device pixels of the canvas where a stroke of that colour shows, in a map rectangle.
async function trait(page, c, r, canal) {
  return dominants(page, enPixels(r, Ratio * c.echelle, 1), canal);
}

describe('on a phone, by finger', () => {
  const s = session({ ratio: Ratio, telephone: Telephone });
  let c;
  let points;
  before(async () => {
    await charger(s);
    c = await carte(s.page);
    points = pointsDoigt(c.echelle);
  });

  it('fits the map to the width, with buttons and text a finger and an eye can use', async () => {
    const { page } = s;
    const mise = await page.evaluate(() => {
      const rect = (id) => {
        const b = document.getElementById(id).getBoundingClientRect();
        return { left: b.left, top: b.top, width: b.width, height: b.height };
      };
      const canvas = document.getElementById('carte');
      return {
        defilement: document.documentElement.scrollWidth,
        boutons: ['Commencer', 'Apropos'].map(rect),
        annonce: rect('annonce'),
        taille: parseFloat(getComputedStyle(document.getElementById('annonce')).fontSize),
        pixelsCanvas: canvas.width,
        gesteCarte: getComputedStyle(canvas).touchAction,
        gestePage: getComputedStyle(document.body).touchAction,
      };
    });
    assert.ok(mise.defilement <= Telephone.width, `the page scrolls sideways: ${mise.defilement} CSS pixels wide`);
    assert.ok(c.left >= 0 && c.left + c.width <= Telephone.width && c.width >= Telephone.width - 16,
      `the map spans ${c.left} to ${c.left + c.width}`);
    assert.ok(c.top + c.height <= Telephone.height, 'the whole map shows without scrolling');
    for (const b of mise.boutons) assert.ok(b.width >= 44 && b.height >= 44, `a button of ${b.width} x ${b.height}`);
    assert.ok(mise.taille >= 13 && mise.annonce.width > 200 && mise.annonce.height >= mise.taille,
      `the game's text: ${mise.taille} CSS pixels in ${JSON.stringify(mise.annonce)}`);
    // The canvas has the screen's device pixels: ratio times the map's shown scale.
    assert.equal(mise.pixelsCanvas, Math.round(LargeurCarte * Ratio * c.echelle));
    assert.equal(mise.gesteCarte, 'none');
    assert.equal(mise.gestePage, 'auto');
  });

  it('answers every question by a tap up to 8 CSS pixels off the line', async () => {
    const { page } = s;
    await page.tap('#Commencer');
    for (let n = 0; n < 37; ++n) {
      const { riviere, score } = await lire(page, rivieres);
      assert.deepEqual(score, [n, n]);
      const p = points.taps.get(riviere.index);
      assert.ok(p.ecart <= 8, `${p.ecart} CSS pixels off`);
      // The Maine runs a few pixels between the Mayenne, the Sarthe and the Loire.
      if (riviere.index !== 21) assert.ok(p.ecart >= 7.5, `river ${riviere.index}: only ${p.ecart} CSS pixels off`);
      const t = enCss(c, p);
      await page.touchscreen.tap(t.x, t.y);
      assert.deepEqual(lireAnnonce(await annonce(page)).score, [n + 1, n + 1],
        `river ${riviere.index} tapped ${p.ecart} CSS pixels off its line`);
      assert.ok((await trait(page, c, riviere.bleue, 1)) > 0, `river ${riviere.index} answered turns green`);
    }
    assert.equal(await annonce(page), 'Bonne réponse ! Le jeu est terminé. Bonnes réponses: 37 / 37.');
  });

  it('answers nothing for a tap on bare land', async () => {
    const { page } = s;
    await charger(s);
    await page.tap('#Commencer');
    const avant = await annonce(page);
    const t = enCss(c, points.terre);
    await page.touchscreen.tap(t.x, t.y);
    assert.equal(await annonce(page), avant);
  });

  it('answers the river a finger slid onto, not the one it touched first', async () => {
    const { page } = s;
    await charger(s);
    await page.tap('#Commencer');
    const { riviere } = await lire(page, rivieres);
    // Another river whose drawing lies clear of the asked one's: each is then read alone.
    const apart = (a, b) => a.left + a.width <= b.left || b.left + b.width <= a.left || a.top + a.height <= b.top || b.top + b.height <= a.top;
    const autre = rivieres.find((r) => r.index !== riviere.index && apart(r.bleue, riviere.bleue));
    const a = enCss(c, points.taps.get(autre.index));
    const b = enCss(c, points.taps.get(riviere.index));
    const cdp = await s.contexte.newCDPSession(page);
    // Moves reach the page aligned to its frames: two frames later, the last one is in.
    const toucher = async (type, p) => {
      await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    };
    await toucher('touchStart', a);
    assert.ok((await trait(page, c, autre.bleue, 2)) > 0, 'the river touched lights');
    for (let k = 1; k <= 12; ++k) await toucher('touchMove', { x: a.x + ((b.x - a.x) * k) / 12, y: a.y + ((b.y - a.y) * k) / 12 });
    assert.ok((await trait(page, c, riviere.bleue, 2)) > 0, 'the river slid onto lights');
    assert.equal(await trait(page, c, autre.bleue, 2), 0, 'the river touched first went out');
    assert.deepEqual((await lire(page, rivieres)).score, [0, 0], 'nothing answered while the finger touches');
    await toucher('touchEnd');
    assert.deepEqual((await lire(page, rivieres)).score, [1, 1], 'the lift answers the river slid onto');
    const toute = { left: 0, top: 0, width: LargeurCarte, height: 604 };
    assert.equal(await trait(page, c, toute, 2), 0, 'the light goes out with the finger');
    await cdp.detach();
  });

  it('opens a credit\'s link with a tap', async () => {
    const { page } = s;
    await charger(s);
    await page.tap('#Apropos');
    const r = await page.evaluate(() => {
      const b = document.getElementById('Retour').getBoundingClientRect();
      return { width: b.width, height: b.height };
    });
    assert.ok(r.width >= 44 && r.height >= 44, `Retour is ${r.width} x ${r.height}`);
    const t = enCss(c, Quivane);
    await page.touchscreen.tap(t.x, t.y);
    assert.deepEqual(await page.evaluate(() => window.hydrelleEssai.liens.map((l) => l.href)), ['mailto:quivane@example.org']);
    await page.tap('#Retour');
    assert.equal(await page.isVisible('#Retour'), false);
  });
});
