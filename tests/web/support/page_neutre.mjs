// Playwright's page, as far as the tests use it, over another engine's driver: a test written
// for Chromium's page runs unchanged in Firefox and WebKit. Every input goes through the engine's
// own automation and reaches the page as trusted events; none is dispatched from a script.
//
// The driver (`pilote`) brings the engine's primitives:
//   evaluer(fn, arg)    fn(arg) run in the page, its promise awaited; argument and result are
//                       JSON values
//   aller(url)          the page loaded at url, once its load event has fired
//   pointeur(etapes)    one sequence of mouse actions: { type: 'move', x, y } in CSS pixels of the
//                       viewport, { type: 'down' | 'up', bouton } (0 left, 1 middle, 2 right);
//                       a down with `neuf` starts a new click count, as a press does after a pause
//   touches(etapes)     one sequence of key actions: { type: 'down' | 'up', touche } (Playwright's
//                       name of the key, 'Space' for the space bar)
//   capture(clip)       a PNG of the rectangle clip of the viewport, in device pixels
//   focaliser()         the keyboard's focus into the page, as Playwright keeps it, when the
//                       engine may leave it in the browser's own controls (optional)
import { setTimeout as pause } from 'node:timers/promises';

// As long as Playwright waits by default.
const Attente = 30000;
const Boutons = { left: 0, middle: 1, right: 2 };

function bouton(nom = 'left') {
  if (!(nom in Boutons)) throw new Error(`no mouse button "${nom}"`);
  return Boutons[nom];
}

// Where the element the selector names can take a click: the centre of its box, once it shows
// and is what the point hits; null until then.
function centreCliquable(selecteur) {
  const e = document.querySelector(selecteur);
  if (!e || e.disabled) return null;
  const r = e.getBoundingClientRect();
  if (r.width === 0 || r.height === 0 || getComputedStyle(e).visibility === 'hidden') return null;
  const x = r.left + r.width / 2;
  const y = r.top + r.height / 2;
  const touche = document.elementFromPoint(x, y);
  return touche && (touche === e || e.contains(touche)) ? { x, y } : null;
}

export class PageNeutre {
  constructor(pilote) {
    this.pilote = pilote;
    // Where the mouse was last moved: the steps of a move start there.
    this.position = { x: 0, y: 0 };
    const page = this;
    this.mouse = {
      async move(x, y, { steps = 1 } = {}) {
        const { x: x0, y: y0 } = page.position;
        const etapes = [];
        for (let i = 1; i <= steps; ++i)
          etapes.push({ type: 'move', x: x0 + ((x - x0) * i) / steps, y: y0 + ((y - y0) * i) / steps });
        page.position = { x, y };
        await pilote.pointeur(etapes);
      },
      async down({ button, clickCount = 1 } = {}) {
        await pilote.pointeur([{ type: 'down', bouton: bouton(button), neuf: clickCount === 1 }]);
      },
      async up({ button } = {}) {
        await pilote.pointeur([{ type: 'up', bouton: bouton(button) }]);
      },
      // A move, then clickCount presses and releases in one sequence: the engine counts them.
      async click(x, y, { clickCount = 1, button } = {}) {
        const b = bouton(button);
        const etapes = [{ type: 'move', x, y }];
        for (let n = 1; n <= clickCount; ++n)
          etapes.push({ type: 'down', bouton: b, neuf: n === 1 }, { type: 'up', bouton: b });
        page.position = { x, y };
        await pilote.pointeur(etapes);
      },
      async dblclick(x, y, { button } = {}) {
        await page.mouse.click(x, y, { clickCount: 2, button });
      },
    };
    this.keyboard = {
      async down(touche) {
        await pilote.touches([{ type: 'down', touche }]);
      },
      async up(touche) {
        await pilote.touches([{ type: 'up', touche }]);
      },
      // 'Shift+Tab': the modifiers held around the key, released the other way round.
      async press(combinaison) {
        const touches = combinaison.split(/\+(?!$)/);
        await pilote.touches([
          ...touches.map((touche) => ({ type: 'down', touche })),
          ...touches.reverse().map((touche) => ({ type: 'up', touche })),
        ]);
      },
    };
  }

  async goto(url) {
    await this.pilote.aller(url);
    await this.pilote.focaliser?.();
  }

  async evaluate(fn, arg) {
    return this.pilote.evaluer(fn, arg);
  }

  async waitForFunction(fn, arg) {
    const fin = Date.now() + Attente;
    for (;;) {
      const r = await this.evaluate(fn, arg);
      if (r) return r;
      if (Date.now() > fin) throw new Error(`waitForFunction: still false after ${Attente / 1000} s: ${fn}`);
      await pause(20);
    }
  }

  // The element's centre, clicked with the mouse once it shows and takes the click there.
  async click(selecteur) {
    const fin = Date.now() + Attente;
    let centre;
    while (!(centre = await this.evaluate(centreCliquable, selecteur))) {
      if (Date.now() > fin) throw new Error(`click: ${selecteur} does not show or does not take a click`);
      await pause(20);
    }
    await this.mouse.click(centre.x, centre.y);
  }

  // What the tests read of an element, or a focus given to it: as Playwright, but an element
  // missing fails at once rather than after a wait.
  async element(selecteur, quoi, nom) {
    const r = await this.evaluate(([s, quoi, nom]) => {
      const e = document.querySelector(s);
      if (!e) return null;
      if (quoi === 'texte') return [e.textContent];
      if (quoi === 'attribut') return [e.getAttribute(nom)];
      e.focus();
      return [null];
    }, [selecteur, quoi, nom]);
    if (!r) throw new Error(`no element ${selecteur}`);
    return r[0];
  }

  textContent(selecteur) {
    return this.element(selecteur, 'texte');
  }

  getAttribute(selecteur, nom) {
    return this.element(selecteur, 'attribut', nom);
  }

  async focus(selecteur) {
    await this.pilote.focaliser?.();
    await this.element(selecteur, 'focus');
  }

  // As Playwright: there, with a box, and not hidden by its style; no waiting.
  isVisible(selecteur) {
    return this.evaluate((s) => {
      const e = document.querySelector(s);
      if (!e) return false;
      const r = e.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
    }, selecteur);
  }

  title() {
    return this.evaluate(() => document.title);
  }

  // A PNG of `clip` (CSS pixels of the viewport, trimmed to it as Playwright trims it) at the
  // screen's device pixels.
  async screenshot({ clip }) {
    const [k, largeur, hauteur] = await this.evaluate(() => [window.devicePixelRatio, innerWidth, innerHeight]);
    const [x0, y0] = [Math.max(clip.x, 0), Math.max(clip.y, 0)];
    const [x1, y1] = [Math.min(clip.x + clip.width, largeur), Math.min(clip.y + clip.height, hauteur)];
    if (x1 <= x0 || y1 <= y0) throw new Error(`screenshot: ${JSON.stringify(clip)} lies outside the viewport`);
    return this.pilote.capture({
      x: Math.round(x0 * k),
      y: Math.round(y0 * k),
      width: Math.round((x1 - x0) * k),
      height: Math.round((y1 - y0) * k),
    });
  }
}
