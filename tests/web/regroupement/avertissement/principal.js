import { voisin } from './voisin.js';

if (voisin() === NaN) console.log('never');
