// The offline copy of the site. The build writes the site's files and a hash of their content
// in below, so every build has a cache of its own. A new build installs beside the old one and
// waits until no page of the old one is open: a page never gets the script of one build with
// the wasm of another. Then the old cache is dropped.
'use strict';

const VERSION = '@VERSION@';
// A browser without WebAssembly SIMD plays the scalar build, and the page registers this worker
// as sw.js?build=scalar: its cache keeps that build's script and wasm instead.
const SCALAR = new URL(self.location.href).searchParams.get('build') === 'scalar';
const FILES = @FILES@.map((f) => (SCALAR ? f.replace(/^bloompot\.(js|wasm)$/, 'bloompot-scalar.$1') : f));
const CACHE = 'bloompot-' + VERSION;

// The install asks for each file with `no-cache`: the browser revalidates what its HTTP cache
// holds from the page's own loads (the page registers this worker once it has loaded them), so
// an unchanged file costs a 304 and a changed one comes whole. No copy goes into the cache
// unchecked against the server, so it holds the files the server has, this worker's build.
self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('bloompot-') && k !== CACHE)
        .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The site's own files come from the cache (the page's query only picks options, so it is
// ignored); anything else goes to the network as usual.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(request)));
});
