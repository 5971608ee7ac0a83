// Reading the page as a player sees it: the live region's text, the canvas's pixels, and the
// pictures decoded by the browser itself (not by the core) to compare them with.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { Moteur } from './navigateur.mjs';

const ici = path.dirname(fileURLToPath(import.meta.url));
const Images = process.env.HYDRELLE_PICTURES ?? path.resolve(ici, '../../../assets/pictures');

export const Couleurs = {
  bleu: [0, 0, 255],
  vert: [0, 255, 0],
  rouge: [255, 0, 0],
  jaune: [255, 255, 0],
  // River lines on the background map.
  riviereFond: [128, 160, 192],
};

export async function annonce(page) {
  return page.textContent('#annonce');
}

// The river the page asks for now among `rivieres` (the catalogue), as its live region says,
// and the score it shows.
export async function lire(page, rivieres) {
  const { question, score } = lireAnnonce(await annonce(page));
  const riviere = rivieres.find((r) => r.question === question);
  assert.ok(riviere, `the page asks "${question}", which no river is asked by`);
  return { riviere, score };
}

// Where the mouse goes for map pixel p, at the desktop's size (one CSS pixel a map pixel): its
// centre in Chromium, which places the pointer at fractions of a pixel; its top-left corner in
// Firefox and WebKit, which place it at whole CSS pixels (Firefox rounds a half up, WebKit drops
// the fraction).
const Milieu = Moteur === 'chromium' ? 0.5 : 0;
export const auPixel = (p) => ({ x: p.x + Milieu, y: p.y + Milieu });

// The mouse onto map pixel p; and a click there.
export async function viser(page, p) {
  const { x, y } = auPixel(p);
  await page.mouse.move(x, y);
}
export async function cliquer(page, p, clics = 1) {
  await viser(page, p);
  const { x, y } = auPixel(p);
  await page.mouse.click(x, y, { clickCount: clics });
}

// A move that ends on map pixel p where the pointer already is, for the page to hear it there
// again: a fraction further into the pixel where the engine places the pointer at fractions;
// where it only places it at whole pixels, there is no other place in the pixel to go to, and the
// pointer goes to `ailleurs` and comes back.
export async function revenir(page, p, ailleurs) {
  if (Milieu === 0) await viser(page, ailleurs);
  const { x, y } = auPixel(p);
  await page.mouse.move(x + Milieu / 2, y + Milieu / 2);
}

// An element's box in CSS pixels of the viewport, as Playwright's boundingBox gives it.
export async function boite(page, selecteur) {
  return page.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  }, selecteur);
}

// The rivers' names in device pixels at `ratio`, to be left aside where the browser draws text:
// with a margin for faces a little wider than the desktop's.
export function masquesNoms(rivieres, ratio = 1) {
  return rivieres.flatMap((r) => r.noms.map((n) => enPixels(n, ratio, 4)));
}

// "Bonne réponse ! Où est la Seine ? Bonnes réponses: 3 / 5." -> the question, the score; either
// may be absent. What the last answer was, said first, is left aside.
export function lireAnnonce(texte) {
  const sansVerdict = texte.replace(/^(Bonne réponse ! |Mauvaise réponse\. La rivière demandée, .*?, est montrée en rouge\. )/, '');
  const m = /^(.*?)\s*(?:Bonnes réponses: (\d+) \/ (\d+)\.)?$/.exec(sansVerdict);
  return { question: m[1], score: m[2] === undefined ? null : [Number(m[2]), Number(m[3])] };
}

// The colour of a device pixel of the canvas.
export async function pixel(page, x, y) {
  return page.evaluate(([x, y]) => {
    const d = window.hydrelleEssai.lire({ left: x, top: y, width: 1, height: 1 });
    return [d[0], d[1], d[2]];
  }, [x, y]);
}

// How many device pixels of a rectangle have exactly this colour.
export async function compter(page, r, couleur) {
  return page.evaluate(([r, c]) => {
    const d = window.hydrelleEssai.lire(r);
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] === c[0] && d[i + 1] === c[1] && d[i + 2] === c[2]) ++n;
    return n;
  }, [r, couleur]);
}

// How many device pixels of a rectangle one channel (0 red, 1 green, 2 blue) outweighs the two
// others in by half its range: smoothed strokes count as well as pure ones.
export async function dominants(page, r, canal) {
  return page.evaluate(([r, k]) => {
    const d = window.hydrelleEssai.lire(r);
    let n = 0;
    for (let i = 0; i < d.length; i += 4) {
      const autres = [0, 1, 2].filter((j) => j !== k).map((j) => d[i + j]);
      if (d[i + k] - Math.max(...autres) >= 128) ++n;
    }
    return n;
  }, [r, canal]);
}

// How many device pixels of a rectangle are dark: text in black, anti-aliased or not.
export async function sombres(page, r) {
  return page.evaluate((r) => {
    const d = window.hydrelleEssai.lire(r);
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (Math.max(d[i], d[i + 1], d[i + 2]) < 96) ++n;
    return n;
  }, r);
}

