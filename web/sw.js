// Keeps the game's files in the browser, so the game added to a home screen starts and plays with
// no network once it has been visited. tools/web/build.sh writes the build's version and files in;
// a new build has a new version, so the next visit installs its files and drops the old ones.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'quillbrook-' + VERSION;

self.addEventListener('install', (event) => {
  // Plain requests: the server's validators spare downloading again what the page just loaded.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

// The pages already open keep the files they started with; the next visit gets these.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith('quillbrook-') && key !== CACHE)
      .map((key) => caches.delete(key)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  // The page itself, however it is asked for ("./", "index.html?from=home"), is the kept one.
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
