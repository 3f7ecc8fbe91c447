// The offline copy: every file of one version in one cache, served from there before the
// network. A new version is a new sw.js (the build writes its files' digests in below); the
// browser installs it on the next visit, and it drops the caches of older versions.
'use strict';

const SITE = /* @SITE@ */ { version: 'dev', files: {} }; // file -> first 16 hex digits of its SHA-256
const PREFIX = 'wibblo-';
const CACHE = PREFIX + SITE.version;
const FILES = Object.keys(SITE.files);

// A site file's name relative to this worker's folder, or '' for the page itself.
function siteName(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  return decodeURIComponent(url.pathname.slice(scope.pathname.length));
}

async function digestOf(bytes) {
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash.slice(0, 8), (b) => b.toString(16).padStart(2, '0')).join('');
}

// A file goes into the cache only as this version has it. The first try revalidates what the
// browser holds (cheap after the page's own download); a server whose dates are too coarse to
// tell two builds apart gets a second, uncached try.
async function cacheChecked(cache, name) {
  for (const mode of ['no-cache', 'reload']) {
    const response = await fetch(new Request(name, { cache: mode }));
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    if ((await digestOf(await response.clone().arrayBuffer())) === SITE.files[name]) return cache.put(name, response);
  }
  throw new Error(`${name} on the server is not the one of version ${SITE.version}`);
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => Promise.all(FILES.map((name) => cacheChecked(cache, name))))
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
