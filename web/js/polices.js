// The two faces of the page, the desktop's Liberation Sans cut down to the characters the core
// can show and renamed (tools/polices): the same glyphs and advances in a thirty-sixth of the
// bytes, loaded before the core measures its first label; the font of a label and its ascent.
//
// The family is the faces' own name, which no font installed on the machine bears: nothing
// else can stand in for the files the site serves.
export const Famille = 'Hydrelle Sans';

const Faces = [
  { fichier: 'fonts/HydrelleSans-Regular.woff2', weight: '400' },
  { fichier: 'fonts/HydrelleSans-Bold.woff2', weight: '700' },
];

// A face's bytes: those the page began fetching as it opened, or fetched now.
async function octets(fichier) {
  const debut = globalThis.hydrelleFaces?.get(fichier);
  if (debut) return debut;
  const r = await fetch(fichier);
  if (!r.ok) throw new Error(`${fichier}: ${r.status}`);
  return r.arrayBuffer();
}

export async function chargerPolices() {
  await Promise.all(Faces.map(async ({ fichier, weight }) => {
    const face = new FontFace(Famille, await octets(fichier), { weight, style: 'normal' });
    document.fonts.add(await face.load());
  }));
}

// The canvas font of a label: its character height in pixels, bold or not.
export function police(hauteurPx, gras) {
  return `${gras ? 'bold ' : ''}${hauteurPx}px "${Famille}"`;
}

const contexte = document.createElement('canvas').getContext('2d');
const lignes = new Map();
// The context's font, set only when it changes: each setting parses the font again.
let policeCourante = '';
function choisir(f) {
  if (f !== policeCourante) {
    contexte.font = f;
    policeCourante = f;
  }
}

// The ascent and descent of a font, in whole pixels as the desktop rounds them.
export function ligne(hauteurPx, gras) {
  const f = police(hauteurPx, gras);
  let l = lignes.get(f);
  if (!l) {
    choisir(f);
    const m = contexte.measureText('');
    l = { ascent: Math.round(m.fontBoundingBoxAscent), descent: Math.round(m.fontBoundingBoxDescent) };
    lignes.set(f, l);
  }
  return l;
}

// One line of text: [width, height], the height the font's line (ascent and descent).
export function mesurer(hauteurPx, gras, texte) {
  const { ascent, descent } = ligne(hauteurPx, gras);
  choisir(police(hauteurPx, gras));
  // Advances are not hinted here: rounded up, a label never cuts its last letter.
  return [Math.ceil(contexte.measureText(texte).width), ascent + descent];
}
