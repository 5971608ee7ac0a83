// The page as an installed app, in every engine: after one visit, the game loads and plays with
// the network off, nothing reaching for it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';

import { pret } from './support/installation.mjs';
import { charger, session } from './support/navigateur.mjs';
import { catalogue, pointsRivieres } from './support/outils.mjs';
import { Couleurs, annonce, cliquer, lire, lireAnnonce, pixel } from './support/page.mjs';

const { points } = pointsRivieres();
const rivieres = catalogue();

describe('offline', () => {
  const s = session();

  it('loads and plays with the network off after one visit', async () => {
    const { page } = s;
    await charger(s);
    await pret(page);
    const avant = s.echecs.length;
    await s.horsLigne(true);
    try {
      await charger(s);
      await page.click('#Commencer');
      const { riviere } = await lire(page, rivieres);
      const p = points.get(riviere.index);
      await cliquer(page, p);
      assert.deepEqual(lireAnnonce(await annonce(page)).score, [1, 1]);
      assert.deepEqual(await pixel(page, p.x, p.y), Couleurs.vert);
      assert.deepEqual(s.echecs.slice(avant), [], 'requests that reached for the network');
    } finally {
      await s.horsLigne(false);
    }
  });
});
