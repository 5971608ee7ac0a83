import { voisin } from './casse.js';

voisin();
