// Makes the site an app that plays without a network: registers the service worker that keeps
// every file of the build, and moves to a newer build only as a page loads, before anything of
// it runs. A build that arrives while a game is played waits for the next load: a reload in the
// middle of a game would lose it, and the build in place keeps its own files until then.
const Releve = 'prendre-la-releve';

// Asks the waiting build to take over; true once it controls this page.
function demanderReleve(attente) {
  return new Promise((resoudre) => {
    const canal = new MessageChannel();
    canal.port1.onmessage = (e) => {
      if (!e.data) return resoudre(false);
      if (navigator.serviceWorker.controller === attente) return resoudre(true);
      navigator.serviceWorker.addEventListener('controllerchange', () => resoudre(true), { once: true });
    };
    attente.postMessage(Releve, [canal.port2]);
  });
}

async function installer() {
  if (!('serviceWorker' in navigator)) return;
  // The worker lies at the site's root, and keeps what lies under it, wherever the site is hosted.
  const script = new URL('../service-worker.js', import.meta.url);
  const enregistrement = await navigator.serviceWorker.getRegistration(script);
  const attente = enregistrement?.waiting;
  // This page came from the older build: it stops here and loads again from the newer one.
  if (attente && navigator.serviceWorker.controller && (await demanderReleve(attente))) {
    location.reload();
    await new Promise(() => {});
  }
  // Checks for a newer build at each load, as the browser also does.
  navigator.serviceWorker.register(script).catch(() => {});
}

await installer().catch(() => {});
