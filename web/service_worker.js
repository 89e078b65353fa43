// The site kept for visits without a connection: every file of one build in a cache named for
// that build, so that a page is always served the files of a single version. A new build's worker
// fills its own cache first and takes over once no page of the old one is open (or when a page
// asks it to), then drops the old caches.

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = `torvin-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    cache.addAll(['./', ...FILES].map((file) => new Request(file, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('torvin-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request, {ignoreSearch: true});
    return kept || fetch(request);
  })());
});
