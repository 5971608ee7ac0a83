export function voisin() {}
