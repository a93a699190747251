// Keeps every file of the page, so that once loaded it works with the network gone. The build
// names the cache by the files' contents and lists them; a new build's worker takes their place.
"use strict";

const CACHE = "@CORVANTIS_CACHE@";
const FILES = "@CORVANTIS_FILES@";

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The page's own files from the cache; anything else as the network gives it.
self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((kept) => kept || fetch(event.request)));
});
