// The page in Debian's headless chromium, played with real key, mouse and
// touch events (page_driver.mjs).
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";

import { canvasPixels, click, desktop, lastTraceLine, openPageAt, pageTrace,
  pageXY, saveRecording, state, step, timeout } from "./page_driver.mjs";
import { differingPixels, launchBrowser, readPng, runNative, serve,
  sourceDir, webBuild } from "./support.mjs";

const scratch = mkdtempSync(path.join(tmpdir(), "zembrolt-browser-"));
let browser;
let site;

before(async () => {
  site = await serve({ "/": path.join(webBuild, "site"), "/extra/": scratch });
  browser = await launchBrowser();
});
after(async () => {
  await browser?.close();
  site?.server.close();
  rmSync(scratch, { recursive: true, force: true });
});

function openPage(query, setUp) {
  return openPageAt(browser, `${site.base}index.html${query}`, setUp);
}

test("menus, a course and a strike: every shown frame is the native runner's", async () => {
  const page = await openPage("?step&trace", desktop(1300, 700));
  assert.equal(await page.$eval("#touch", (e) => e.hidden), true,
    "touch controls on a desktop");
  const shots = [];
  const keep = async () => shots.push([await step(page, 0), await canvasPixels(page)]);
  await step(page, 5);
  await keep();
  await click(page, 610, 230);  // play
  await step(page, 40);
  await keep();
  await page.keyboard.down("ArrowLeft");
  await step(page, 20);
  await page.keyboard.up("ArrowLeft");
  await page.keyboard.down("ArrowUp");
  await step(page, 8);
  await page.keyboard.up("ArrowUp");
  await step(page, 1);
  await keep();
  await page.keyboard.press("Space");  // a tap between two ticks
  await step(page, 1);
  await keep();
  await step(page, 90);
  await keep();
  const trace = await pageTrace(page);
  const last = lastTraceLine(trace);
  assert.equal(last.level, 1);
  assert.equal(last.shots, 1);

  // The page's recording replays in the native runner to the same ticks.
  const recording = await saveRecording(page, scratch);
  assert.match(recording, /^# /);
  const file = path.join(scratch, "page_recording.txt");
  writeFileSync(file, recording);
  const args = ["--trace", path.join(scratch, "page.trace")];
  for (const [tick] of shots) {
    args.push("--shot", `${tick}:${path.join(scratch, `page_${tick}.png`)}`);
  }
  const native = runNative([...args, file]);
  assert.equal(native.status, 0, native.stderr);
  assert.equal(readFileSync(path.join(scratch, "page.trace"), "latin1"), trace);
  for (const [tick, pixels] of shots) {
    const shot = readPng(path.join(scratch, `page_${tick}.png`));
    assert.equal(differingPixels(pixels, shot.rgba), 0, `frame of tick ${tick}`);
  }
  await page.close();
});

test("a native recording through ?replay= reaches the same frame", async () => {
  const script = path.join(sourceDir, "tests", "scripts", "course1_sink.txt");
  writeFileSync(path.join(scratch, "course1.txt"), readFileSync(script));
  for (const stop of [200, 0]) {
    const query = `?replay=extra/course1.txt&fast&trace${stop ? `&stop=${stop}` : ""}`;
    const page = await openPage(query, desktop(1300, 700));
    await page.waitForFunction(
      () => document.documentElement.dataset.state === "stopped", timeout);
    const trace = await pageTrace(page);
    const ticks = trace.trim().split("\n").length;
    const png = path.join(scratch, `replay_${stop}.png`);
    const tracePath = path.join(scratch, `replay_${stop}.trace`);
    const native = runNative(["--trace", tracePath, "--shot", `${ticks}:${png}`, script]);
    assert.equal(native.status, 0, native.stderr);
    const nativeTrace = readFileSync(tracePath, "latin1");
    assert.equal(trace, nativeTrace.split("\n").slice(0, ticks).join("\n") + "\n");
    if (stop) assert.equal(ticks, stop);
    assert.equal(differingPixels(await canvasPixels(page), readPng(png).rgba), 0);
    await page.close();
  }
});

test("arrow keys and space never scroll the page", async () => {
  const page = await openPage("", desktop(1300, 700));
  await page.evaluate(() => {
    for (const e of [document.documentElement, document.body]) {
      e.style.overflow = "auto";
      e.style.height = "auto";
    }
    const tall = document.createElement("div");
    tall.style.height = "5000px";
    document.body.append(tall);
  });
  await page.focus("body");
  for (const key of ["ArrowDown", "ArrowDown", "Space", "ArrowRight", "ArrowUp"]) {
    await page.keyboard.press(key);
  }
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await page.evaluate(() => scrollY), 0);
  await page.keyboard.press("PageDown");  // the page itself can scroll
  await page.waitForFunction(() => scrollY > 0, timeout);
  await page.close();
});

