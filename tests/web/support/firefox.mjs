// Debian's Firefox ESR, headless, driven by puppeteer-core over WebDriver BiDi on a fresh profile:
// the session navigateur.mjs opens when HYDRELLE_MOTEUR=firefox, its page Playwright's as far as
// the tests use it (page_neutre.mjs).
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';

import { outilsDansLaPage } from './dans_la_page.mjs';
import { PageNeutre } from './page_neutre.mjs';
import { servirEssai } from './serveur_essai.mjs';

const Firefox = process.env.HYDRELLE_FIREFOX ?? '/usr/bin/firefox-esr';

// WebDriver's own codes for the space bar and the main Enter key, where puppeteer would send a
// space typed as text and the keypad's Enter for Playwright's names.
const Touches = { Space: '\uE00D', Enter: '\uE006' };
const Noms = ['left', 'middle', 'right'];

export async function ouvrir({ ratio = 1, telephone = null, site, modules }) {
  if (telephone) throw new Error('a phone\'s screen is emulated in Chromium alone');
  const puppeteer = createRequire(path.join(modules, 'x.js'))('puppeteer-core');
  const messages = [];
  const echecs = [];
  const profil = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-firefox-'));
  let serveur = null;
  let navigateur = null;
  const fermer = async () => {
    try {
      await navigateur?.close();
    } finally {
      await serveur?.fermer();
      await rm(profil, { recursive: true, force: true });
    }
  };

  let page;
  try {
    // The answers of 400 and above as the server gave them: the driver reports only the page's
    // own requests, not those of the browser for it (its icons).
    serveur = await servirEssai(site, { echecs, erreurs: true });
    navigateur = await puppeteer.launch({
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: Firefox,
      headless: true,
      userDataDir: profil,
      // The page may take the focus back from the window's own controls (pilote.focaliser).
      extraPrefsFirefox: { 'dom.disable_window_flip': false },
    });
    page = (await navigateur.pages())[0] ?? (await navigateur.newPage());
    await page.setViewport({ width: 800, height: 700, deviceScaleFactor: ratio });
    const vue = await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
    if (vue.join() !== `800,700,${ratio}`)
      throw new Error(`Firefox's viewport is ${vue.join(', ')}, not 800, 700, ${ratio}`);
    await page.evaluateOnNewDocument(outilsDansLaPage);
  } catch (e) {
    await fermer();
    throw e;
  }
  page.on('console', (m) => {
    const sorte = { error: 'error', warn: 'warning' }[m.type()];
    if (sorte) messages.push(`${sorte}: ${m.text()}`);
  });
  page.on('pageerror', (e) => messages.push(`exception: ${e.message}`));
  page.on('requestfailed', (r) => echecs.push(`${r.url()}: ${r.failure()?.errorText}`));

  const pilote = {
    // The argument and the result cross as JSON text: WebDriver BiDi hands an array over element
    // by element, and the million numbers of a canvas's pixels then take most of a minute.
    async evaluer(fn, arg) {
      const texte = await page.evaluate(`(async () => {
        const r = await (${fn})(${arg === undefined ? '' : JSON.stringify(arg)});
        return r === undefined ? undefined : JSON.stringify(r);
      })()`);
      return texte === undefined ? undefined : JSON.parse(texte);
    },
    aller: (url) => page.goto(url, { waitUntil: 'load' }),
    // The focus into the page, as Playwright keeps every page focused. Firefox leaves it in its
    // window's controls (its address bar) at start and after a Tab out of the page, and a
    // focused button then takes no key: a press and Space or Enter on it do nothing.
    focaliser: () => page.evaluate(() => window.focus()),
    // Puppeteer rounds a position to the nearest whole CSS pixel, as Firefox would. Firefox
    // counts the clicks of one sequence alone, and a move starts the count again: a press in a
    // call of its own is always a first click.
    async pointeur(etapes) {
      const [premier, ...suite] = etapes;
      const bouton = suite[0]?.bouton;
      // A move, then presses and releases of one button: one sequence, whose clicks Firefox counts.
      if (premier.type === 'move' && suite.length > 0 && suite.length % 2 === 0
        && suite.every((e, i) => e.type === (i % 2 ? 'up' : 'down') && e.bouton === bouton)) {
        await page.mouse.click(premier.x, premier.y, { count: suite.length / 2, button: Noms[bouton] });
        return;
      }
      for (const e of etapes) {
        if (e.type === 'move') await page.mouse.move(e.x, e.y);
        else await page.mouse[e.type]({ button: Noms[e.bouton] });
      }
    },
    async touches(etapes) {
      for (const e of etapes) await page.keyboard[e.type](Touches[e.touche] ?? e.touche);
    },
    async capture(clip) {
      const [x, y, width, height] = [clip.x, clip.y, clip.width, clip.height].map((v) => v / ratio);
      return Buffer.from(await page.screenshot({ clip: { x, y, width, height } }));
    },
  };

  return {
    page: new PageNeutre(pilote),
    adresse: serveur.adresse,
    messages,
    echecs,
    servirAutre: (dossier) => serveur.servirAutre(dossier),
    horsLigne: (oui) => page.setOfflineMode(oui),
    fenetres: async () => (await navigateur.pages()).length,
    // Firefox reports the console as it comes.
    async releve() {},
    fermer,
  };
}
