// Folds the page's ES modules and the emscripten module into one module file, so that the page
// asks for one script where the browser would otherwise fetch a dozen, six at a time.
//   node web/empaqueter.mjs <site folder> <entry module, relative to it> <bundle, relative to it>
// Each module keeps a scope of its own (a function returning its exports); its imports read the
// exports of modules placed before it. Only the forms of import and export the page uses are
// understood; anything else stops the build rather than slip through.
import { readFile, writeFile } from 'node:fs/promises';
import path from 'node:path';

const [site, entree, sortie] = process.argv.slice(2);
if (!sortie) throw new Error('usage: empaqueter.mjs <site> <entry> <bundle>');

const ImportNomme = /^import\s*\{([^}]*)\}\s*from\s*'([^']+)';?\s*$/;
const ImportDefaut = /^import\s+([A-Za-z_$][\w$]*)\s+from\s*'([^']+)';?\s*$/;
const ImportEffet = /^import\s*'([^']+)';?\s*$/;
const ExportDeclare = /^export\s+((?:async\s+)?function\*?|class|const|let|var)\s+([A-Za-z_$][\w$]*)/;
const ExportDefaut = /^export\s+default\s+([A-Za-z_$][\w$]*);?\s*$/;

const modules = new Map(); // absolute path -> { nom, code }
const ordre = [];

function variable(fichier) {
  return `module_${path.relative(site, fichier).replace(/[^\w]/g, '_')}`;
}

async function lire(fichier, chemin = []) {
  if (modules.has(fichier)) return;
  if (chemin.includes(fichier)) throw new Error(`import cycle through ${fichier}`);
  const texte = await readFile(fichier, 'utf8');
  const lignes = [];
  const exports = [];
  for (const ligne of texte.split('\n')) {
    let m;
    if ((m = ImportNomme.exec(ligne)) || (m = ImportDefaut.exec(ligne))) {
      const cible = path.resolve(path.dirname(fichier), m[2]);
      await lire(cible, [...chemin, fichier]);
      const noms = m[0].includes('{')
        ? `{ ${m[1].split(',').map((n) => n.trim()).filter(Boolean).map((n) => n.replace(/\s+as\s+/, ': ')).join(', ')} }`
        : `{ default: ${m[1]} }`;
      lignes.push(`const ${noms} = ${variable(cible)};`);
    } else if ((m = ImportEffet.exec(ligne))) {
      // Imported for what it does when it runs: placed before the importer, nothing bound.
      await lire(path.resolve(path.dirname(fichier), m[1]), [...chemin, fichier]);
    } else if ((m = ExportDefaut.exec(ligne))) {
      exports.push(`default: ${m[1]}`);
    } else if ((m = ExportDeclare.exec(ligne))) {
      exports.push(m[2]);
      lignes.push(ligne.replace(/^export\s+/, ''));
    } else if (/^\s*(import|export)\b/.test(ligne)) {
      throw new Error(`${fichier}: a form of import or export this tool does not fold: ${ligne}`);
    } else {
      lignes.push(ligne);
    }
  }
  modules.set(fichier, { lignes, exports });
  ordre.push(fichier);
}

const debut = path.resolve(site, entree);
await lire(debut);
const morceaux = ordre.map((fichier) => {
  const { lignes, exports } = modules.get(fichier);
  const corps = lignes.join('\n');
  // The entry stays at the bundle's top level: it may await there.
  if (fichier === debut) return `// ${path.relative(site, fichier)}\n${corps}`;
  return `// ${path.relative(site, fichier)}\nconst ${variable(fichier)} = (() => {\n${corps}\nreturn { ${exports.join(', ')} };\n})();`;
});
// The bundle lies at the site's root, as the emscripten module does: import.meta.url, from
// which it finds its wasm, names the same folder.
if (path.dirname(path.resolve(site, sortie)) !== path.resolve(site)) throw new Error('the bundle belongs at the site root');
await writeFile(path.resolve(site, sortie), morceaux.join('\n'));
