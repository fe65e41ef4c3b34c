// The page around the game: one tab per browser holds the game's data (a Web Lock, as the
// desktop locks its data directory), the store's files come back from IndexedDB, then the
// module starts on the canvas. The page also keeps the phone's gestures for the game, pauses a
// run when the page is hidden or the back gesture is made, wakes the sound on the first touch,
// and registers the service worker that makes the game work offline.
"use strict";

const downspire = {
  started: performance.now(),
  firstPicture: 0,     // ms from the page's start to the first picture drawn
  pictureWork: [],     // the game's own work per picture, ms, the last few hundred
  storage: new DownspireStorage(),
  module: null,
};

function showMessage(text) {
  const message = document.getElementById("message");
  message.textContent = text;
  message.hidden = !text;
}

function pause() {
  // SDL takes a lost focus for the player leaving, and the game pauses a run on it.
  window.dispatchEvent(new FocusEvent("blur"));
}

function keepGesturesForTheGame(canvas) {
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"]) {
    document.addEventListener(type, (e) => e.preventDefault(), {passive: false});
  }
  document.addEventListener("touchmove", (e) => e.preventDefault(), {passive: false});
  // Browsers start audio only after a gesture: the first touch, click or key wakes SDL's.
  const wake = () => {
    const audio = downspire.module && downspire.module.SDL2 && downspire.module.SDL2.audioContext;
    if (audio && audio.state !== "running") audio.resume();
  };
  for (const type of ["touchend", "pointerup", "keydown"]) {
    document.addEventListener(type, wake, {capture: true});
  }
  document.addEventListener("visibilitychange", () => {
    if (document.hidden) pause();
  });
  // The back gesture pauses instead of leaving: the page keeps one entry of its own to go back
  // from.
  history.pushState({downspire: true}, "");
  window.addEventListener("popstate", () => {
    pause();
    history.pushState({downspire: true}, "");
  });
  canvas.focus();
}

function gameArguments() {
  const args = new URLSearchParams(location.search).get("args");
  return args ? args.split(" ").filter((a) => a) : [];
}

async function startGame() {
  await downspire.storage.open();
  const canvas = document.getElementById("canvas");
  keepGesturesForTheGame(canvas);
  const storage = downspire.storage;
  downspire.module = await createDownspire({
    canvas,
    arguments: gameArguments(),
    downspireStorage: storage,
    preRun: [(module) => storage.restore(module.FS)],
    print: (text) => console.log(text),
    printErr: (text) => (text.startsWith("error: ") ? console.warn(text) : console.log(text)),
    downspireClosed: () => {
      document.getElementById("canvas").hidden = true;
      showMessage("Downspire is closed. Reload the page to play again.");
    },
    downspirePictureDone: (ms) => {
      if (!downspire.firstPicture) {
        downspire.firstPicture = performance.now() - downspire.started;
        showMessage("");
      }
      downspire.pictureWork.push(ms);
      if (downspire.pictureWork.length > 600) downspire.pictureWork.shift();
    },
  });
}

function loadModule() {
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = "downspire.js";
    script.onload = resolve;
    script.onerror = () => reject(new Error("cannot load downspire.js"));
    document.body.appendChild(script);
  });
}

async function main() {
  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("no offline copy: " + e));
  }
  const run = async () => {
    try {
      await loadModule();
      await startGame();
    } catch (error) {
      console.error(error);
      showMessage("Downspire cannot start: " + error.message);
    }
  };
  if (!navigator.locks) return run();
  // Held for as long as the page lives; a second tab does not get it and does not start.
  navigator.locks.request("downspire-data", {ifAvailable: true}, (lock) => {
    if (!lock) {
      showMessage("Downspire is already open in another tab or window of this browser. " +
                  "Close it there to play here: two copies would overwrite each other's progress.");
      return undefined;
    }
    run();
    return new Promise(() => {});
  });
}

main();
