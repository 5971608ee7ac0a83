// A rectangle cut out of a PNG, for a driver that only takes the whole viewport: WebKit's takes
// an element's screenshot without the canvas's pixels. Reads 8-bit RGB or RGBA, not interlaced
// (what the engines write), and writes RGBA.
import zlib from 'node:zlib';

const Signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

function morceaux(octets) {
  if (!octets.subarray(0, 8).equals(Signature)) throw new Error('not a PNG');
  const liste = [];
  for (let i = 8; i < octets.length;) {
    const longueur = octets.readUInt32BE(i);
    liste.push({ type: octets.toString('latin1', i + 4, i + 8), donnees: octets.subarray(i + 8, i + 8 + longueur) });
    i += 12 + longueur;
  }
  return liste;
}

// The rows of pixels, unfiltered, 4 bytes a pixel.
function decoder(octets) {
  const liste = morceaux(octets);
  const entete = liste.find((m) => m.type === 'IHDR').donnees;
  const [largeur, hauteur] = [entete.readUInt32BE(0), entete.readUInt32BE(4)];
  const [profondeur, genre, entrelace] = [entete[8], entete[9], entete[12]];
  if (profondeur !== 8 || (genre !== 2 && genre !== 6) || entrelace !== 0)
    throw new Error(`PNG of depth ${profondeur}, colour type ${genre}, interlace ${entrelace}: not read here`);
  const n = genre === 6 ? 4 : 3;
  const brut = zlib.inflateSync(Buffer.concat(liste.filter((m) => m.type === 'IDAT').map((m) => m.donnees)));
  const ligne = largeur * n;
  const pixels = Buffer.alloc(largeur * hauteur * 4, 255);
  let precedente = Buffer.alloc(ligne);
  for (let y = 0; y < hauteur; ++y) {
    const filtre = brut[y * (ligne + 1)];
    const l = Buffer.from(brut.subarray(y * (ligne + 1) + 1, (y + 1) * (ligne + 1)));
    for (let i = 0; i < ligne; ++i) {
      const a = i >= n ? l[i - n] : 0;
      const b = precedente[i];
      const c = i >= n ? precedente[i - n] : 0;
      let predit;
      if (filtre === 0) predit = 0;
      else if (filtre === 1) predit = a;
      else if (filtre === 2) predit = b;
      else if (filtre === 3) predit = (a + b) >> 1;
      else if (filtre === 4) {
        const p = a + b - c;
        const [pa, pb, pc] = [Math.abs(p - a), Math.abs(p - b), Math.abs(p - c)];
        predit = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else throw new Error(`PNG row filter ${filtre}`);
      l[i] = (l[i] + predit) & 255;
    }
    for (let x = 0; x < largeur; ++x) l.copy(pixels, (y * largeur + x) * 4, x * n, x * n + n);
    precedente = l;
  }
  return { largeur, hauteur, pixels };
}

function morceau(type, donnees) {
  const t = Buffer.from(type, 'latin1');
  const longueur = Buffer.alloc(4);
  longueur.writeUInt32BE(donnees.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(zlib.crc32(Buffer.concat([t, donnees])));
  return Buffer.concat([longueur, t, donnees, crc]);
}

// The rectangle `r` ({ x, y, width, height } in the picture's pixels) as a PNG of its own.
export function rogner(octets, r) {
  const { largeur, hauteur, pixels } = decoder(octets);
  if (r.x < 0 || r.y < 0 || r.x + r.width > largeur || r.y + r.height > hauteur)
    throw new Error(`${JSON.stringify(r)} is not inside a picture of ${largeur}x${hauteur}`);
  const lignes = [];
  for (let y = r.y; y < r.y + r.height; ++y)
    lignes.push(Buffer.from([0]), pixels.subarray((y * largeur + r.x) * 4, (y * largeur + r.x + r.width) * 4));
  const entete = Buffer.alloc(13);
  entete.writeUInt32BE(r.width, 0);
  entete.writeUInt32BE(r.height, 4);
  entete.set([8, 6, 0, 0, 0], 8);
  const donnees = zlib.deflateSync(Buffer.concat(lignes));
  return Buffer.concat([Signature, morceau('IHDR', entete), morceau('IDAT', donnees), morceau('IEND', Buffer.alloc(0))]);
}
