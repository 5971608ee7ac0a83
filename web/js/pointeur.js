// The mouse, turned into the core's pointer events: the position in map pixels, unrounded, with
// the device pixels per map pixel, so the core picks the pixel the pointer is on as the desktop
// does; each button pressed or released, as its bit of the `buttons` mask. Other pointers (a
// finger, a pen) are doigt.js's.
//
// The page is listened to whole, not the canvas alone: a press that starts on one of the page's
// buttons or beside the map holds the pointer in the core as it does on the desktop, and the
// moves and releases that follow reach the core wherever they happen, as a toolkit's grab takes
// them. Positions are the canvas's, past its edges too.
import { positionCarte } from './disposition.js';

// A pointer event's `button` as its bit of `buttons`: `button` numbers the middle button 1 and
// the right one 2, `buttons` gives them the other way round.
const Bits = [1, 4, 2, 8, 16, 32];
const bit = (button) => Bits[button] ?? 0;

export function brancherPointeur(canvas, liaison, apres) {
  const position = (e) => positionCarte(canvas, e).slice(0, 3);
  let dernier = [0, 0, 1];
  // The buttons the core was told of as held; those pressed whose mouse event is awaited.
  let tenus = 0;
  let attendus = 0;

  const presser = (b, doubleClic) => {
    attendus &= ~b;
    tenus |= b;
    liaison.presser(...dernier, b, doubleClic);
  };
  // Brings the core to the buttons held now, as a pointer event gives them: those released are
  // released; those pressed are pressed, but for the one whose mouse event comes next. A press
  // or a release the page never saw (a button let go over a menu) is told at the next event.
  const suivre = (e, attendu) => {
    attendus &= e.buttons;
    for (let b = 1; b <= 32; b <<= 1) {
      if (tenus & b & ~e.buttons) {
        tenus &= ~b;
        liaison.relacher(...dernier, b);
      } else if (e.buttons & b & ~tenus) {
        if (b === attendu) attendus |= b;
        else presser(b, false);
      }
    }
  };

  // Chords come as pointer moves whose `button` says which button changed; pointerdown and
  // pointerup come only for the first press and the last release.
  const changement = (e) => {
    if (e.pointerType !== 'mouse') return;
    dernier = position(e);
    // A press waits for its mousedown, which follows in the same task and counts the clicks.
    suivre(e, e.button >= 0 && (e.buttons & bit(e.button)) ? bit(e.button) : 0);
    if (e.type === 'pointermove' && e.button === -1) liaison.bouger(...dernier);
    apres();
  };
  for (const type of ['pointerdown', 'pointermove', 'pointerup']) document.addEventListener(type, changement);

  document.addEventListener('mousedown', (e) => {
    const b = bit(e.button);
    if (!(attendus & b)) return;
    attendus &= ~b;
    // The desktop reports a double click as press, release, double-click press, release: the
    // second press of each pair, as the click count tells.
    presser(b, e.detail >= 2 && e.detail % 2 === 0);
    apres();
  });

  canvas.addEventListener('pointerdown', (e) => {
    // The canvas keeps the pointer until the release, wherever it goes, as a toolkit's grab does.
    if (e.pointerType === 'mouse') canvas.setPointerCapture(e.pointerId);
  });
  // The map takes no keyboard focus: the focused button keeps it through a click on the map.
  canvas.addEventListener('mousedown', (e) => e.preventDefault());
}
