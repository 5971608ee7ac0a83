// Makes the site an app that plays without a network: registers the service worker that keeps
// every file of the build. A newer build found at a later visit is kept beside the one in place
// and serves the next load; the page keeps the build it was loaded from until then, since a
// reload in the middle of a game would lose it.
if ('serviceWorker' in navigator) {
  // The worker lies at the site's root, beside the page, and keeps what lies under it, wherever
  // the site is hosted; the page's own address names that folder, wherever the script that
  // registers it lies.
  navigator.serviceWorker.register(new URL('service-worker.js', document.baseURI)).catch(() => {});
}
