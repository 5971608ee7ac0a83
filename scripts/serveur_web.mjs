// A static file server for the browser edition's site, on 127.0.0.1 only: the types a browser
// insists on (application/wasm for streaming compilation, text/javascript for modules) set
// here rather than taken from whatever the machine's MIME tables say.
//   node scripts/serveur_web.mjs <site folder> [port]      (port 0: any free one)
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
};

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
    let infos;
    try {
      infos = await stat(fichier, { bigint: true });
    } catch {
      return refuser(404);
    }
    if (!infos.isFile()) return refuser(404);
    // Checked again at every use (no-cache) and sent again only when changed: a file the page
    // asks for twice, the map's picture and its rendition, crosses the network once.
    const etiquette = `"${infos.size.toString(16)}-${infos.mtimeNs.toString(16)}"`;
    const entetes = {
      'Cache-Control': 'no-cache',
      ETag: etiquette,
      'X-Content-Type-Options': 'nosniff',
    };
    if (requete.headers['if-none-match'] === etiquette) {
      reponse.writeHead(304, entetes);
      return reponse.end();
    }
    reponse.writeHead(200, {
      ...entetes,
      'Content-Type': Types[path.extname(fichier).toLowerCase()] ?? 'application/octet-stream',
      'Content-Length': Number(infos.size),
    });
    if (requete.method === 'HEAD') return reponse.end();
    createReadStream(fichier).pipe(reponse);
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
