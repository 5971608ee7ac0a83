export const Ordre = [];
export function noter(nom) {
  Ordre.push(nom);
}
