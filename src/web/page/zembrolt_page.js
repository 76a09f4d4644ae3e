// The page around the game: loads the WebAssembly, drives it once per
// displayed frame, copies its screen to the canvas, hands it keys, pointer,
// touch controls and gamepads, plays its sounds and offers the recording.
// Muting, fullscreen and the picture's scale are the page's own business:
// the game never sees them, so recordings and traces do not either.
//
// Switches (switches.js): ?replay=URL plays a recording; with &fast it
// runs without waiting for the clock, &stop=N stops after tick N, &trace
// keeps the runner's trace in window.zembroltTrace; when it stops, the
// <html> element's data-state becomes "stopped". ?step runs no clock at
// all: tests call window.zembroltStep(n) to run n ticks on the input the
// page has seen (and may call the WebAssembly as window.zembroltGame). A
// problem shows over the game and sets data-state to "error".
import { gameHeight as height, gameWidth as width, layOut } from "./fit.js";
import { createPads } from "./pads.js";
import { createSound } from "./sound.js";
import { plainAddress, readSwitches, sameSite, switchNames } from "./switches.js";

const $ = (id) => document.getElementById(id);
const root = document.documentElement;
const stage = $("stage");
const frame = $("frame");
const canvas = $("screen");
const context = canvas.getContext("2d");
const view = $("view");
const viewContext = view.getContext("2d");
const bar = $("bar");
const touchDevice = matchMedia("(pointer: coarse)").matches ||
    (navigator.maxTouchPoints > 0 && "ontouchstart" in window);
const portrait = matchMedia("(orientation: portrait)");
const scrollKeys = new Set(["ArrowLeft", "ArrowRight", "ArrowUp",
  "ArrowDown", "Space"]);
const sound = createSound();
window.zembroltAudio = sound;
const settings = loadSettings();
let switches = { replay: null, fast: false, stop: 0, trace: false, step: false };
let game = null;  // the emscripten module, once loaded
let pads = null;
let image = null;
let countSlot = 0;     // an int the game answers in
let strengthSlot = 0;  // a double the game answers in
let recordingBytes = null;  // the recording a replay plays
let halted = false;         // a problem is shown; nothing runs any more
let lastErrorLine = "";     // the game's last line on standard error

// Muting and "whole pixels only", kept by the browser for this site.
function loadSettings() {
  try {
    const kept = JSON.parse(localStorage.getItem("zembrolt-settings")) || {};
    return { muted: kept.muted === true, wholePixels: kept.wholePixels === true };
  } catch {
    return { muted: false, wholePixels: false };
  }
}

function saveSettings() {
  try {
    localStorage.setItem("zembrolt-settings", JSON.stringify(settings));
  } catch {
    // Storage refused (a sandboxed frame, private mode): it lasts the visit.
  }
}

function showMuted() {
  const on = settings.muted;
  sound.setMuted(on);
  const button = $("mute");
  button.setAttribute("aria-pressed", String(on));
  button.setAttribute("aria-label", on ? "unmute" : "mute");
  button.querySelector(".label").textContent = on ? "Unmute" : "Mute";
}

function toggleMute() {
  settings.muted = !settings.muted;
  saveSettings();
  showMuted();
}

// A problem the player must know of, over the game: what went wrong, a
// reload button and, when the address asked for more than the game, a
// link to the game alone. Nothing runs after it.
function showProblem(message) {
  if (halted) return;
  halted = true;
  for (const id of ["loading", "end"]) $(id).hidden = true;
  $("problem-text").textContent = message;
  const query = new URLSearchParams(location.search);
  const without = $("without");
  without.href = plainAddress(location.href);
  without.hidden = !switchNames.some((name) => query.has(name));
  without.textContent = query.has("replay") ? "Play without the recording" :
    "Play without the test switches";
  $("problem").hidden = false;
  root.dataset.state = "error";
  sound.hold(true);
}

// The game waits while the tab is hidden or a phone held upright is asked
// to turn: no ticks, no sound.
function paused() {
  return document.visibilityState !== "visible" || (touchDevice && portrait.matches);
}

function holdSound() {
  sound.hold(halted || paused());
}

// The bar's height when it is `barWidth` wide (its text wraps).
function barHeight(barWidth) {
  bar.hidden = false;
  bar.style.width = `${barWidth}px`;
  return Math.ceil(bar.getBoundingClientRect().height);
}

function placeBox(element, box) {
  element.style.left = `${box.left}px`;
  element.style.top = `${box.top}px`;
  element.style.width = `${box.width ?? box.size}px`;
  element.style.height = `${box.height ?? box.size}px`;
}

