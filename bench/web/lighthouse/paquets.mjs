// The bench's npm packages live in this folder (package.json, package-lock.json), not beside the
// scripts that use them: imported from here, with a plain message when `npm ci` was not run.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ici = path.dirname(fileURLToPath(import.meta.url));

export async function paquet(nom) {
  try {
    return await import(nom);
  } catch (e) {
    if (e?.code !== 'ERR_MODULE_NOT_FOUND') throw e;
    console.error(`${nom}: not installed; run (cd ${path.relative(process.cwd(), ici) || '.'} && npm ci) first`);
    process.exit(1);
  }
}
