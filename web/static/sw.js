// Offline support: caches this build's files on install and answers from the
// cache first; a new build (new version) replaces the old cache.
const VERSION = '__APTIQUIZ_VERSION__';
const CACHE = `aptiquiz-${VERSION}`;
const FILES = [
  "__APTIQUIZ_FILES__",
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(['./', ...FILES])).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('aptiquiz-') &&
        name !== CACHE && name !== 'aptiquiz-files').map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }).then((hit) => hit ||
      fetch(request).then((response) => {
        if (response.ok) cache.put(request, response.clone());
        return response;
      }))));
});
