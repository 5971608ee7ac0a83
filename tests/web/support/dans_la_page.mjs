// What the tests install in every page before its own scripts run, whatever the engine.

// For the tests' eyes only: the canvas read through a copy (reading it straight many times makes
// the browser warn), and every link the page opens recorded and kept from opening.
export function outilsDansLaPage() {
  window.hydrelleEssai = {
    liens: [],
    lire(r) {
      const copie = new OffscreenCanvas(r.width, r.height).getContext('2d', { willReadFrequently: true });
      copie.drawImage(document.getElementById('carte'), r.left, r.top, r.width, r.height, 0, 0, r.width, r.height);
      return copie.getImageData(0, 0, r.width, r.height).data;
    },
  };
  document.addEventListener('click', (e) => {
    const a = e.target instanceof Element ? e.target.closest('a') : null;
    if (!a) return;
    e.preventDefault();
    window.hydrelleEssai.liens.push({ href: a.getAttribute('href'), target: a.target, rel: a.rel });
  }, true);
}

// Where the driver reports nothing of the page's console (WebKit's): its errors and warnings,
// its uncaught exceptions and rejections, and what it failed to load, kept in the page for the
// test to collect, worded as the other engines' reports are.
export function journalDansLaPage() {
  const journal = [];
  window.hydrelleJournal = journal;
  const texte = (v) => (v instanceof Error ? `${v.name}: ${v.message}` : String(v));
  for (const [methode, sorte] of [['error', 'error'], ['warn', 'warning']]) {
    const original = console[methode];
    console[methode] = function (...args) {
      journal.push(`${sorte}: ${args.map(texte).join(' ')}`);
      return original.apply(this, args);
    };
  }
  window.addEventListener('error', (e) => {
    if (e instanceof ErrorEvent) journal.push(`exception: ${e.error ? texte(e.error) : e.message}`);
    else journal.push(`failed to load: ${e.target?.src ?? e.target?.href ?? e.target?.nodeName}`);
  }, true);
  window.addEventListener('unhandledrejection', (e) => journal.push(`exception: ${texte(e.reason)}`));
}
