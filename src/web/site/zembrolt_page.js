// The page around the game: loads the WebAssembly, drives it once per
// displayed frame, copies its screen to the canvas, hands it keys, pointer
// and touch controls, plays its sounds, and offers the recording.
//
// Query: ?replay=URL plays a recording; with &fast it runs without waiting
// for the clock, &stop=N stops after tick N, &trace keeps the runner's
// trace in window.zembroltTrace; when it stops, the <html> element's
// data-state becomes "stopped". ?step runs no clock at all: tests call
// window.zembroltStep(n) to run n ticks on the input the page has seen.
"use strict";

(() => {
  const width = 1200;
  const height = 600;
  const canvas = document.getElementById("screen");
  const frame = document.getElementById("frame");
  const context = canvas.getContext("2d");
  const root = document.documentElement;
  const query = new URLSearchParams(location.search);
  const touchDevice = matchMedia("(pointer: coarse)").matches ||
      (navigator.maxTouchPoints > 0 && "ontouchstart" in window);
  const scrollKeys = new Set(["ArrowLeft", "ArrowRight", "ArrowUp",
    "ArrowDown", "Space"]);
  let game = null;  // the emscripten module, once loaded
  let image = null;
  let countSlot = 0;

  // Sounds: one media element per player, started on the first gesture.
  const audio = {
    players: new Map(),
    next: 1,
    unlocked: false,
    create(path, music) {
      const element = new Audio(path);
      element.preload = "auto";
      const id = this.next++;
      this.players.set(id, { element, music, wanted: false });
      return id;
    },
    play(id) {
      const p = this.players.get(id);
      if (!p) return;
      if (p.music) {
        for (const other of this.players.values()) {
          if (other !== p && other.music && other.wanted) {
            other.wanted = false;
            other.element.pause();
          }
        }
      }
      p.wanted = true;
      if (this.unlocked) p.element.play().catch(() => {});
    },
    rewind(id) {
      const p = this.players.get(id);
      if (p) p.element.currentTime = 0;
    },
    isPlaying(id) {
      const p = this.players.get(id);
      return !!p && p.wanted && !p.element.ended;
    },
    close(id) {
      const p = this.players.get(id);
      if (!p) return;
      p.wanted = false;
      p.element.pause();
      this.players.delete(id);
    },
    unlock() {
      if (this.unlocked) return;
      this.unlocked = true;
      for (const p of this.players.values()) {
        if (p.wanted && p.music) p.element.play().catch(() => {});
      }
    },
    // What the tests look at: the music playing now.
    playingMusic() {
      for (const p of this.players.values()) {
        if (p.music && !p.element.paused) {
          return { src: p.element.src, time: p.element.currentTime };
        }
      }
      return null;
    },
  };
  window.zembroltAudio = audio;

  const page = {
    toggleFullscreen() {
      if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
      } else if (frame.parentElement.requestFullscreen) {
        frame.parentElement.requestFullscreen().catch(() => {});
      }
    },
  };

  // Whole-number scales when the window holds them, else the largest fit.
  function layout() {
    const hint = document.getElementById("hint");
    const room = Math.max(0, innerHeight - (document.fullscreenElement ? 0 :
        hint.offsetHeight + 8));
    const fit = Math.min(innerWidth / width, room / height);
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    frame.style.width = `${Math.floor(width * scale)}px`;
    frame.style.height = `${Math.floor(height * scale)}px`;
  }

  // Copies what changed to the canvas: the rectangles alone when they
  // cover less than half the screen.
  function show() {
    const pixels = game._zembrolt_pixels();
    if (!image || image.data.buffer !== game.HEAPU8.buffer) {
      image = new ImageData(new Uint8ClampedArray(game.HEAPU8.buffer, pixels,
          width * height * 4), width, height);
    }
    const at = game._zembrolt_take_changes(countSlot) >> 2;
    const count = game.HEAP32[countSlot >> 2];
    const rects = game.HEAP32.slice(at, at + count);
    let area = 0;
    for (let i = 0; i < count; i += 4) {
      area += (rects[i + 2] - rects[i]) * (rects[i + 3] - rects[i + 1]);
    }
    if (area === 0) return;
    if (area * 2 >= width * height) {
      context.putImageData(image, 0, 0);
      return;
    }
    for (let i = 0; i < count; i += 4) {
      context.putImageData(image, 0, 0, rects[i], rects[i + 1],
          rects[i + 2] - rects[i], rects[i + 3] - rects[i + 1]);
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

  // Keys through the game's own table: the page keeps the ones it knows.
  function onKey(event, down) {
    audio.unlock();
    if (scrollKeys.has(event.code)) event.preventDefault();
    if (!game || event.repeat) return;
    if (withString(event.code, (code) => game._zembrolt_key(code, down ? 1 : 0))) {
      event.preventDefault();
    }
  }

  function pointerAt(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * width / box.width);
    const y = Math.floor((event.clientY - box.top) * height / box.height);
    game._zembrolt_pointer(x, y);
  }

  function listen() {
    addEventListener("keydown", (e) => onKey(e, true));
    addEventListener("keyup", (e) => onKey(e, false));
    addEventListener("blur", () => game && game._zembrolt_release_all());
    addEventListener("pointermove", (e) => game && pointerAt(e));
    canvas.addEventListener("pointerdown", (e) => {
      audio.unlock();
      if (!game || e.button !== 0) return;
      e.preventDefault();
      pointerAt(e);
      game._zembrolt_button(1);
    });
    addEventListener("pointerup", (e) => {
      if (!game || e.button !== 0) return;
      pointerAt(e);
      game._zembrolt_button(0);
    });
    addEventListener("pointercancel", () => game && game._zembrolt_button(0));
    addEventListener("resize", layout);
    document.addEventListener("fullscreenchange", layout);
    document.getElementById("restart").addEventListener("click", restart);
    document.getElementById("save").addEventListener("click", saveRecording);
    listenToTouchControls();
  }

  // On touch screens: buttons that hold the game's keys while pressed.
  function listenToTouchControls() {
    const controls = document.getElementById("touch");
    if (touchDevice) {
      root.classList.add("touch");
      controls.hidden = false;
    }
    for (const button of controls.querySelectorAll("button")) {
      const code = button.dataset.code;
      const press = (down) => (e) => {
        e.preventDefault();
        audio.unlock();
        if (game) withString(code, (c) => game._zembrolt_key(c, down ? 1 : 0));
      };
      button.addEventListener("pointerdown", press(true));
      button.addEventListener("pointerup", press(false));
      button.addEventListener("pointercancel", press(false));
      button.addEventListener("pointerleave", press(false));
    }
  }

  function saveRecording(event) {
    event.preventDefault();
    if (!game) return;
    const date = new Date().toISOString().replace(/\.\d+Z$/, "Z");
    const text = withString(date, (d) =>
        game.UTF8ToString(game._zembrolt_recording(d)));
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
    link.download = "zembrolt-recording.txt";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The game has stopped: a replay or a check ends here, a player's game
  // with the end screen.
  function finish() {
    show();
    if (query.has("trace")) {
      window.zembroltTrace = game.UTF8ToString(game._zembrolt_trace());
    }
    const quit = game._zembrolt_state() === 1;
    if (quit && !query.has("replay")) {
      document.getElementById("end").hidden = false;
      root.dataset.state = "ended";
    } else {
      root.dataset.state = "stopped";
    }
  }

  function loop() {
    const goesOn = game._zembrolt_frame(performance.now() / 1000,
        document.visibilityState === "visible" ? 1 : 0);
    show();
    if (goesOn) {
      requestAnimationFrame(loop);
    } else {
      finish();
    }
  }

  // A replay check: as many ticks as the machine does, a batch at a time.
  function runFast() {
    const goesOn = game._zembrolt_run_ticks(2000);
    if (goesOn) {
      setTimeout(runFast, 0);
    } else {
      finish();
    }
  }

  function begin() {
    if (!game._zembrolt_start()) {
      fail(game.UTF8ToString(game._zembrolt_error()));
      return;
    }
    show();
    // Milliseconds from navigation to the first frame on the canvas.
    window.zembroltFirstFrameMs = performance.now();
    root.dataset.state = "running";
    if (query.has("step")) {
      window.zembroltStep = (n = 1) => {
        if (!game._zembrolt_run_ticks(n)) finish();
        show();
        if (query.has("trace")) {
          window.zembroltTrace = game.UTF8ToString(game._zembrolt_trace());
        }
        return game._zembrolt_ticks();
      };
    } else if (query.has("fast")) {
      runFast();
    } else {
      requestAnimationFrame(loop);
    }
  }

  function restart() {
    document.getElementById("end").hidden = true;
    begin();
  }

  function fail(message) {
    document.getElementById("loading").hidden = false;
    document.getElementById("loading-text").textContent = message;
    root.dataset.state = "failed";
  }

  function progress(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (m && Number(m[2]) > 0) {
      document.getElementById("bar-fill").style.width =
          `${(100 * Number(m[1])) / Number(m[2])}%`;
    }
  }

  async function load() {
    layout();
    listen();
    const script = document.createElement("script");
    script.src = "zembrolt.js";
    await new Promise((resolve, reject) => {
      script.onload = resolve;
      script.onerror = () => reject(new Error("cannot load zembrolt.js"));
      document.head.append(script);
    });
    game = await createZembrolt({
      zembroltAudio: audio,
      zembroltPage: page,
      setStatus: progress,
      zembroltEndless: window.zembroltEndless,
    });
    countSlot = game._malloc(4);
    window.zembroltEndless.attach(game);
    document.getElementById("loading").hidden = true;
    const stop = Number(query.get("stop") || 0);
    if (stop > 0) game._zembrolt_stop_after(stop);
    if (query.has("trace")) game._zembrolt_keep_trace(1);
    const replay = query.get("replay");
    if (replay) {
      const response = await fetch(replay);
      if (!response.ok) throw new Error(`cannot load ${replay}`);
      const text = await response.text();
      if (!withString(text, (t) => game._zembrolt_load_replay(t))) {
        throw new Error(game.UTF8ToString(game._zembrolt_error()));
      }
    }
    begin();
  }

  load().catch((error) => fail(String(error.message || error)));
})();
