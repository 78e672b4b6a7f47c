// Keeps the page playable offline: every file of the page is cached when the worker installs,
// and answered from the cache first. The cache is named after the build (its files' digest),
// so a new build fetches everything once and the old cache goes.
'use strict';
const CACHE = 'tidewright-@TW_WEB_VERSION@';
const FILES = [
  './',
  'index.html',
  'manifest.webmanifest',
  'tidewright.js',
  'tidewright.wasm',
  'tidewright.data',
  'icons/icon-192.png',
  'icons/icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('tidewright-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request)));
});
