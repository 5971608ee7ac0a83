// Keeps the whole site for play without a network: every file of one build, checked against the
// hash the build gave it, in a cache named after that build, and served from that cache first.
// A new build is fetched whole into a cache of its own and takes over only at a page's load when
// no other page of the site is open (see js/installation.js), so that no page ever runs on the
// files of two builds; its activation deletes the old cache.

// The site's build replaces the next line with the version and the list of its files.
const Site = null;

const Prefixe = 'hydrelle-';
const Releve = 'prendre-la-releve';
const Portee = self.registration.scope;
const NomCache = Site ? Prefixe + Site.version : null;

const adresse = (chemin) => new URL(chemin, Portee).href;

async function empreinte(octets) {
  const h = new Uint8Array(await crypto.subtle.digest('SHA-256', octets));
  return Array.from(h, (o) => o.toString(16).padStart(2, '0')).join('');
}

// Every file fetched past the browser's own cache and kept only if it is the very file the build
// listed: a server caught half-way through an upload fails the install, which the browser tries
// again at a later visit, while the build in place goes on serving.
async function garder() {
  const reponses = await Promise.all(Object.entries(Site.fichiers).map(async ([chemin, hash]) => {
    const r = await fetch(adresse(chemin), { cache: 'no-store' });
    if (!r.ok) throw new Error(`${chemin}: ${r.status}`);
    if ((await empreinte(await r.clone().arrayBuffer())) !== hash)
      throw new Error(`${chemin} is not the file of build ${Site.version}`);
    return [chemin, r];
  }));
  const cache = await caches.open(NomCache);
  try {
    await Promise.all(reponses.map(([chemin, r]) => cache.put(adresse(chemin), r)));
  } catch (e) {
    await caches.delete(NomCache);
    throw e;
  }
}

self.addEventListener('install', (e) => {
  if (Site) e.waitUntil(garder());
});

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    for (const nom of await caches.keys()) if (nom.startsWith(Prefixe) && nom !== NomCache) await caches.delete(nom);
  })());
});

// Asked by a page at its load while this build waits: it takes over if that page is the only
// one of the site open, and answers whether it did.
self.addEventListener('message', (e) => {
  if (e.data !== Releve || !e.ports[0]) return;
  e.waitUntil((async () => {
    const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    const prise = pages.filter((c) => c.url.startsWith(Portee)).length <= 1;
    if (prise) await self.skipWaiting();
    e.ports[0].postMessage(prise);
  })());
});

self.addEventListener('fetch', (e) => {
  if (!Site || e.request.method !== 'GET') return;
  const url = new URL(e.request.url);
  if (!url.href.startsWith(Portee)) return;
  let chemin = decodeURIComponent(url.pathname.slice(new URL(Portee).pathname.length));
  if (chemin === '' || chemin.endsWith('/')) chemin += 'index.html';
  // Anything else goes to the network as if there were no worker.
  if (!Object.hasOwn(Site.fichiers, chemin)) return;
  e.respondWith((async () => {
    const gardee = await (await caches.open(NomCache)).match(adresse(chemin));
    return gardee ?? fetch(e.request);
  })());
});
