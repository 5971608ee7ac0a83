// The map answered from the keyboard, while it has the focus: the arrows move the light from
// river to river, Enter or Space answers the lit one, Escape puts the light out. The core
// chooses the river; the page only names the key. A key held down answers once, as a mouse
// button held down clicks once.
const Touches = new Map([
  ['ArrowLeft', 0],
  ['ArrowRight', 1],
  ['ArrowUp', 2],
  ['ArrowDown', 3],
  ['Enter', 4],
  [' ', 4],
  ['Escape', 5],
]);
const Valider = 4;

export function brancherClavier(canvas, liaison, apres) {
  canvas.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey || e.isComposing) return;
    const touche = Touches.get(e.key);
    if (touche === undefined) return;
    // Every key the map takes is its own: no scrolling under an arrow or Space.
    e.preventDefault();
    if (touche === Valider && e.repeat) return;
    liaison.touche(touche);
    apres();
  });
}
