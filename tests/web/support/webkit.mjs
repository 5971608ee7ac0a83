// WebKitGTK's MiniBrowser, driven by selenium-webdriver through WebKitWebDriver, in an X server of
// its own: the session navigateur.mjs opens when HYDRELLE_MOTEUR=webkit, its page Playwright's as
// far as the tests use it (page_neutre.mjs).
//
// What the driver lacks is made up here. It runs no script before the page's own, and reports
// nothing of the console or the network: the site is served from a copy whose page runs the
// tests' tools and a journal of its errors first (dans_la_page.mjs), and the server records the
// requests it answered with an error. It cannot cut the network: the server leaves every request unanswered instead, and
// records it. MiniBrowser has no headless mode: each session starts an Xvfb on a display nobody
// holds.
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';

import { journalDansLaPage, outilsDansLaPage } from './dans_la_page.mjs';
import { PageNeutre } from './page_neutre.mjs';
import { rogner } from './png.mjs';
import { servirEssai } from './serveur_essai.mjs';

const Pilote = process.env.HYDRELLE_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver';
const MiniBrowser = process.env.HYDRELLE_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebKit counts a press as the next click of the one before when it comes within 0.4 s at the
// same pixel, whatever moves came between: a press meant as a first click there waits that out.
const IntervalleClics = 500;
const DistanceClics = 4;

// The processes started here, ended by their id if the test ends without closing its session.
const lances = new Set();
process.on('exit', () => {
  for (const p of lances) p.kill();
});

function lancer(programme, args, options) {
  const p = spawn(programme, args, options);
  lances.add(p);
  p.on('exit', () => lances.delete(p));
  p.sortie = '';
  p.stderr?.on('data', (d) => {
    if (p.sortie.length < 4000) p.sortie += d;
  });
  p.fin = new Promise((r) => {
    p.on('error', (e) => {
      p.erreur = e;
      r();
    });
    p.on('exit', r);
  });
  return p;
}

async function arreter(p) {
  if (p.exitCode === null && p.signalCode === null && !p.erreur) {
    p.kill();
    await p.fin;
  }
}

// Xvfb picks the first display whose lock it can take, and says which.
async function demarrerXvfb() {
  const x = lancer('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let lu = '';
  const affichage = await new Promise((resoudre, rejeter) => {
    x.stdio[3].on('data', (d) => {
      lu += d;
      if (lu.includes('\n')) resoudre(lu.trim());
    });
    x.fin.then(() => rejeter(new Error(`Xvfb did not start: ${x.erreur?.message ?? x.sortie}`)));
  });
  return { x, affichage: `:${affichage}` };
}

async function portLibre() {
  const s = net.createServer();
  await new Promise((r) => s.listen(0, '127.0.0.1', r));
  const { port } = s.address();
  await new Promise((r) => s.close(r));
  return port;
}

// WebKitWebDriver on a free port, once it answers; another port if one was taken meanwhile.
async function demarrerPilote(affichage) {
  for (let essai = 0; ; ++essai) {
    const port = await portLibre();
    const p = lancer(Pilote, [`--port=${port}`],
      { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, DISPLAY: affichage } });
    const url = `http://127.0.0.1:${port}`;
    const fin = Date.now() + 10000;
    while (p.exitCode === null && !p.erreur && Date.now() < fin) {
      try {
        if ((await (await fetch(`${url}/status`)).json()).value?.ready) return { p, url };
      } catch {
        // Not listening yet.
      }
      await pause(50);
    }
    await arreter(p);
    if (essai === 2 || p.erreur) throw new Error(`${Pilote} did not start: ${p.erreur?.message ?? p.sortie}`);
  }
}

const sha256 = (texte) => createHash('sha256').update(texte).digest('hex');

// A copy of the site whose page runs the journal and the tools before anything else; the service
// worker keeps a file only if it is the very one its list gives, so the list gives the page as
// served here.
async function siteAvecJournal(dossier) {
  const copie = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-site-webkit-'));
  await cp(dossier, copie, { recursive: true });
  const index = path.join(copie, 'index.html');
  const page = await readFile(index, 'utf8');
  if (!page.includes('<head>')) throw new Error(`${index}: no <head> to put the tests' journal in`);
  const avecJournal = page.replace('<head>', `<head>\n<script>(${journalDansLaPage})();\n(${outilsDansLaPage})();</script>`);
  await writeFile(index, avecJournal);
  const worker = path.join(copie, 'service-worker.js');
  let source;
  try {
    source = await readFile(worker, 'utf8');
  } catch {
    return copie;
  }
  await writeFile(worker, source.replace(`"index.html": "${sha256(page)}"`, `"index.html": "${sha256(avecJournal)}"`));
  return copie;
}

