// Driving the page in chromium as a player does, for the browser tests:
// real mouse and key events (puppeteer-core over the DevTools protocol),
// and ?step, which makes the page run ticks only when asked, so a test
// knows which tick the canvas shows.
import assert from "node:assert/strict";
import { existsSync, mkdtempSync, readFileSync } from "node:fs";
import path from "node:path";

export const timeout = { timeout: 60000 };

// A page of `browser` (or of a browser context) at `url`, loaded and
// running; `setUp` runs on it before it navigates.
export async function openPageAt(browser, url, setUp) {
  const page = await browser.newPage();
  page.on("pageerror", (e) => console.error("page error:", e.message));
  await setUp(page);
  await page.goto(url);
  await page.waitForFunction(
    () => document.documentElement.dataset.state !== "loading", timeout);
  assert.notEqual(await state(page), "failed");
  return page;
}

export const desktop = (width, height) => (page) => page.setViewport({ width, height });

export function state(page) {
  return page.evaluate(() => document.documentElement.dataset.state);
}

// Runs `ticks` ticks (?step); the ticks kept so far.
export function step(page, ticks) {
  return page.evaluate((n) => window.zembroltStep(n), ticks);
}

// Where a game pixel is on the page, however the canvas is scaled.
export async function pageXY(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.getElementById("screen").getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return [box.left + ((x + 0.5) * box.width) / 1200,
    box.top + ((y + 0.5) * box.height) / 600];
}

export async function canvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const data = document.getElementById("screen").getContext("2d")
      .getImageData(0, 0, 1200, 600).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, "base64");
}

export function lastTraceLine(trace) {
  const lines = trace.trim().split("\n");
  return JSON.parse(lines[lines.length - 1]);
}

export function pageTrace(page) {
  return page.evaluate(() => window.zembroltTrace);
}

// Clicks a game pixel with the mouse: the pointer arrives, then the press.
export async function click(page, x, y) {
  await page.mouse.move(...(await pageXY(page, x, y)));
  await step(page, 1);
  await page.mouse.down();
  await step(page, 1);
  await page.mouse.up();
}

// The page's recording through its link, downloaded into a new folder
// under `scratch`.
export async function saveRecording(page, scratch) {
  const folder = mkdtempSync(path.join(scratch, "download-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior",
    { behavior: "allow", downloadPath: folder });
  await page.click("#save");
  const file = path.join(folder, "zembrolt-recording.txt");
  for (let i = 0; i < 600 && !existsSync(file); ++i) {
    await new Promise((r) => setTimeout(r, 50));
  }
  return readFileSync(file, "utf8");
}