// The carried picture `nom` (assets/pictures, or its rendition under 2x/) as base64.
export async function gif(nom) {
  return (await readFile(path.join(Images, `${nom}.gif`))).toString('base64');
}

// Device pixels of the canvas from (x, y) on that differ from the GIF decoded by the browser,
// those inside the masks aside; with the first few of them.
export async function ecarts(page, gifBase64, x, y, masques = [], absente = null) {
  return page.evaluate(async ([b64, x, y, masques, absente]) => {
    const octets = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([octets], { type: 'image/gif' }), {
      colorSpaceConversion: 'none',
      premultiplyAlpha: 'none',
    });
    const toile = new OffscreenCanvas(image.width, image.height);
    const c = toile.getContext('2d');
    c.drawImage(image, 0, 0);
    const ref = c.getImageData(0, 0, image.width, image.height).data;
    const ecran = window.hydrelleEssai.lire({ left: x, top: y, width: image.width, height: image.height });
    const masque = new Uint8Array(image.width * image.height);
    for (const m of masques)
      for (let py = Math.max(m.top - y, 0); py < Math.min(m.top + m.height - y, image.height); ++py)
        masque.fill(1, py * image.width + Math.max(m.left - x, 0), py * image.width + Math.max(Math.min(m.left + m.width - x, image.width), 0));
    let n = 0;
    const premiers = [];
    for (let py = 0; py < image.height; ++py)
      for (let px = 0; px < image.width; ++px) {
        const i = 4 * (py * image.width + px);
        if (masque[py * image.width + px]) continue;
        // Where the picture is clear, the screen may show anything but `absente`, if given.
        const ecart = ref[i + 3] === 0
          ? absente !== null && ecran[i] === absente[0] && ecran[i + 1] === absente[1] && ecran[i + 2] === absente[2]
          : ref[i] !== ecran[i] || ref[i + 1] !== ecran[i + 1] || ref[i + 2] !== ecran[i + 2];
        if (ecart) {
          ++n;
          if (premiers.length < 5) premiers.push([x + px, y + py, [...ref.slice(i, i + 3)], [...ecran.slice(i, i + 3)]]);
        }
      }
    return { n, premiers, largeur: image.width, hauteur: image.height };
  }, [gifBase64, x, y, masques, absente]);
}

// Device pixels where the screen, as a screenshot shows it, differs from the canvas's own pixels,
// the buttons over the map aside; with the first few of them. What every other check reads is
// the canvas: this one makes sure it is what the player sees, one screen pixel per canvas pixel
// (nothing over it, no stretching, no picture left beneath showing through).
export async function ecranContreToile(page) {
  const carte = await boite(page, '#carte');
  const capture = (await page.screenshot({ clip: carte, scale: 'device' })).toString('base64');
  return page.evaluate(async ([png, b]) => {
    const octets = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([octets], { type: 'image/png' }), {
      colorSpaceConversion: 'none',
      premultiplyAlpha: 'none',
    });
    const canvas = document.getElementById('carte');
    if (image.width !== canvas.width || image.height !== canvas.height)
      return { taille: [image.width, image.height, canvas.width, canvas.height] };
    const c = new OffscreenCanvas(image.width, image.height).getContext('2d', { willReadFrequently: true });
    c.drawImage(image, 0, 0);
    const ecran = c.getImageData(0, 0, image.width, image.height).data;
    const toile = window.hydrelleEssai.lire({ left: 0, top: 0, width: canvas.width, height: canvas.height });
    // The buttons, with their focus ring (seven CSS pixels around a focused one) and a device
    // pixel of its edge's shade, in canvas pixels.
    const k = canvas.width / b.width;
    const m = Math.ceil(7 * k) + 1;
    const boutons = [...document.querySelectorAll('button')].filter((e) => !e.hidden).map((e) => {
      const r = e.getBoundingClientRect();
      return [Math.floor((r.left - b.x) * k) - m, Math.floor((r.top - b.y) * k) - m,
        Math.ceil((r.right - b.x) * k) + m, Math.ceil((r.bottom - b.y) * k) + m];
    });
    let n = 0;
    const premiers = [];
    for (let y = 0; y < image.height; ++y)
      for (let x = 0; x < image.width; ++x) {
        if (boutons.some(([x0, y0, x1, y1]) => x >= x0 && x < x1 && y >= y0 && y < y1)) continue;
        const i = 4 * (y * image.width + x);
        if (ecran[i] !== toile[i] || ecran[i + 1] !== toile[i + 1] || ecran[i + 2] !== toile[i + 2]) {
          ++n;
          if (premiers.length < 5) premiers.push([x, y, [...toile.slice(i, i + 3)], [...ecran.slice(i, i + 3)]]);
        }
      }
    return { n, premiers };
  }, [capture, carte]);
}

// A rectangle of map pixels grown by `marge` on every side, in device pixels at `ratio`.
export function enPixels(r, ratio = 1, marge = 0) {
  return {
    left: Math.floor((r.left - marge) * ratio),
    top: Math.floor((r.top - marge) * ratio),
    width: Math.ceil((r.width + 2 * marge) * ratio),
    height: Math.ceil((r.height + 2 * marge) * ratio),
  };
}