export async function ouvrir({ ratio = 1, telephone = null, site, modules }) {
  if (ratio !== 1 || telephone) throw new Error('WebKit is driven here as a desktop window at a pixel ratio of 1 only');
  const { Builder, Capabilities, Key, Origin } = createRequire(path.join(modules, 'x.js'))('selenium-webdriver');
  const Touches = {
    Tab: Key.TAB, Shift: Key.SHIFT, Control: Key.CONTROL, Alt: Key.ALT, Enter: Key.RETURN, Space: Key.SPACE,
    Escape: Key.ESCAPE, Home: Key.HOME, End: Key.END, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN, Backspace: Key.BACK_SPACE,
  };
  const messages = [];
  const echecs = [];
  const copies = [];
  const processus = [];
  let serveur = null;
  let driver = null;

  const fermer = async () => {
    try {
      await driver?.quit();
    } finally {
      for (const p of processus.reverse()) await arreter(p);
      await serveur?.fermer();
      for (const c of copies) await rm(c, { recursive: true, force: true });
    }
  };

  // The journal of the page shown, taken into `messages`; none before the first load.
  const releve = async () => {
    const r = await driver.executeScript(() => (window.hydrelleJournal ? window.hydrelleJournal.splice(0)
      : location.protocol === 'about:' ? [] : [`error: no journal of the tests in ${location.href}`]));
    messages.push(...r);
  };

  try {
    copies.push(await siteAvecJournal(site));
    serveur = await servirEssai(copies[0], { echecs, erreurs: true });
    const { x, affichage } = await demarrerXvfb();
    processus.push(x);
    const { p, url } = await demarrerPilote(affichage);
    processus.push(p);
    driver = await new Builder().usingServer(url).withCapabilities(new Capabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: MiniBrowser, args: ['--automation'] },
    })).build();
    // The window grown by its frame and toolbar for a viewport of the desktop's size: the
    // window takes its new size a moment after the driver answers.
    const fenetre = driver.manage().window();
    const vue = () => driver.executeScript(() => [innerWidth, innerHeight]);
    const fin = Date.now() + 10000;
    for (let [l, h] = await vue(); l !== 800 || h !== 700;) {
      if (Date.now() > fin) throw new Error(`MiniBrowser's viewport is ${l}x${h}, not 800x700`);
      const r = await fenetre.getRect();
      await fenetre.setRect({ width: r.width + 800 - l, height: r.height + 700 - h });
      await pause(100);
      [l, h] = await vue();
    }
  } catch (e) {
    await fermer();
    throw e;
  }

  let dernierAppui = { instant: 0, x: NaN, y: NaN };
  const position = { x: 0, y: 0 };
  const pilote = {
    evaluer: (fn, arg) => (arg === undefined ? driver.executeScript(fn) : driver.executeScript(fn, arg)),
    async aller(url) {
      await releve();
      await driver.get(url);
    },
    // WebKit takes a position in whole CSS pixels and drops the fraction.
    async pointeur(etapes) {
      const a = driver.actions({ async: true });
      let attente = 0;
      let appui = null;
      for (const e of etapes) {
        if (e.type === 'move') {
          Object.assign(position, { x: Math.trunc(e.x), y: Math.trunc(e.y) });
          a.move({ ...position, origin: Origin.VIEWPORT, duration: 0 });
        } else if (e.bouton !== 0) {
          // Let go as a release of the left button, this one still held for every event after.
          throw new Error('WebKitWebDriver drives the left mouse button alone');
        } else if (e.type === 'down') {
          if (e.neuf && !appui && Math.abs(position.x - dernierAppui.x) <= DistanceClics
            && Math.abs(position.y - dernierAppui.y) <= DistanceClics)
            attente = Math.max(0, dernierAppui.instant + IntervalleClics - Date.now());
          appui = { ...position };
          a.press(e.bouton);
        } else a.release(e.bouton);
      }
      if (attente > 0) await pause(attente);
      await a.perform();
      if (appui) dernierAppui = { instant: Date.now(), ...appui };
    },
    async touches(etapes) {
      const a = driver.actions({ async: true });
      for (const e of etapes) {
        const touche = Touches[e.touche] ?? ([...e.touche].length === 1 ? e.touche : null);
        if (touche === null) throw new Error(`no WebDriver key for "${e.touche}"`);
        if (e.type === 'down') a.keyDown(touche);
        else a.keyUp(touche);
      }
      await a.perform();
    },
    // The viewport is whole in WebKit's screenshot (an element's leaves a canvas black), but
    // it shows the last frame painted: the page's last changes are painted first.
    async capture(clip) {
      await driver.executeScript(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      return rogner(Buffer.from(await driver.takeScreenshot(), 'base64'), clip);
    },
  };

  return {
    page: new PageNeutre(pilote),
    adresse: serveur.adresse,
    messages,
    echecs,
    async servirAutre(dossier) {
      const copie = await siteAvecJournal(dossier);
      copies.push(copie);
      await serveur.servirAutre(copie);
    },
    horsLigne: (oui) => serveur.horsLigne(oui),
    fenetres: async () => (await driver.getAllWindowHandles()).length,
    releve,
    fermer,
  };
}
