// What the core asks of the page: text measured in the page's faces, and links opened the way
// a page opens them.
import { mesurer } from './polices.js';

// Only a mail message or a web page is ever asked for, whatever the core passes.
const Schemas = ['mailto:', 'https:', 'http:'];

// A real link to what the core names: a web page opens in a new tab that cannot reach back
// into this one; a mail link goes to the browser's mail handler and leaves the page where it
// is. Null for anything else.
export function elementLien(lien) {
  let url;
  try {
    url = new URL(lien);
  } catch {
    return null;
  }
  if (!Schemas.includes(url.protocol.toLowerCase())) return null;
  const a = document.createElement('a');
  a.href = url.href;
  if (url.protocol !== 'mailto:') {
    a.target = '_blank';
    a.rel = 'noopener noreferrer';
  }
  return a;
}

// The link clicked, as the page's own links are.
export function ouvrirLien(lien) {
  const a = elementLien(lien);
  if (!a) return;
  a.hidden = true;
  document.body.append(a);
  a.click();
  a.remove();
}

export const hote = {
  mesurer,
  // The desktop's owner window has no counterpart in a page.
  ouvrirLien(lien, _avecFenetre) {
    ouvrirLien(lien);
  },
};
