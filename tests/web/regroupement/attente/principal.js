// A module that awaits at its top level, imported by the entry: the entry's body runs once it
// has settled, and the emscripten module still finds its wasm beside the bundle.
import creerModule from '../hydrelle.js';
import { valeur } from './lent.js';
import { Ordre, noter } from './ordre.js';

noter('principal');
const module = await creerModule({ hote: 'essai' });
export const resultat = { ordre: Ordre, valeur, dossier: module.dossier, options: module.options };