function layout() {
  const placed = layOut({
    width: stage.clientWidth, height: stage.clientHeight,
    dpr: devicePixelRatio || 1, touch: touchDevice,
    fullscreen: document.fullscreenElement !== null,
    wholeOnly: settings.wholePixels,
  }, barHeight);
  placeBox(frame, placed.picture);
  bar.hidden = placed.bar === null;
  if (placed.bar) {
    bar.style.left = `${placed.bar.left}px`;
    bar.style.top = `${placed.bar.top}px`;
    bar.style.width = `${placed.bar.width}px`;
  }
  for (const button of $("touch").querySelectorAll("button")) {
    const box = placed.controls[button.dataset.control];
    if (box) placeBox(button, box);
  }
  usePicture(placed.picture.size);
}

// Whole multiples scale the canvas by pixels. Sharp scaling shows #view
// instead: #screen enlarged by a whole factor, pixel for pixel, then
// shrunk smoothly by the browser to the size that fits.
function usePicture(fit) {
  const enlarged = fit.smooth && fit.upscale > 1;
  frame.dataset.scale = `${fit.smooth ? "sharp" : "whole"} ${fit.upscale}`;
  canvas.classList.toggle("smooth", fit.smooth && !enlarged);
  canvas.classList.toggle("behind", enlarged);
  view.hidden = !enlarged;
  if (!enlarged) return;
  if (view.width !== width * fit.upscale) {
    view.width = width * fit.upscale;
    view.height = height * fit.upscale;
  }
  if (game) enlargeAll();
}

// The whole screen, each pixel made k by k on the view.
function enlargeAll() {
  viewContext.imageSmoothingEnabled = false;
  viewContext.drawImage(canvas, 0, 0, view.width, view.height);
}

// The game's pixels in (x0, y0)-(x1, y1), each made k by k on the view.
// Written from the game's memory into a kept picture of the view's size:
// drawing one canvas onto the other copies the whole screen each time,
// several times the cost of a small rectangle.
let enlarged = null;
function enlarge(x0, y0, x1, y1) {
  const k = view.width / width;
  const w = view.width;
  if (!enlarged || enlarged.image.width !== w) {
    const image = new ImageData(w, view.height);
    enlarged = { image, rows: new Uint32Array(image.data.buffer) };
  }
  const rows = enlarged.rows;
  const source = new Uint32Array(game.HEAPU8.buffer, game._zembrolt_pixels(),
      width * height);
  for (let y = y0; y < y1; ++y) {
    const start = y * k * w + x0 * k;
    let at = start;
    for (let from = y * width + x0, last = y * width + x1; from < last; ++from) {
      const pixel = source[from];
      for (let i = 0; i < k; ++i) rows[at++] = pixel;
    }
    for (let copy = 1; copy < k; ++copy) rows.copyWithin(start + copy * w, start, at);
  }
  viewContext.putImageData(enlarged.image, 0, 0, x0 * k, y0 * k, (x1 - x0) * k,
      (y1 - y0) * k);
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
    if (!view.hidden) enlargeAll();
    return;
  }
  for (let i = 0; i < count; i += 4) {
    const [x0, y0, x1, y1] = rects.subarray(i, i + 4);
    context.putImageData(image, 0, 0, x0, y0, x1 - x0, y1 - y0);
    if (!view.hidden) enlarge(x0, y0, x1, y1);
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

function setKey(code, down) {
  return game !== null && !halted &&
      withString(code, (c) => game._zembrolt_key(c, down ? 1 : 0)) !== 0;
}

function toggleFullscreen() {
  if (document.fullscreenElement) {
    document.exitFullscreen().catch(() => {});
  } else if (stage.requestFullscreen) {
    stage.requestFullscreen().catch(() => {});
  }
}

// Keys through the game's own table: the page keeps the ones it knows.
// M (mute) is the page's.
function onKey(event, down) {
  sound.unlock();
  if (scrollKeys.has(event.code)) event.preventDefault();
  if (event.code === "KeyM" && down && !event.repeat && !event.ctrlKey &&
      !event.metaKey && !event.altKey) {
    toggleMute();
    return;
  }
  if (event.repeat) return;
  if (setKey(event.code, down)) event.preventDefault();
}

function pointerAt(event) {
  const box = frame.getBoundingClientRect();
  const x = Math.floor((event.clientX - box.left) * width / box.width);
  const y = Math.floor((event.clientY - box.top) * height / box.height);
  game._zembrolt_pointer(x, y);
}

// A click or tap anywhere on the page gives it the keys, also inside a
// portal's <iframe>.
function takeFocus() {
  if (document.activeElement !== stage) stage.focus({ preventScroll: true });
  window.focus();
}

function listen() {
  addEventListener("keydown", (e) => onKey(e, true));
  addEventListener("keyup", (e) => onKey(e, false));
  addEventListener("blur", () => game && game._zembrolt_release_all());
  addEventListener("pointermove", (e) => game && !halted && pointerAt(e));
  document.addEventListener("pointerdown", takeFocus, true);
  frame.addEventListener("pointerdown", (e) => {
    sound.unlock();
    if (e.target !== canvas && e.target !== view) return;
    e.preventDefault();  // no text selection, no drag
    if (!game || halted || e.button !== 0) return;
    pointerAt(e);
    game._zembrolt_button(1);
  });
  addEventListener("pointerup", (e) => {
    if (!game || halted || e.button !== 0) return;
    pointerAt(e);
    game._zembrolt_button(0);
  });
  addEventListener("pointercancel", () => game && game._zembrolt_button(0));
  addEventListener("resize", layout);
  document.addEventListener("fullscreenchange", layout);
  document.addEventListener("visibilitychange", holdSound);
  portrait.addEventListener("change", holdSound);
  addEventListener("error", (e) => showProblem(e.message || String(e.error)));
  addEventListener("unhandledrejection", (e) =>
    showProblem(String(e.reason?.message || e.reason)));
  $("restart").addEventListener("click", restart);
  $("reload").addEventListener("click", () => location.reload());
  $("save").addEventListener("click", saveRecording);
  $("fullscreen").addEventListener("click", toggleFullscreen);
  $("mute").addEventListener("click", toggleMute);
  const whole = $("whole");
  whole.checked = settings.wholePixels;
  whole.addEventListener("change", () => {
    settings.wholePixels = whole.checked;
    saveSettings();
    layout();
  });
  listenToTouchControls();
}

// On touch screens: buttons around the picture that hold the game's keys
// while pressed. The menu button asks for a second tap, so a course is not
// left by a slip of the thumb.
function listenToTouchControls() {
  const controls = $("touch");
  if (!touchDevice) return;
  root.classList.add("touch");
  controls.hidden = false;
  controls.append($("fullscreen"), $("mute"));
  for (const button of controls.querySelectorAll("button[data-code]")) {
    const code = button.dataset.code;
    let down = false;
    button.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      sound.unlock();
      if (code === "Digit1" && !confirmed(button)) return;
      down = true;
      setKey(code, true);
    });
    const release = (e) => {
      e.preventDefault();
      if (!down) return;
      down = false;
      setKey(code, false);
    };
    for (const type of ["pointerup", "pointercancel", "pointerleave"]) {
      button.addEventListener(type, release);
    }
  }
}

