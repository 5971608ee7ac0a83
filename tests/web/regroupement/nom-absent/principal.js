import { autre } from './voisin.js';

autre();
