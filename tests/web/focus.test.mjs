// Focus a keyboard user can see: every control reached with Tab shows an indicator whose pixels
// differ by at least 3:1 from the same pixels unfocused, over an area at least that of a line two
// pixels thick around the control (the measure WCAG gives a focus indicator).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { charger, session } from './support/navigateur.mjs';

// The control focused now: its id or a link's words, and its box grown by the room an outline
// may take around it, in CSS pixels.
const focalise = (page) => page.evaluate(() => {
  const e = document.activeElement;
  const r = e.getBoundingClientRect();
  const m = 8;
  return {
    nom: e.tagName === 'A' ? e.textContent : e.id,
    boite: { x: r.left - m, y: r.top - m, width: r.width + 2 * m, height: r.height + 2 * m },
    largeur: r.width,
    hauteur: r.height,
  };
});

// The screen's pixels in a box, as RGB triplets.
async function pixels(page, boite) {
  const png = (await page.screenshot({ clip: boite })).toString('base64');
  return page.evaluate(async (png) => {
    const octets = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([octets], { type: 'image/png' }));
    const c = new OffscreenCanvas(image.width, image.height).getContext('2d', { willReadFrequently: true });
    c.drawImage(image, 0, 0);
    return [...c.getImageData(0, 0, image.width, image.height).data];
  }, png);
}

// The contrast ratio of two sRGB colours.
function contraste(a, b) {
  const lum = ([r, g, bl]) => [r, g, bl].map((v) => {
    const c = v / 255;
    return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  }).reduce((s, c, i) => s + c * [0.2126, 0.7152, 0.0722][i], 0);
  const [l1, l2] = [lum(a), lum(b)].sort((x, y) => y - x);
  return (l1 + 0.05) / (l2 + 0.05);
}

// The focused control's indicator, measured against the same pixels once the focus has left.
async function mesurer(page) {
  const f = await focalise(page);
  const avec = await pixels(page, f.boite);
  await page.evaluate(() => {
    window.hydrelleEssaiFocus = document.activeElement;
    document.activeElement.blur();
  });
  const sans = await pixels(page, f.boite);
  await page.evaluate(() => window.hydrelleEssaiFocus.focus());
  let nets = 0;
  for (let i = 0; i < avec.length; i += 4)
    if (contraste(avec.slice(i, i + 3), sans.slice(i, i + 3)) >= 3) ++nets;
  return { nom: f.nom, nets, requis: 4 * (f.largeur + f.hauteur) };
}

describe('the focus', () => {
  const s = session();

  it('shows on every control, at least 3:1 over a two-pixel line around it', async () => {
    await charger(s);
    const { page } = s;
    const mesures = [];
    // The keyboard's own way through the page: Commencer, "A propos...", the map; then the
    // about panel's links and Retour.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Shift+Tab');
    for (let n = 0; n < 3; ++n) {
      if (n > 0) await page.keyboard.press('Tab');
      mesures.push(await mesurer(page));
    }
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Enter');
    for (let n = 0; n < 4; ++n) {
      mesures.push(await mesurer(page));
      await page.keyboard.press('Tab');
    }
    assert.deepEqual(mesures.map((m) => m.nom),
      ['Commencer', 'Apropos', 'carte', 'Quivane', 'www.soest.hawaii.edu/pwessel/gshhg', 'Torbanel', 'Retour']);
    if (process.env.HYDRELLE_MESURES) console.log(JSON.stringify(mesures));
    for (const m of mesures) assert.ok(m.nets >= m.requis, `${m.nom}: ${m.nets} pixels at 3:1, ${m.requis} needed`);
  });
});
