export function voisin() {
  return 0 / 0;
}
