// The page's part of endless: holes proven ahead in a Web Worker (the same
// WebAssembly as the game), or in the page's idle time when no worker can
// start (a page opened from file://, an old browser), one hole per slice;
// the "measuring the next hole" line while the game waits for one; and the
// player's progress kept in localStorage, written whole.
//
// A replay (?replay=) starts from its recording's progress and never reads
// or writes the player's. Test switches: ?noworker proves in idle time;
// ?holdholes keeps every proven hole back until
// window.zembroltEndless.release() is called.
// <html data-holes="worker|idle"> tells which one answered first.
"use strict";

window.zembroltEndless = (() => {
  const storageKey = "zembrolt.endless";
  const root = document.documentElement;
  const query = new URLSearchParams(location.search);
  let game = null;
  let worker = null;
  const asked = new Set();
  const idleQueue = [];
  const held = [];
  let holding = query.has("holdholes");

  function say(line) {
    let note = document.getElementById("endless-note");
    if (!note) {
      note = document.createElement("p");
      note.id = "endless-note";
      note.setAttribute("role", "status");
      document.getElementById("frame").append(note);
      // Gone at the player's first press: read by then.
      addEventListener("pointerdown", () => note.remove(), { once: true });
    }
    note.textContent = line;
    console.warn(`zembrolt: ${line}`);
  }

  function deliver(answer) {
    if (holding) {
      held.push(answer);
      return;
    }
    asked.delete(answer.number);
    if (!withString(answer.proof, (proof) =>
      game._zembrolt_hole_arrived(answer.number, answer.attempt, answer.par, proof))) {
      console.error(`zembrolt: hole ${answer.number}: the answer makes no hole`);
    }
  }

  function withString(text, call) {
    const size = game.lengthBytesUTF8(text) + 1;
    const at = game._malloc(size);
    game.stringToUTF8(text, at, size);
    try {
      return call(at);
    } finally {
      game._free(at);
    }
  }

  // On the page's own thread: one hole per idle slice, between frames.
  const nextSlice = window.requestIdleCallback ||
      ((f) => setTimeout(f, 0));
  function proveWhenIdle() {
    const number = idleQueue.shift();
    if (number === undefined) return;
    game._zembrolt_prove_hole(number);
    if (!root.dataset.holes) root.dataset.holes = "idle";
    deliver({ number, attempt: game._zembrolt_proven_attempt(),
      par: game._zembrolt_proven_par(),
      proof: game.UTF8ToString(game._zembrolt_proven_proof()) });
    if (idleQueue.length > 0) nextSlice(proveWhenIdle);
  }

  function proveInIdleTime(number) {
    idleQueue.push(number);
    if (idleQueue.length === 1) nextSlice(proveWhenIdle);
  }

  // Falls back to idle time, taking over what the worker was asked.
  function dropWorker(why) {
    console.warn(`zembrolt: no hole worker (${why}); proving in idle time`);
    worker?.terminate();
    worker = null;
    for (const number of asked) proveInIdleTime(number);
  }

  function startWorker() {
    if (query.has("noworker") || typeof Worker !== "function") return;
    try {
      worker = new Worker("hole_worker.js");
    } catch (error) {
      dropWorker(error.message);
      return;
    }
    worker.onmessage = (event) => {
      if (!root.dataset.holes) root.dataset.holes = "worker";
      deliver(event.data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      if (worker) dropWorker(event.message || "it failed to start");
    };
  }

  // The waiting line, over the game while the hole it needs is out.
  function watchWaiting() {
    const line = document.createElement("div");
    line.id = "measuring";
    line.className = "overlay";
    line.hidden = true;
    line.innerHTML = "<p>measuring the next hole</p>";
    document.getElementById("frame").append(line);
    const look = () => {
      const waiting = game._zembrolt_waiting_for_hole() !== 0;
      if (line.hidden === waiting) line.hidden = !waiting;
      root.dataset.waiting = waiting ? "yes" : "no";
      requestAnimationFrame(look);
    };
    look();
  }

  function loadProgress() {
    let text = null;
    try {
      text = localStorage.getItem(storageKey);
    } catch (error) {
      say(`saved progress cannot be read (${error.message}); endless starts at hole 1`);
      return;
    }
    if (text === null) return;
    const problem = withString(text, (t) =>
      game.UTF8ToString(game._zembrolt_set_progress(t)));
    if (problem) say(`saved progress: ${problem}; endless starts at hole 1`);
  }

  return {
    // Before the first game starts.
    attach(module) {
      game = module;
      startWorker();
      game._zembrolt_endless_setup();
      if (!query.has("replay")) loadProgress();
      watchWaiting();
    },
    // Called by the game: start proving this hole.
    prove(number) {
      if (asked.has(number)) return;
      asked.add(number);
      if (worker) worker.postMessage({ number });
      else proveInIdleTime(number);
    },
    // Called by the game after a player's tick changed the progress.
    save(text) {
      if (query.has("replay")) return;
      try {
        localStorage.setItem(storageKey, text);
      } catch (error) {
        console.error(`zembrolt: cannot save endless progress: ${error.message}`);
      }
    },
    // Whether a hole asked for has not come back yet.
    pending(number) {
      return asked.has(number);
    },
    // ?holdholes: hands over the holes kept back, and every later one.
    release() {
      holding = false;
      for (const answer of held.splice(0)) deliver(answer);
    },
  };
})();
