// Keeps the whole site for play without a network: every file of one build, checked against the
// hash the build gave it, in a cache named after that build, and served from that cache first.
// A new build is fetched whole into a cache of its own and takes over at once, but each page
// goes on being served from the cache of the build it was loaded from, until it is closed or
// loaded again: no page ever runs on the files of two builds. A build's cache goes when no page
// of that build is left open.

// The site's build replaces the next line with the version and the list of its files.
const Site = null;

const Prefixe = 'hydrelle-';
const NomCache = Site ? Prefixe + Site.version : null;
// Which build each open page was loaded from, kept beside the builds' files: a worker may be
// stopped and started again between two requests of a page.
const CachePages = 'hydrelle-pages';
const Portee = self.registration.scope;

const adresse = (chemin) => new URL(chemin, Portee).href;
const adressePage = (id) => adresse(`.pages/${encodeURIComponent(id)}`);

async function empreinte(octets) {
  const h = new Uint8Array(await crypto.subtle.digest('SHA-256', octets));
  return Array.from(h, (o) => o.toString(16).padStart(2, '0')).join('');
}

// Every file checked with the server, and kept only if it is the very file the build listed: a
// server caught half-way through an upload fails the install, which the browser tries again at
// a later visit, while the build in place goes on serving. A file the page has just fetched and
// the server reports unchanged comes from the browser's own cache: a first visit does not fetch
// the site twice.
async function garder() {
  const reponses = await Promise.all(Object.entries(Site.fichiers).map(async ([chemin, hash]) => {
    const r = await fetch(adresse(chemin), { cache: 'no-cache' });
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

// The build a page was loaded from; none for a page this site's workers did not serve.
async function buildDe(id) {
  if (!id) return null;
  const r = await caches.match(adressePage(id), { cacheName: CachePages });
  return r ? r.text() : null;
}

// Forgets the pages closed since, and the builds no open page and no new load needs. A page
// whose load is under way is not listed yet and loses its record: it is then served from the
// build of the worker in place, the one that loaded it unless yet another build took over since.
async function nettoyer() {
  const ouvertes = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map((c) => c.id));
  const pages = await caches.open(CachePages);
  const utiles = new Set([NomCache]);
  for (const requete of await pages.keys()) {
    const id = decodeURIComponent(new URL(requete.url).pathname.split('/').pop());
    if (ouvertes.has(id)) utiles.add(Prefixe + (await (await pages.match(requete)).text()));
    else await pages.delete(requete);
  }
  for (const nom of await caches.keys())
    if (nom.startsWith(Prefixe) && nom !== CachePages && !utiles.has(nom)) await caches.delete(nom);
}

self.addEventListener('install', (e) => {
  if (!Site) return;
  e.waitUntil(garder().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(nettoyer());
});

// A page's requests: its own load from the newest build, recorded; anything else it asks for
// from the build it was loaded from.
const nettoyees = new Set();
self.addEventListener('fetch', (e) => {
  if (!Site || e.request.method !== 'GET') return;
  const url = new URL(e.request.url);
  if (!url.href.startsWith(Portee)) return;
  let chemin = decodeURIComponent(url.pathname.slice(new URL(Portee).pathname.length));
  if (chemin === '' || chemin.endsWith('/')) chemin += 'index.html';

  if (e.request.mode === 'navigate') {
    if (!Object.hasOwn(Site.fichiers, chemin)) return;
    e.respondWith((async () => {
      const page = await caches.match(adresse(chemin), { cacheName: NomCache });
      if (!page) return fetch(e.request);
      if (e.resultingClientId)
        await (await caches.open(CachePages)).put(adressePage(e.resultingClientId), new Response(Site.version));
      return page;
    })());
    return;
  }

  e.respondWith((async () => {
    const build = (await buildDe(e.clientId)) ?? Site.version;
    const gardee = await caches.match(adresse(chemin), { cacheName: Prefixe + build });
    // Once per page, after its load: the page it replaced is gone by now.
    if (e.clientId && !nettoyees.has(e.clientId)) {
      nettoyees.add(e.clientId);
      e.waitUntil(nettoyer());
    }
    return gardee ?? fetch(e.request);
  })());
});
