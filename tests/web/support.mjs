// What the browser build's tests share: where things are, a static web
// server on 127.0.0.1, Debian's headless chromium, the native runner, and
// PNG pictures read back into RGBA.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { createReadStream, existsSync, mkdtempSync, readFileSync, rmSync,
  statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { inflateSync } from "node:zlib";

export const sourceDir = process.env.ZEMBROLT_SOURCE_DIR;
export const webBuild = process.env.ZEMBROLT_WEB_BUILD;
export const nativeSim = process.env.ZEMBROLT_SIM;
export const assetsDir = path.join(sourceDir, "assets");
export const chromium = process.env.ZEMBROLT_CHROMIUM || "/usr/bin/chromium";

const types = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".mp3": "audio/mpeg", ".txt": "text/plain",
  ".data": "application/octet-stream", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Serves `roots` ({"/": dir, "/extra/": dir}); resolves to its base URL.
export function serve(roots) {
  const server = createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const prefix = Object.keys(roots)
      .sort((a, b) => b.length - a.length)
      .find((p) => url.pathname.startsWith(p));
    const relative = decodeURIComponent(url.pathname.slice(prefix.length));
    const file = path.join(roots[prefix], relative || "index.html");
    if (!file.startsWith(roots[prefix]) || !existsSync(file) ||
        !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Content-Length": statSync(file).size,
    });
    createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({ server, base: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

// A test file's browser: the site and a scratch folder served (the
// scratch folder as /extra/, the page's script modules as they are in the
// source as /page-source/), chromium, and the page helpers below.
export async function browserSession() {
  const scratch = mkdtempSync(path.join(tmpdir(), "zembrolt-browser-"));
  const site = await serve({ "/": path.join(webBuild, "site"), "/extra/": scratch,
    "/page-source/": path.join(sourceDir, "src", "web", "page") });
  const browser = await launchBrowser();
  return {
    scratch, site, browser,
    // A new page at index.html?query, `setUp` run first (its viewport),
    // once the game has loaded or failed.
    async open(query, setUp, context = browser) {
      const page = await context.newPage();
      page.on("pageerror", (e) => console.error("page error:", e.message));
      await setUp(page);
      await page.goto(`${site.base}index.html${query}`);
      await page.waitForFunction(
        () => document.documentElement.dataset.state !== "loading", timeout);
      return page;
    },
    async close() {
      await browser.close();
      site.server.close();
      rmSync(scratch, { recursive: true, force: true });
    },
  };
}

export const timeout = { timeout: 60000 };

export const desktop = (width, height) => (page) => page.setViewport({ width, height });
export const touch = (width, height) => (page) => page.setViewport({
  width, height, isMobile: true, hasTouch: true, isLandscape: width > height });

export function state(page) {
  return page.evaluate(() => document.documentElement.dataset.state);
}

// The page loaded and shows no problem.
export async function noProblem(page) {
  assert.notEqual(await state(page), "error",
    await page.$eval("#problem-text", (e) => e.textContent));
}

export function step(page, ticks) {
  return page.evaluate((n) => window.zembroltStep(n), ticks);
}

// A page element's rectangle in CSS pixels.
export function rect(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
}

export const centre = (r) => [r.left + r.width / 2, r.top + r.height / 2];

// Where a game pixel is on the page, however the picture is scaled.
export async function pageXY(page, x, y) {
  const box = await rect(page, "#frame");
  return [box.left + ((x + 0.5) * box.width) / 1200,
    box.top + ((y + 0.5) * box.height) / 600];
}

// The game's screen as the page shows it: 1200x600 RGBA.
export async function canvasPixels(page, selector = "#screen") {
  const base64 = await page.evaluate((s) => {
    const canvas = document.querySelector(s);
    const data = canvas.getContext("2d")
      .getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }, selector);
  return Buffer.from(base64, "base64");
}

export function lastTraceLine(trace) {
  const lines = trace.trim().split("\n");
  return JSON.parse(lines[lines.length - 1]);
}

export async function pageTrace(page) {
  return page.evaluate(() => window.zembroltTrace);
}

export async function lastTick(page) {
  return lastTraceLine(await pageTrace(page));
}

// Clicks a game pixel with the mouse: the pointer arrives, then the press.
export async function click(page, x, y) {
  await page.mouse.move(...(await pageXY(page, x, y)));
  await step(page, 1);
  await page.mouse.down();
  await step(page, 1);
  await page.mouse.up();
}

// Clicks "Save recording" and reads what the browser downloaded.
export async function saveRecording(page, scratch) {
  const folder = mkdtempSync(path.join(scratch, "download-"));
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior",
    { behavior: "allow", downloadPath: folder });
  await page.click("#save");
  const file = path.join(folder, "zembrolt-recording.txt");
  await until(() => existsSync(file));
  return readFileSync(file, "latin1");
}

// Polls `check` every 50 ms until it answers something true, and answers
// that; fails after a minute.
export async function until(check, what = "a condition") {
  for (let i = 0; i < 1200; ++i) {
    const answer = await check();
    if (answer) return answer;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`timed out waiting for ${what}`);
}

export async function launchBrowser() {
  const { default: puppeteer } = await import("puppeteer-core");
  return puppeteer.launch({
    executablePath: chromium,
    headless: true,
    // Sound only after a gesture, as for a visitor.
    args: ["--no-sandbox", "--autoplay-policy=user-gesture-required",
      "--mute-audio"],
  });
}

// Runs a runner (the native binary, or node with the .mjs) in the assets
// folder; its outputs as strings.
export function runSim(command, args, input) {
  const result = spawnSync(command, args, {
    cwd: assetsDir, input, maxBuffer: 1 << 28, encoding: "latin1",
  });
  return { status: result.status, stdout: result.stdout, stderr: result.stderr };
}

export function runNative(args, input) {
  return runSim(nativeSim, args, input);
}

export function runNode(args, input) {
  return runSim(process.execPath,
    [path.join(webBuild, "zembrolt-sim.mjs"), ...args], input);
}

// An 8-bit RGBA or RGB PNG, not interlaced, as { width, height, rgba }.
export function readPng(file) {
  const bytes = readFileSync(file);
  let at = 8;
  let width = 0, height = 0, channels = 4;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0 || ![2, 6].includes(body[9])) {
        throw new Error(`${file}: not an 8-bit RGB(A) PNG`);
      }
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += length + 12;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? rows[y * stride + x - channels] : 0;
      const b = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rows[y * stride + x] = v & 0xff;
    }
  }
  if (channels === 4) return { width, height, rgba: rows };
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    rgba[i * 4] = rows[i * 3];
    rgba[i * 4 + 1] = rows[i * 3 + 1];
    rgba[i * 4 + 2] = rows[i * 3 + 2];
    rgba[i * 4 + 3] = 255;
  }
  return { width, height, rgba };
}