// The first tap arms the button for a few seconds; the second one counts.
let disarm = 0;
function confirmed(button) {
  clearTimeout(disarm);
  const armed = button.classList.toggle("armed");
  button.textContent = armed ? "✓" : "☰";
  if (armed) disarm = setTimeout(() => confirmed(button), 3000);
  return !armed;
}

function download(bytes) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
  link.download = "zembrolt-recording.txt";
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The session's recording, or while a replay plays, the recording itself.
function saveRecording(event) {
  event.preventDefault();
  if (recordingBytes) {
    download(recordingBytes);
  } else if (game) {
    const date = new Date().toISOString().replace(/\.\d+Z$/, "Z");
    download(withString(date, (d) =>
        game.UTF8ToString(game._zembrolt_recording(d))));
  }
}

// The game has stopped: a replay or a check ends here, a player's game
// with the end screen, a game that failed with its last line.
function finish() {
  show();
  if (switches.trace) {
    window.zembroltTrace = game.UTF8ToString(game._zembrolt_trace());
  }
  const state = game._zembrolt_state();
  if (state === 3) {
    showProblem(lastErrorLine || "the game ended with an error");
  } else if (state === 1 && !switches.replay) {
    $("end").hidden = false;
    root.dataset.state = "ended";
  } else {
    root.dataset.state = "stopped";
  }
}

// Around every frame's ticks: the pads polled before, what the game asked
// of them after (mute presses, rumble).
function withPads(run) {
  if (!pads?.active) return run();
  pads.poll();
  const goesOn = run();
  if (game._zembrolt_take_mute_presses() % 2 === 1) toggleMute();
  const milliseconds = game._zembrolt_take_rumble(strengthSlot);
  if (milliseconds > 0) pads.rumble(game.HEAPF64[strengthSlot >> 3], milliseconds);
  return goesOn;
}

function loop() {
  if (halted) return;
  const goesOn = withPads(() =>
    game._zembrolt_frame(performance.now() / 1000, paused() ? 0 : 1));
  show();
  if (goesOn) {
    requestAnimationFrame(loop);
  } else {
    finish();
  }
}

