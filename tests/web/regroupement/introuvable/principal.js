import { voisin } from './absent.js';

voisin();
