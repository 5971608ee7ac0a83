// The site served to a test's browser by scripts/serveur_web.mjs, seen from the server's side for
// the engines whose driver tells less than Chromium's: the requests under way, those answered
// with an error, and a network that can be cut, every request then recorded and left unanswered.
import { servir } from '../../../scripts/serveur_web.mjs';

// `echecs` receives the refusals (and the answers of 400 and above when `erreurs` is set).
export async function servirEssai(dossier, { echecs, erreurs = false }) {
  const enCours = new Set();
  let serveur;
  let adresse;
  // The server's own handlers while the network is off.
  let coupes = null;
  const refuser = (requete) => {
    echecs.push(`${requete.url}: asked with the network off`);
    requete.socket.destroy();
  };

  const ecouter = async (d, port) => {
    ({ serveur, adresse } = await servir(d, port));
    // Heard beside the server's own handler, which answers.
    serveur.on('request', (requete, reponse) => {
      enCours.add(reponse);
      reponse.on('close', () => {
        enCours.delete(reponse);
        if (erreurs && reponse.statusCode >= 400) echecs.push(`${requete.url}: ${reponse.statusCode}`);
      });
    });
  };
  const arreter = async () => {
    serveur.closeAllConnections();
    await new Promise((r) => serveur.close(r));
  };

  await ecouter(dossier, 0);
  return {
    adresse,
    // Network off: the connections kept alive are dropped, and every request is recorded and
    // cut unanswered.
    horsLigne(oui) {
      if (oui && !coupes) {
        coupes = serveur.listeners('request');
        serveur.removeAllListeners('request');
        serveur.on('request', refuser);
        serveur.closeAllConnections();
      } else if (!oui && coupes) {
        serveur.removeAllListeners('request');
        for (const l of coupes) serveur.on('request', l);
        coupes = null;
      }
    },
    // Another folder at the same address, once the requests under way have their answers.
    async servirAutre(d) {
      const fin = Date.now() + 10000;
      while (enCours.size > 0 && Date.now() < fin) await new Promise((r) => setTimeout(r, 20));
      const { port } = new URL(adresse);
      await arreter();
      await ecouter(d, Number(port));
    },
    fermer: arreter,
  };
}
