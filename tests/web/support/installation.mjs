// The site as an installed app, read from the page: the builds its service worker keeps, and
// the worker in place with every file of its build kept.

// The builds the site keeps, by the names of their caches.
export const builds = (page) =>
  page.evaluate(async () => (await caches.keys()).filter((n) => n !== 'hydrelle-pages').sort());

// Waits out a page that loads again by itself.
export async function attendre(page, condition, ms = 30000) {
  const fin = Date.now() + ms;
  for (;;) {
    try {
      if (await condition()) return;
    } catch {
      // The page was between two documents.
    }
    if (Date.now() > fin) throw new Error('timed out');
    await new Promise((r) => setTimeout(r, 200));
  }
}

// The service worker in place, no other on its way, and every file of its build kept.
export async function pret(page, nombre = 1) {
  await attendre(page, async () => {
    const r = await page.evaluate(async () => {
      const e = await navigator.serviceWorker.getRegistration();
      return e?.active?.state === 'activated' && !e.waiting && !e.installing;
    });
    return r && (await builds(page)).length === nombre;
  }, 60000);
}
