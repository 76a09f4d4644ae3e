// Endless in the page, in Debian's headless chromium with real mouse and
// key events: the fourth option, holes proven in the Web Worker (or in
// idle time), the waiting line, and the player's progress in localStorage.
// Hole 1's proof (zembrolt-sim --endless-hole 1 --dump) plays its shots.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { browserSession, desktop, lastTraceLine, pageTrace, pageXY, runNative,
  saveRecording, step, timeout } from "./support.mjs";

const storageKey = "zembrolt.endless";
let session;
let scratch;
let proof;  // hole 1's proof script

before(async () => {
  session = await browserSession();
  scratch = session.scratch;
  writeFileSync(path.join(scratch, "blank.html"), "");
  const dump = path.join(scratch, "hole1.json");
  const dumped = runNative(["--endless-hole", "1", "--dump", dump]);
  assert.equal(dumped.status, 0, dumped.stderr);
  proof = JSON.parse(readFileSync(dump, "utf8")).proof;
});
after(() => session?.close());

// The page at `query` on a site whose localStorage holds `saved` for the
// progress (null: nothing).
function openPage(query, saved) {
  return session.open(query, async (page) => {
    await desktop(1300, 700)(page);
    await page.goto(`${session.site.base}extra/blank.html`);
    await page.evaluate((key, text) => {
      localStorage.clear();
      if (text !== null) localStorage.setItem(key, text);
    }, storageKey, saved);
  });
}

function saved(page) {
  return page.evaluate((key) => localStorage.getItem(key), storageKey);
}

// Runs until `ticks` more ticks are kept: ticks that wait for a hole keep
// nothing, and the page's worker answers in its own time.
async function keep(page, ticks) {
  const target = (await step(page, 0)) + ticks;
  await page.waitForFunction((t) => {
    const now = window.zembroltStep(0);
    return now >= t || window.zembroltStep(t - now) >= t;
  }, timeout, target);
}

const keyNames = { left: "ArrowLeft", right: "ArrowRight", up: "ArrowUp",
  down: "ArrowDown", space: "Space", escape: "Escape", 1: "Digit1", f: "KeyF",
  backslash: "Backslash" };

// Plays a runner script's tick lines `from` to `to` (not included) with
// the real mouse and keys, each line's input held for its ticks.
async function play(page, script, from = 0, to = Infinity) {
  const lines = script.split("\n").filter((l) => /^\s*\d+/.test(l)).slice(from, to);
  const held = new Set();
  let mouse = false;
  for (const line of lines) {
    const [ticks, ...tokens] = line.trim().split(/\s+/);
    const wanted = new Set();
    let wantMouse = false;
    for (const token of tokens) {
      const at = /^cursor=(\d+),(\d+)$/.exec(token);
      if (at) await page.mouse.move(...(await pageXY(page, Number(at[1]), Number(at[2]))));
      else if (token === "mouse") wantMouse = true;
      else wanted.add(keyNames[token]);
    }
    for (const key of held) if (!wanted.has(key)) await page.keyboard.up(key);
    for (const key of wanted) if (!held.has(key)) await page.keyboard.down(key);
    if (wantMouse !== mouse) await (wantMouse ? page.mouse.down() : page.mouse.up());
    held.clear();
    for (const key of wanted) held.add(key);
    mouse = wantMouse;
    await keep(page, Number(ticks));
  }
  for (const key of held) await page.keyboard.up(key);
  if (mouse) await page.mouse.up();
}

// Where the proof's first two ticks put the cursor: on the menu button,
// then on the fourth option.
function openingPlaces() {
  return [...proof.matchAll(/cursor=(\d+),(\d+)/g)].slice(0, 2)
    .map((m) => [Number(m[1]), Number(m[2])]);
}

// A player's way in: the pointer on the menu button (the drop-down opens),
// then on the fourth option, then the press; the press waits for its hole.
async function pointAtEndless(page) {
  for (const [x, y] of openingPlaces()) {
    await page.mouse.move(...(await pageXY(page, x, y)));
    await keep(page, 1);
  }
  await page.mouse.down();
}

async function enterEndless(page) {
  await pointAtEndless(page);
  await keep(page, 1);
  await page.mouse.up();
}

function traceHole(trace) {
  const last = lastTraceLine(trace);
  assert.equal(last.level, 6, "on the endless screen");
  return last.hole;
}

function nativeTrace(name, script) {
  const file = path.join(scratch, `${name}.txt`);
  const trace = path.join(scratch, `${name}.trace`);
  writeFileSync(file, script);
  const run = runNative(["--trace", trace, file]);
  assert.equal(run.status, 0, run.stderr);
  return readFileSync(trace, "latin1");
}

