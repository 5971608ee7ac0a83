export function voisin( {
  return 1;
}
