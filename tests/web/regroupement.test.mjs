// The step that folds the page's modules into page.js, run as the build runs it on small sets of
// modules: a set it cannot fold faithfully stops it with an error that names the fault and
// leaves no page.js, and a module awaiting at its top level away from the entry folds into a
// bundle that runs on its own, in the order the modules would.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, stat, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { pathToFileURL } from 'node:url';

const Sources = process.env.HYDRELLE_SOURCES ?? path.resolve(import.meta.dirname, '../..');
const CMake = process.env.HYDRELLE_CMAKE ?? 'cmake';
const Esbuild = process.env.HYDRELLE_ESBUILD ?? 'esbuild';
const Ensembles = path.join(import.meta.dirname, 'regroupement');

// Folds the modules of `ensemble` with the stand-in emscripten module into <folder>/page.js.
function regrouper(ensemble, dossier) {
  const sortie = path.join(dossier, 'page.js');
  const r = spawnSync(CMake, [
    `-DESBUILD=${Esbuild}`, `-DMODULES=${path.join(Ensembles, ensemble)}`,
    `-DMODULE=${path.join(Ensembles, 'hydrelle.js')}`, `-DTRAVAIL=${path.join(dossier, 'travail')}`,
    `-DSORTIE=${sortie}`, '-P', path.join(Sources, 'web/regrouper_page.cmake'),
  ], { encoding: 'utf8' });
  if (r.error) throw r.error;
  return { statut: r.status, messages: r.stderr, sortie };
}

async function dansUnDossier(essai) {
  const dossier = await mkdtemp(path.join(os.tmpdir(), 'hydrelle-regroupement-'));
  try {
    await essai(dossier);
  } finally {
    await rm(dossier, { recursive: true, force: true });
  }
}

const existe = (f) => stat(f).then(() => true, () => false);

describe('folding the page', () => {
  // Each refused with esbuild's own words for the fault, at the place it lies.
  const Refus = [
    ['a syntax error in an imported module', 'syntaxe', /\[ERROR\][\s\S]*js\/casse\.js:2:\d+/],
    ['an import of a module that does not exist', 'introuvable', /Could not resolve "\.\/absent\.js"/],
    ['an import of a name the module does not export', 'nom-absent', /No matching export in "js\/voisin\.js"\s+for import "autre"/],
    ['code whose meaning is surely not what was written', 'avertissement', /esbuild warned:[\s\S]*Comparison with NaN/],
  ];
  for (const [cas, ensemble, erreur] of Refus) {
    it(`fails the build on ${cas}`, () => dansUnDossier(async (dossier) => {
      // An earlier build's bundle, which must not pass for this one's.
      await writeFile(path.join(dossier, 'page.js'), 'export {};\n');
      const { statut, messages, sortie } = regrouper(ensemble, dossier);
      assert.notEqual(statut, 0, messages);
      assert.match(messages, erreur);
      assert.equal(await existe(sortie), false, 'a page.js is left');
    }));
  }

  it('runs a module that awaits at its top level before the modules that import it', () => dansUnDossier(async (dossier) => {
    const { statut, messages, sortie } = regrouper('attente', dossier);
    assert.equal(statut, 0, messages);
    // Alone in a folder: nothing left to import, the emscripten module folded in too.
    const seul = path.join(dossier, 'seul', 'page.js');
    await cp(sortie, seul);
    assert.doesNotMatch(await readFile(seul, 'utf8'), /\bimport\s*[\s{*'"(]|from\s*['"]/);
    const { resultat } = await import(pathToFileURL(seul).href);
    assert.deepEqual(resultat, {
      ordre: ['lent', 'principal'],
      valeur: 42,
      // The emscripten module looks for its wasm beside the bundle, where the site puts it.
      dossier: pathToFileURL(seul).href,
      options: { hote: 'essai' },
    });
  }));
});
