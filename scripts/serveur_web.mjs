// A static file server for the browser edition's site, on 127.0.0.1 only: the types a browser
// insists on (application/wasm for streaming compilation, text/javascript for modules) set
// here rather than taken from whatever the machine's MIME tables say.
//   node scripts/serveur_web.mjs <site folder> [port]      (port 0: any free one)
//
// A file with compressed copies beside it (`<file>.br`, `<file>.gz`: web/comprimer_site.cmake)
// is sent as its brotli copy to a browser that accepts br, else as its gzip copy to one that
// accepts gzip, else as it is; each answer for it says `Vary: Accept-Encoding`, and its type is
// the file's own. A copy older than its file is not sent: the file changed after the copy was
// made (a test's copy of the site with one file rewritten, an upload half done). The copies are
// no addresses of their own: asked for by name, they are 404, so that a page never receives
// bytes that are still encoded. Every answer is `no-cache`: no
// name in the site changes with its content, so a browser checks each file again at each use
// (answered 304 when unchanged) rather than run a new page on an old script.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.gif': 'image/gif',
  '.png': 'image/png',
  '.ico': 'image/vnd.microsoft.icon',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
};

// Server's preference first; each with the extension of its copy.
const Codages = [
  { nom: 'br', extension: '.br' },
  { nom: 'gzip', extension: '.gz', autres: ['x-gzip'] },
];
const extensionsCopies = new Set(Codages.map((c) => c.extension));

// Whether an Accept-Encoding header accepts a coding: named with a weight above 0, or left to
// `*` with one.
function accepte(entete, { nom, autres = [] }) {
  const poids = new Map();
  for (const partie of (entete ?? '').split(',')) {
    const [codage, ...parametres] = partie.split(';').map((s) => s.trim().toLowerCase());
    if (!codage) continue;
    let q = 1;
    for (const p of parametres) {
      const m = /^q\s*=\s*([0-9.]+)$/.exec(p);
      if (m) q = Number(m[1]);
    }
    poids.set(codage, q);
  }
  for (const n of [nom, ...autres]) if (poids.has(n)) return poids.get(n) > 0;
  return (poids.get('*') ?? 0) > 0;
}

async function fichierSimple(chemin) {
  try {
    const infos = await stat(chemin, { bigint: true });
    return infos.isFile() ? infos : null;
  } catch {
    return null;
  }
}

// Serves `dossier`; resolves with the server and its address once it listens.
export function servir(dossier, port = 0) {
  const racine = path.resolve(dossier);
  const serveur = createServer(async (requete, reponse) => {
    const refuser = (code) => {
      reponse.writeHead(code, { 'Content-Type': 'text/plain; charset=utf-8' });
      reponse.end(`${code}\n`);
    };
    if (requete.method !== 'GET' && requete.method !== 'HEAD') return refuser(405);
    let chemin;
    try {
      chemin = decodeURIComponent(new URL(requete.url, 'http://localhost').pathname);
    } catch {
      return refuser(400);
    }
    if (chemin.endsWith('/')) chemin += 'index.html';
    const fichier = path.join(racine, chemin);
    if (fichier !== racine && !fichier.startsWith(racine + path.sep)) return refuser(403);
    const extension = path.extname(fichier).toLowerCase();
    if (extensionsCopies.has(extension) && (await fichierSimple(fichier.slice(0, -extension.length))))
      return refuser(404);
    const original = await fichierSimple(fichier);
    if (!original) return refuser(404);
    // The copy sent, if any: the first coding the browser accepts that the file has a copy in.
    let envoye = fichier;
    let infos = original;
    let codage = null;
    let copies = false;
    for (const c of Codages) {
      const copie = await fichierSimple(fichier + c.extension);
      if (!copie || copie.mtimeNs < original.mtimeNs) continue;
      copies = true;
      if (!codage && accepte(requete.headers['accept-encoding'], c)) {
        [envoye, infos, codage] = [fichier + c.extension, copie, c.nom];
      }
    }
    // Checked again at every use (no-cache) and sent again only when changed: a file the page
    // asks for twice, the map's picture and its rendition, crosses the network once. Each
    // coding of a file has a tag of its own.
    const etiquette = `"${infos.size.toString(16)}-${infos.mtimeNs.toString(16)}${codage ? `-${codage}` : ''}"`;
    const entetes = {
      'Cache-Control': 'no-cache',
      ETag: etiquette,
      'X-Content-Type-Options': 'nosniff',
      ...(copies ? { Vary: 'Accept-Encoding' } : {}),
    };
    if (requete.headers['if-none-match'] === etiquette) {
      reponse.writeHead(304, entetes);
      return reponse.end();
    }
    reponse.writeHead(200, {
      ...entetes,
      'Content-Type': Types[extension] ?? 'application/octet-stream',
      ...(codage ? { 'Content-Encoding': codage } : {}),
      'Content-Length': Number(infos.size),
    });
    if (requete.method === 'HEAD') return reponse.end();
    createReadStream(envoye).pipe(reponse);
  });
  return new Promise((resoudre, rejeter) => {
    serveur.once('error', rejeter);
    serveur.listen(port, '127.0.0.1', () => {
      const { port: p } = serveur.address();
      resoudre({ serveur, adresse: `http://127.0.0.1:${p}/` });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [dossier, port = '8000'] = process.argv.slice(2);
  if (!dossier) {
    console.error('usage: node scripts/serveur_web.mjs <site folder> [port]');
    process.exit(2);
  }
  const { adresse } = await servir(dossier, Number(port));
  console.log(`Hydrelle: ${adresse}`);
}