test("at other window sizes a click on the scaled play button starts course 1", async () => {
  for (const [width, height, cssWidth] of [[2500, 1400, 2400], [800, 460, null]]) {
    const page = await openPage("?step&trace", desktop(width, height));
    const shown = await page.$eval("#screen", (c) => c.getBoundingClientRect().width);
    if (cssWidth) assert.equal(shown, cssWidth, "a whole-number scale");
    else assert.ok(shown < 1200 && shown > 600, `scaled to ${shown}`);
    await step(page, 3);
    await click(page, 610, 230);
    await step(page, 30);
    assert.equal(lastTraceLine(await pageTrace(page)).level, 1, `${width}x${height}`);
    await page.close();
  }
});

test("on a touch screen the on-screen controls aim and strike", async () => {
  const touch = (width, height) => (page) => page.setViewport({
    width, height, isMobile: true, hasTouch: true, isLandscape: width > height });
  const page = await openPage("?step&trace", touch(1000, 520));
  assert.equal(await page.$eval("#touch", (e) => e.hidden), false);
  assert.equal(await page.$eval("#turn", (e) => getComputedStyle(e).display), "none");
  await step(page, 3);
  await page.touchscreen.tap(...(await pageXY(page, 610, 230)));
  await step(page, 2);
  await step(page, 30);
  const start = lastTraceLine(await pageTrace(page));
  assert.equal(start.level, 1);
  const centre = (selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  });
  await page.touchscreen.touchStart(...(await centre('[data-code="ArrowLeft"]')));
  await step(page, 20);
  await page.touchscreen.touchEnd();
  await step(page, 1);
  const aimed = lastTraceLine(await pageTrace(page));
  assert.notEqual(aimed.angle, start.angle);
  await page.touchscreen.tap(...(await centre('[data-code="Space"]')));
  await step(page, 2);
  await step(page, 20);
  const struck = lastTraceLine(await pageTrace(page));
  assert.equal(struck.shots, 1);
  assert.ok(struck.vx !== 0 || struck.vy !== 0, "the ball flies");
  await page.close();

  const portrait = await openPage("?step", touch(420, 860));
  assert.equal(await portrait.$eval("#turn", (e) => getComputedStyle(e).display), "flex");
  await portrait.close();
});

test("after the first click the menu's track plays", async () => {
  const page = await openPage("", desktop(1300, 700));
  assert.equal(await page.evaluate(() => window.zembroltAudio.playingMusic()), null);
  await page.mouse.click(...(await pageXY(page, 300, 450)));
  await page.waitForFunction(() => {
    const m = window.zembroltAudio.playingMusic();
    return m && m.src.endsWith("/sounds/music_1.mp3") && m.time > 0.2;
  }, timeout);
  await page.close();
});

test("Escape ends the game with the end screen, whose button starts again", async () => {
  const page = await openPage("?step&trace", desktop(1300, 700));
  await step(page, 3);
  await page.keyboard.press("Escape");
  await step(page, 2);
  assert.equal(await state(page), "ended");
  assert.equal(await page.$eval("#end", (e) => e.hidden), false);
  assert.match(await page.$eval("#end", (e) => e.textContent), /Thanks for playing/);
  await page.click("#restart");
  assert.equal(await state(page), "running");
  assert.equal(await page.$eval("#end", (e) => e.hidden), true);
  assert.equal(await step(page, 5), 5, "a fresh game from tick 1");
  assert.equal(lastTraceLine(await pageTrace(page)).menu, true);
  await page.close();
});

test("F switches fullscreen on and off through the Fullscreen API", async () => {
  const page = await openPage("?step&trace", desktop(1300, 700));
  const fullscreen = () => page.evaluate(() => document.fullscreenElement !== null);
  await step(page, 3);
  assert.equal(await fullscreen(), false);
  for (const want of [true, false]) {
    await page.keyboard.down("KeyF");
    await step(page, 2);
    await page.keyboard.up("KeyF");
    await step(page, 1);
    await page.waitForFunction((w) => (document.fullscreenElement !== null) === w,
      timeout, want);
  }
  const last = lastTraceLine(await pageTrace(page));
  assert.equal(last.menu, true, "F only switches the view; the game goes on");
  assert.deepEqual(await page.$eval("#screen", (c) => [c.width, c.height]), [1200, 600]);
  await page.close();
});