const dataset = (page, key) =>
  page.evaluate((k) => document.documentElement.dataset[k], key);

test("the fourth option starts hole 1, the proof's shots sink it, the recording replays natively, and the progress outlives a reload", async () => {
  const page = await openPage("?step&trace", null);
  await enterEndless(page);
  assert.equal(traceHole(await pageTrace(page)), 1);
  assert.equal(await dataset(page, "holes"), "worker", "the worker proved it");
  await play(page, proof, 2);  // the shots
  const trace = await pageTrace(page);
  assert.equal(traceHole(trace), 2);
  assert.equal(nativeTrace("sunk", await saveRecording(page, scratch)), trace,
    "the page's recording in the native runner");
  assert.match(await saved(page), /^zembrolt-endless 1 first=1 hole=2 /);

  await page.reload();
  await page.waitForFunction(
    () => document.documentElement.dataset.state === "running", timeout);
  await enterEndless(page);
  const again = await pageTrace(page);
  assert.equal(traceHole(again), 2, "the saved hole after a reload");
  // Its recording starts where the game did, in the native runner too.
  const recording = await saveRecording(page, scratch);
  assert.match(recording, /^# zembrolt-endless 1 first=1 hole=2 /m);
  assert.equal(nativeTrace("reloaded", recording), again);
  await page.close();
});

test("?replay= of an endless recording starts from its progress and leaves the player's alone", async () => {
  const { par } = JSON.parse(readFileSync(path.join(scratch, "hole1.json"), "utf8"));
  const recording = `# zembrolt-endless 1 first=1 hole=2 strokes=${par} par=${par} card=${par}\n` +
      proof.split("\n").filter((l) => /^\s*\d+/.test(l)).slice(0, 2).join("\n") +
      "\n60 cursor=0,0\n";
  writeFileSync(path.join(scratch, "replay.txt"), recording);
  const player = "the player's own text";
  const page = await openPage("?replay=extra/replay.txt&fast&trace", player);
  await page.waitForFunction(
    () => document.documentElement.dataset.state === "stopped", timeout);
  const trace = await pageTrace(page);
  assert.equal(traceHole(trace), 2);
  assert.equal(trace, nativeTrace("replay", recording));
  assert.equal(await saved(page), player);
  assert.equal(await page.$("#endless-note"), null, "the player's text unread");
  await page.close();
});

test("damaged progress starts at hole 1 with one line on the page and the console", async () => {
  const warnings = [];
  const page = await session.open("?step&trace", async (p) => {
    p.on("console", (m) => warnings.push(m.text()));
    await desktop(1300, 700)(p);
    await p.goto(`${session.site.base}extra/blank.html`);
    await p.evaluate((key) => localStorage.setItem(key, "zembrolt-endless 1 hole=x"),
      storageKey);
  });
  const note = await page.$eval("#endless-note", (e) => e.textContent);
  assert.equal(note, "saved progress: damaged endless progress; endless starts at hole 1");
  assert.ok(warnings.some((w) => w.includes(note)), "the same line in the console");
  await enterEndless(page);
  assert.equal(traceHole(await pageTrace(page)), 1);
  await page.close();
});

test("while the hole is out the game waits under the waiting line, then goes on", async () => {
  const page = await openPage("?step&trace&holdholes", null);
  const measuring = () => page.$eval("#measuring", (e) => !e.hidden);
  await pointAtEndless(page);
  assert.equal(await step(page, 10), 2, "the click's tick waits");
  await page.waitForFunction(() => document.documentElement.dataset.waiting === "yes",
    timeout);
  assert.equal(await measuring(), true);
  assert.match(await page.$eval("#measuring", (e) => e.textContent),
    /measuring the next hole/);
  await page.evaluate(() => window.zembroltEndless.release());
  await page.waitForFunction(() => document.documentElement.dataset.waiting === "no",
    timeout);
  assert.equal(await measuring(), false);
  assert.equal(await step(page, 1), 3, "the click's tick, run again");
  await page.mouse.up();
  assert.equal(traceHole(await pageTrace(page)), 1);
  await page.close();
});

test("without a worker the page proves holes in its idle time", async () => {
  const page = await openPage("?step&trace&noworker", null);
  await enterEndless(page);
  assert.equal(traceHole(await pageTrace(page)), 1);
  assert.equal(await dataset(page, "holes"), "idle");
  await page.close();
});