// How many pixels of two RGBA buffers differ.
export function differingPixels(a, b) {
  if (a.length !== b.length) return Infinity;
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2] ||
        a[i + 3] !== b[i + 3]) {
      ++count;
    }
  }
  return count;
}

// A seeded script of random input for both runners: clicks near the
// menus' buttons and tiles, keys held for a while, now and then Escape.
export function randomScript(seed, ticks) {
  let state = seed >>> 0 || 1;
  const random = () => {
    state ^= state << 13; state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5; state >>>= 0;
    return state / 4294967296;
  };
  const pick = (list) => list[Math.floor(random() * list.length)];
  const targets = [[610, 230], [1150, 30], [1090, 90], [1090, 150],
    [1090, 210], [160, 280], [400, 280], [640, 280], [880, 280], [1040, 280]];
  const keys = ["left", "right", "up", "down", "space", "backslash", "1", "f"];
  let x = 600, y = 300, t = 0;
  const lines = [];
  while (t < ticks) {
    const n = Math.min(pick([1, 1, 2, 3, 5, 10, 20, 60, 120, 300]), ticks - t);
    if (random() < 0.3) [x, y] = pick(targets).map((v) => v + Math.floor(random() * 17) - 8);
    const tokens = [`cursor=${x},${y}`];
    if (random() < 0.12) tokens.push("mouse");
    for (const k of keys) {
      if (random() < (k === "1" || k === "f" ? 0.004 : 0.08)) tokens.push(k);
    }
    if (random() < 0.0005) tokens.push("escape");
    lines.push(`${n} ${tokens.join(" ")}`);
    t += n;
  }
  return lines.join("\n") + "\n";
}
