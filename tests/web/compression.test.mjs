// The site as a browser receives it: each file that compresses travels as its brotli or gzip
// copy, written beside it by the build (web/comprimer_site.cmake) and chosen by
// scripts/serveur_web.mjs from the request's Accept-Encoding; the copies decode to the very file,
// whatever the coding, and every other file travels as it is. Read on the wire with node:http,
// which, unlike fetch, leaves the bytes as they came.
import assert from 'node:assert/strict';
import { mkdtemp, readdir, readFile, rm, stat, utimes, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, it } from 'node:test';
import { brotliCompressSync, brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';

import { servir } from '../../scripts/serveur_web.mjs';

const Site = process.env.HYDRELLE_SITE;
// Every file but those of formats compressed already.
const DejaComprimes = /\.(gif|png|jpe?g|webp|avif|woff2?|gz|br|zip)$/i;
const Copie = /\.(gz|br)$/;
const Decodeurs = { br: brotliDecompressSync, gzip: gunzipSync };

async function fichiersDe(dossier, sous = '') {
  const liste = [];
  for (const e of await readdir(path.join(dossier, sous), { withFileTypes: true })) {
    const chemin = sous ? `${sous}/${e.name}` : e.name;
    if (e.isDirectory()) liste.push(...(await fichiersDe(dossier, chemin)));
    else liste.push(chemin);
  }
  return liste.sort();
}

// One request, its answer's status, headers and bytes as they crossed the network.
function demander(adresse, chemin, entetes = {}, methode = 'GET') {
  return new Promise((resoudre, rejeter) => {
    const r = request(new URL(chemin, adresse), { method: methode, headers: entetes, agent: false }, (reponse) => {
      const morceaux = [];
      reponse.on('data', (m) => morceaux.push(m));
      reponse.on('end', () => resoudre({ statut: reponse.statusCode, entetes: reponse.headers, corps: Buffer.concat(morceaux) }));
      reponse.on('error', rejeter);
    });
    r.on('error', rejeter);
    r.end();
  });
}

let serveur;
let adresse;
let fichiers;
let compressibles;

before(async () => {
  assert.ok(Site, 'HYDRELLE_SITE names no site');
  assert.ok((await stat(path.join(Site, 'index.html'))).isFile(), `${Site} holds no site`);
  fichiers = await fichiersDe(Site);
  compressibles = fichiers.filter((f) => !DejaComprimes.test(f));
  ({ serveur, adresse } = await servir(Site, 0));
});
after(() => serveur?.close());

describe('the compressed copies', () => {
  it('lie beside each file that compresses, and beside no other', () => {
    for (const f of ['index.html', 'page.js', 'hydrelle.wasm', 'service-worker.js', 'manifest.webmanifest', 'LICENSE', 'fonts/LICENSE'])
      assert.ok(compressibles.includes(f), `${f} is missing`);
    const copies = new Set(fichiers.filter((f) => Copie.test(f)));
    for (const f of compressibles) {
      assert.ok(copies.has(`${f}.br`), `${f} has no brotli copy`);
      assert.ok(copies.has(`${f}.gz`), `${f} has no gzip copy`);
    }
    const attendues = new Set(compressibles.flatMap((f) => [`${f}.br`, `${f}.gz`]));
    assert.deepEqual([...copies].filter((c) => !attendues.has(c)), [], 'copies of files that do not compress');
  });

  it('are made the same at every build: no name and no time in the gzip header', async () => {
    for (const f of compressibles) {
      const gz = await readFile(path.join(Site, `${f}.gz`));
      assert.equal(gz[3] & 0x08, 0, `${f}.gz holds a file name`);
      assert.equal(gz.readUInt32LE(4), 0, `${f}.gz holds a time`);
    }
  });
});

describe('the server', () => {
  // What the browser accepts, and the coding it must get.
  const cas = [
    { accepte: 'gzip, deflate, br, zstd', codage: 'br' },  // Chromium's
    { accepte: 'br', codage: 'br' },
    { accepte: 'gzip', codage: 'gzip' },
    { accepte: 'x-gzip', codage: 'gzip' },
    { accepte: 'gzip;q=1.0, br;q=0', codage: 'gzip' },
    { accepte: '*', codage: 'br' },
    { accepte: '*;q=0.5, br;q=0', codage: 'gzip' },
    { accepte: 'identity', codage: undefined },
    { accepte: 'deflate', codage: undefined },
    { accepte: 'br;q=0, gzip;q=0', codage: undefined },
    { accepte: null, codage: undefined },
  ];

  it('sends each file that compresses in the coding the browser accepts, decoding to the file', async () => {
    for (const f of compressibles) {
      const octets = await readFile(path.join(Site, f));
      const brut = await demander(adresse, f);
      const type = brut.entetes['content-type'];
      for (const { accepte, codage } of cas) {
        const quoi = `${f} for Accept-Encoding ${accepte}`;
        const r = await demander(adresse, f, accepte === null ? {} : { 'Accept-Encoding': accepte });
        assert.equal(r.statut, 200, quoi);
        assert.equal(r.entetes['content-encoding'], codage, quoi);
        assert.equal(r.entetes['content-type'], type, quoi);
        assert.equal(Number(r.entetes['content-length']), r.corps.length, quoi);
        assert.match(r.entetes.vary ?? '', /\bAccept-Encoding\b/i, quoi);
        const decode = codage ? Decodeurs[codage](r.corps) : r.corps;
        assert.ok(decode.equals(octets), `${quoi}: not the file once decoded`);
        if (codage) assert.ok(r.corps.length < octets.length, `${quoi}: the copy is no smaller`);
      }
    }
    // The types a browser insists on stay the file's own.
    const types = { 'hydrelle.wasm': 'application/wasm', 'page.js': 'text/javascript; charset=utf-8' };
    for (const [f, type] of Object.entries(types))
      assert.equal((await demander(adresse, f, { 'Accept-Encoding': 'br' })).entetes['content-type'], type, f);
  });

  it('sends every other file as it is, a GIF, the icons and the faces among them', async () => {
    const autres = fichiers.filter((f) => DejaComprimes.test(f) && !Copie.test(f));
    for (const f of ['pictures/Fond.gif', 'pictures/2x/Fond.gif', 'fonts/HydrelleSans-Regular.woff2', 'icons/32x32.png'])
      assert.ok(autres.includes(f), `${f} is missing`);
    for (const f of autres) {
      const r = await demander(adresse, f, { 'Accept-Encoding': 'gzip, deflate, br' });
      assert.equal(r.statut, 200, f);
      assert.equal(r.entetes['content-encoding'], undefined, f);
      assert.equal(r.entetes.vary, undefined, f);
      assert.ok(r.corps.equals(await readFile(path.join(Site, f))), f);
    }
    assert.equal((await demander(adresse, 'fonts/HydrelleSans-Bold.woff2')).entetes['content-type'], 'font/woff2');
  });

  it('answers a copy asked for by its own name with 404: no page gets bytes still encoded', async () => {
    for (const f of ['page.js.br', 'page.js.gz', 'hydrelle.wasm.br', 'index.html.gz']) {
      const r = await demander(adresse, f, { 'Accept-Encoding': 'gzip, br' });
      assert.equal(r.statut, 404, f);
    }
  });

  it('tags each coding of a file apart, and answers 304 only to the tag of the coding it would send', async () => {
    const f = 'page.js';
    const enBr = await demander(adresse, f, { 'Accept-Encoding': 'br' });
    const enGzip = await demander(adresse, f, { 'Accept-Encoding': 'gzip' });
    const tel = await demander(adresse, f);
    const tags = [enBr, enGzip, tel].map((r) => r.entetes.etag);
    assert.equal(new Set(tags).size, 3, `one tag for two codings: ${tags}`);

    const encore = await demander(adresse, f, { 'Accept-Encoding': 'br', 'If-None-Match': enBr.entetes.etag });
    assert.equal(encore.statut, 304);
    assert.equal(encore.corps.length, 0);
    assert.match(encore.entetes.vary ?? '', /\bAccept-Encoding\b/i);
    const autre = await demander(adresse, f, { 'Accept-Encoding': 'gzip', 'If-None-Match': enBr.entetes.etag });
    assert.equal(autre.statut, 200);
    assert.equal(autre.entetes['content-encoding'], 'gzip');
  });

  it('answers HEAD with the headers of the coding GET would send, and no body', async () => {
    const get = await demander(adresse, 'hydrelle.wasm', { 'Accept-Encoding': 'br' });
    const head = await demander(adresse, 'hydrelle.wasm', { 'Accept-Encoding': 'br' }, 'HEAD');
    assert.equal(head.statut, 200);
    assert.equal(head.corps.length, 0);
    for (const h of ['content-encoding', 'content-length', 'content-type', 'etag', 'vary'])
      assert.equal(head.entetes[h], get.entetes[h], h);
  });

  it('sends a file rewritten after its copies were made as it is, not its stale copies', async () => {
    const dossier = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-copies-'));
    const local = await servir(dossier, 0);
    try {
      const f = path.join(dossier, 'page.js');
      const ancien = Buffer.from('export const construction = "A";\n'.repeat(40));
      await writeFile(f, ancien);
      await writeFile(`${f}.br`, brotliCompressSync(ancien));
      await writeFile(`${f}.gz`, gzipSync(ancien));
      const r = await demander(local.adresse, 'page.js', { 'Accept-Encoding': 'br' });
      assert.equal(r.entetes['content-encoding'], 'br', 'copies as new as their file are sent');

      const nouveau = Buffer.from('export const construction = "B";\n');
      await writeFile(f, nouveau);
      const plusTard = new Date(Date.now() + 5000);
      await utimes(f, plusTard, plusTard);
      for (const accepte of ['br', 'gzip', 'gzip, deflate, br']) {
        const s = await demander(local.adresse, 'page.js', { 'Accept-Encoding': accepte });
        assert.equal(s.entetes['content-encoding'], undefined, accepte);
        assert.ok(s.corps.equals(nouveau), `${accepte}: the old file's bytes`);
      }
    } finally {
      local.serveur.close();
      await rm(dossier, { recursive: true, force: true });
    }
  });
});