// A replay check: as many ticks as the machine does, a batch at a time.
function runFast() {
  if (halted) return;
  if (game._zembrolt_run_ticks(2000)) {
    setTimeout(runFast, 0);
  } else {
    finish();
  }
}

function step(n = 1) {
  if (halted) return game._zembrolt_ticks();
  if (!withPads(() => game._zembrolt_run_ticks(n))) finish();
  show();
  if (switches.trace) {
    window.zembroltTrace = game.UTF8ToString(game._zembrolt_trace());
  }
  return game._zembrolt_ticks();
}

function begin() {
  if (!game._zembrolt_start()) {
    showProblem(game.UTF8ToString(game._zembrolt_error()));
    return;
  }
  show();
  if (window.zembroltFirstFrameMs === undefined) {
    // Milliseconds from navigation to the first frame on the canvas.
    window.zembroltFirstFrameMs = performance.now();
    // What the first frame need not wait for: the browser's gamepad
    // service starts when first asked, offline play after that.
    setTimeout(() => {
      pads = createPads(game, () => sound.unlock());
      offerOffline();
    }, 0);
  }
  if (switches.step) {
    window.zembroltStep = step;
    window.zembroltGame = game;  // the tests ask the WebAssembly too
  }
  root.dataset.state = "running";
  if (switches.step) {
    // The tests run the ticks.
  } else if (switches.fast) {
    runFast();
  } else {
    requestAnimationFrame(loop);
  }
}

function restart() {
  $("end").hidden = true;
  begin();
}

function progress(text) {
  const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
  if (m && Number(m[2]) > 0) {
    $("progress-fill").style.width = `${(100 * Number(m[1])) / Number(m[2])}%`;
  }
}

// The page's files kept for play without a network (service_worker.js).
function offerOffline() {
  if (!isSecureContext || !("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("service_worker.js").catch(() => {});
}

async function fetchRecording(address) {
  if (!sameSite(address, location.href)) {
    throw new Error(`the recording ${address} is on another site; ` +
        "this page plays recordings of its own site only");
  }
  let response;
  try {
    response = await fetch(address);
  } catch {
    throw new Error(`cannot load the recording ${address}: no answer`);
  }
  if (!response.ok) {
    throw new Error(`cannot load the recording ${address}: ` +
        `${response.status} ${response.statusText}`.trim());
  }
  return new Uint8Array(await response.arrayBuffer());
}

function loadReplay(address, bytes) {
  const at = game._malloc(Math.max(1, bytes.length));
  game.HEAPU8.set(bytes, at);
  const loaded = game._zembrolt_load_replay(at, bytes.length);
  game._free(at);
  if (!loaded) {
    throw new Error(`the recording ${address} cannot be played: ` +
        game.UTF8ToString(game._zembrolt_error()));
  }
  recordingBytes = bytes;
  // Another version's recording plays all the same, with a line saying so.
  showNotice(game.UTF8ToString(game._zembrolt_replay_note()));
}

// A line for the player about the recording being played ("" for none).
function showNotice(text) {
  if (!text) return;
  $("notice").textContent = text;
  $("notice").hidden = false;
  layout();
}

function loadScript(source) {
  const script = document.createElement("script");
  script.src = source;
  return new Promise((resolve, reject) => {
    script.onload = resolve;
    script.onerror = () => reject(new Error(`cannot load ${source}`));
    document.head.append(script);
  });
}

async function load() {
  listen();
  showMuted();
  layout();
  switches = readSwitches(new URLSearchParams(location.search));
  const recording = switches.replay ? fetchRecording(switches.replay) : null;
  recording?.catch(() => {});  // its failure is told below, in order
  await loadScript("zembrolt.js");
  game = await createZembrolt({
    zembroltAudio: sound,
    zembroltPage: { toggleFullscreen },
    zembroltEndless: window.zembroltEndless,
    setStatus: progress,
    printErr(text) {
      lastErrorLine = text;
      console.error(text);
    },
    onAbort(what) {
      showProblem(`the game stopped: ${what}`);
    },
  });
  window.zembroltEndless.attach(game);
  if (halted) return;
  countSlot = game._malloc(16);
  strengthSlot = countSlot + 8;
  $("loading").hidden = true;
  if (switches.stop > 0) game._zembrolt_stop_after(switches.stop);
  if (switches.trace) game._zembrolt_keep_trace(1);
  if (recording) loadReplay(switches.replay, await recording);
  window.zembroltTicks = () => game._zembrolt_ticks();
  begin();
}

load().catch((error) => showProblem(String(error.message || error)));
