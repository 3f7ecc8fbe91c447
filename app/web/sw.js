// The offline copy: every file of one version in one cache, served from there before the
// network. A new version is a new sw.js (the build writes its list and hash in below); the
// browser installs it on the next visit, and it drops the caches of older versions.
'use strict';

const SITE = /* @SITE@ */ { version: 'dev', files: {} };
const PREFIX = 'wibblo-';
const CACHE = PREFIX + SITE.version;
const FILES = Object.keys(SITE.files);

// A site file's name relative to this worker's folder, or '' for the page itself.
function siteName(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  return decodeURIComponent(url.pathname.slice(scope.pathname.length));
}

self.addEventListener('install', (event) => {
  // 'no-cache' revalidates with the server, so nothing stale from the HTTP cache gets in.
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  let name = siteName(new URL(request.url));
  if (name === null) return;
  if (name === '' || request.mode === 'navigate') name = 'index.html'; // ?seed=7 and the like
  if (!(name in SITE.files)) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(name))
      .then((hit) => hit || fetch(request)),
  );
});
