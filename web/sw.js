// The offline copy: every file of one bundle, in a cache named by the bundle's contents. A new
// bundle installs into a cache of its own while the old one keeps serving; it takes over only
// when no page of the old one is open (no skipWaiting), so a running game never loads a file
// of another version, and the next start is wholly the new one. Older caches go then.
"use strict";

const VERSION = "@VERSION@";
const CACHE = "downspire-" + VERSION;
const FILES = [
@FILES@
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
      cache.addAll(FILES.map((file) => new Request(file, {cache: "reload"})))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith("downspire-") && name !== CACHE)
          .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE).then((cache) =>
      cache.match(event.request, {ignoreSearch: true})
          .then((hit) => hit || fetch(event.request))));
});
