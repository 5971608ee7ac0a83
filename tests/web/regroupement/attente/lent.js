import { noter } from './ordre.js';

export const valeur = await new Promise((r) => setTimeout(() => r(42), 10));
noter('lent');
