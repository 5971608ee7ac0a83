// The page's screenshots for scripts/captures.sh: the site served on 127.0.0.1, played in Debian's
// Chromium, headless, at pixel ratios 1, 1.5 and 2, with Date.now() pinned to the second the
// window's clock is pinned to, so the quiz asks the same rivers. Writes page-RATIO-STATE.png
// (the whole 800 x 700 viewport, in device pixels) for the idle map, the game under way and
// the about panel.
//
// usage: HYDRELLE_NODE_MODULES=... node scripts/captures_page.mjs SITE OUTPUT SECOND \
//          "RIGHT X Y" "MISSED X Y [LABEL_X LABEL_Y LABEL_W LABEL_H]..." "CLICKED X Y" "LIT X Y"
//          "AWAY_X AWAY_Y" "NAMES X Y W H"
// (rivers by index, then a point that lights them, in map pixels, as scripts/captures.sh gives
// them; the missed river's name labels; NAMES a label's box that holds no black on the bare map)
import { writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';

import { servir } from './serveur_web.mjs';

const [site, sortie, seconde, ...scenario] = process.argv.slice(2);
if (scenario.length !== 6 || !/^\d+$/.test(seconde ?? '')) {
  console.error('usage: node scripts/captures_page.mjs SITE OUTPUT SECOND RIGHT MISSED CLICKED LIT AWAY NAMES');
  process.exit(2);
}
const nombres = (t) => t.trim().split(/\s+/).map(Number);
const riviere = (t) => {
  const [index, x, y, ...n] = nombres(t);
  const noms = [];
  for (let i = 0; i + 4 <= n.length; i += 4) noms.push({ left: n[i], top: n[i + 1], width: n[i + 2], height: n[i + 3] });
  return { index, x, y, noms };
};
const [juste, manquee, cliquee, allumee] = scenario.slice(0, 4).map(riviere);
if (manquee.noms.length === 0) {
  console.error('captures_page.mjs: the missed river comes with no name label');
  process.exit(2);
}
const [ax, ay] = nombres(scenario[4]);
const ailleurs = { x: ax, y: ay };
const [nl, nt, nw, nh] = nombres(scenario[5]);
const noms = { left: nl, top: nt, width: nw, height: nh };

const modules = process.env.HYDRELLE_NODE_MODULES ?? path.join(path.dirname(path.resolve(site)), 'tests/web/node_modules');
const { chromium } = createRequire(path.join(modules, 'x.js'))('playwright-core');

// As the browser tests launch it: nothing fetched behind the page's back, and canvas pixels
// as drawn whatever the machine's display profile. Tiles are rastered whole each time they
// change: raster limited to what changed left, now and then, the smoothed corners of a
// focused button one level off, depending on which frames the changes fell in.
const Options = [
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--force-color-profile=srgb',
  '--disable-partial-raster',
];

class Echec extends Error {}

// Device pixels of the canvas in a box of map pixels where a colour shows: its channel, or both
// for yellow, a fifth of the range above the others, so that a stroke smoothed into the map's
// grey-blue line still counts and the map itself never does; or, for 'sombre', dark pixels, as
// black text draws them, smoothed or not. The box is X-2 .. X+2, Y-2 .. Y+2 around a point, or
// a rectangle.
async function compter(page, couleur, zone, ratio) {
  const r = zone.width === undefined ? { left: zone.x - 2, top: zone.y - 2, width: 5, height: 5 } : zone;
  const x0 = Math.floor(r.left * ratio);
  const y0 = Math.floor(r.top * ratio);
  const boite = {
    left: x0,
    top: y0,
    width: Math.ceil((r.left + r.width) * ratio) - x0,
    height: Math.ceil((r.top + r.height) * ratio) - y0,
  };
  return page.evaluate(([b, couleur]) => {
    // Read through a copy: the page's own canvas stays as the page set it up.
    const copie = new OffscreenCanvas(b.width, b.height).getContext('2d');
    copie.drawImage(document.getElementById('carte'), b.left, b.top, b.width, b.height, 0, 0, b.width, b.height);
    const d = copie.getImageData(0, 0, b.width, b.height).data;
    const tests = {
      vert: (r, g, bl) => g - Math.max(r, bl) >= 51,
      rouge: (r, g, bl) => r - Math.max(g, bl) >= 51,
      bleu: (r, g, bl) => bl - Math.max(r, g) >= 51,
      jaune: (r, g, bl) => Math.min(r, g) - bl >= 51,
      sombre: (r, g, bl) => Math.max(r, g, bl) < 96,
    };
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (tests[couleur](d[i], d[i + 1], d[i + 2])) ++n;
    return n;
  }, [boite, couleur]);
}

// Waits until `condition` holds, then until two screenshots a quarter of a second apart are the
// same, and writes that one as NAME (or keeps none when NAME is empty).
async function attendre(page, ratio, nom, quoi, condition) {
  const fin = Date.now() + 10000;
  while (!(await condition())) {
    if (Date.now() > fin) throw new Echec(quoi);
    await new Promise((r) => setTimeout(r, 50));
  }
  let avant = await page.screenshot({ scale: 'device' });
  for (let essai = 0; essai < 40; ++essai) {
    await new Promise((r) => setTimeout(r, 250));
    const image = await page.screenshot({ scale: 'device' });
    if (image.equals(avant)) {
      if (!(await condition())) throw new Echec(`${quoi}, then no more`);
      if (nom) await writeFile(path.join(sortie, `page-${ratio}-${nom}.png`), image);
      return;
    }
    avant = image;
  }
  throw new Echec(`the page keeps changing (${quoi})`);
}

// The pointer onto the middle of map pixels, one after the other: the canvas lies at the page's
// top-left corner, one CSS pixel per map pixel.
async function pointer(page, ...points) {
  for (const p of points) await page.mouse.move(p.x + 0.5, p.y + 0.5);
}

async function capturer(navigateur, adresse, ratio) {
  const contexte = await navigateur.newContext({ viewport: { width: 800, height: 700 }, deviceScaleFactor: ratio });
  // The quiz seeds its questions with time(), which the core takes from Date.now().
  await contexte.addInitScript(`Date.now = () => ${Number(seconde) * 1000};`);
  const erreurs = [];
  contexte.on('weberror', (e) => erreurs.push(e.error().message));
  const page = await contexte.newPage();
  try {
    // The pointer away from the map before the page is there.
    await page.mouse.move(790, 690);
    await page.goto(adresse);
    await page.waitForFunction(() => performance.getEntriesByName('hydrelle-premiere-image').length > 0);
    await attendre(page, ratio, 'repos', 'the idle map shows no buttons or no river names', async () =>
      (await page.isVisible('#Commencer')) && (await compter(page, 'sombre', noms, ratio)) > 0);

    await page.click('#Commencer');
    await pointer(page, ailleurs);
    await attendre(page, ratio, '', 'Commencer starts no game', async () =>
      (await compter(page, 'jaune', { left: 24, top: 60, width: 40, height: 16 }, ratio)) >= 20);
    // Each river lit before it is clicked, the pointer coming from the bare map.
    for (const [cible, reponse, couleur, mot] of [[juste, juste, 'vert', 'green'], [cliquee, manquee, 'rouge', 'red']]) {
      await pointer(page, ailleurs, cible);
      await attendre(page, ratio, '', `river ${cible.index} does not light`, async () =>
        (await compter(page, 'bleu', cible, ratio)) > 0);
      await page.mouse.down();
      await page.mouse.up();
      await attendre(page, ratio, '', `river ${reponse.index}, the question, does not turn ${mot}`, async () =>
        (await compter(page, couleur, reponse, ratio)) > 0);
    }
    await pointer(page, ailleurs, allumee);
    await attendre(page, ratio, 'partie', 'the game is not as played', async () =>
      (await compter(page, 'vert', juste, ratio)) > 0 &&
      (await compter(page, 'rouge', manquee, ratio)) > 0 &&
      (await Promise.all(manquee.noms.map((n) => compter(page, 'jaune', n, ratio)))).every((j) => j >= 20) &&
      (await compter(page, 'bleu', allumee, ratio)) > 0 &&
      (await compter(page, 'bleu', cliquee, ratio)) === 0);

    await page.click('#Apropos');
    await pointer(page, ailleurs);
    await attendre(page, ratio, 'apropos', 'A propos... shows no panel', async () =>
      (await compter(page, 'bleu', { left: 400, top: 318, width: 12, height: 12 }, ratio)) >= 20);
    if (erreurs.length) throw new Echec(`the page threw: ${erreurs.join('; ')}`);
  } catch (e) {
    if (e instanceof Echec) {
      await writeFile(path.join(sortie, `echec-page-${ratio}.png`), await page.screenshot({ scale: 'device' }));
      throw new Echec(`page, ratio ${ratio}: ${e.message}`);
    }
    throw e;
  } finally {
    await contexte.close();
  }
}

const { serveur, adresse } = await servir(site, 0);
let navigateur;
try {
  navigateur = await chromium.launch({
    executablePath: process.env.HYDRELLE_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [...Options, ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
  });
  for (const ratio of [1, 1.5, 2]) await capturer(navigateur, adresse, ratio);
} catch (e) {
  console.error(`captures_page.mjs: ${e instanceof Echec ? e.message : e.stack}`);
  process.exitCode = 1;
} finally {
  await navigateur?.close();
  serveur.closeAllConnections();
  serveur.close();
}
