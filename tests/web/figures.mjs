// The browser version's figures for the README, measured side by side on
// this machine:
//
//   node tests/web/figures.mjs [WEB_BUILD ...]
//
// after scripts/web.sh --test-driver and a native build, in the tests'
// environment (ZEMBROLT_SOURCE_DIR, ZEMBROLT_WEB_BUILD, ZEMBROLT_SIM).
// Given several web builds (say the last release's build-web and this
// one's), it measures them in turns in the same run, each site on a
// server of its own, so a change is judged against its base on the same
// load. The window is 1920x1080, a common screen.
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";

import { assetsDir, launchBrowser, nativeSim, serve, sourceDir,
  webBuild } from "./support.mjs";

const builds = process.argv.length > 2 ? process.argv.slice(2).map((b) => path.resolve(b)) :
  [webBuild];
const rounds = 7;
const viewport = { width: 1920, height: 1080 };
const scratch = mkdtempSync(path.join(tmpdir(), "zembrolt-figures-"));
const script = path.join(sourceDir, "tests", "scripts", "menu_hover.txt");
writeFileSync(path.join(scratch, "replay.txt"), readFileSync(script));
const ticks = readFileSync(script, "utf8").split("\n")
  .reduce((s, l) => s + (Number((/^\s*(\d+)/.exec(l) || [0, 0])[1])), 0);

function timed(command, args) {
  const start = process.hrtime.bigint();
  const r = spawnSync(command, args, { cwd: assetsDir, stdio: "ignore" });
  if (r.status !== 0) throw new Error(`${command} failed`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A page that keeps its files for play offline installs its service
// worker after its first frame, in the background: measurements wait for
// it, so no build is measured while it downloads.
async function settled(page) {
  await page.evaluate(async () => {
    await new Promise((resolve) => setTimeout(resolve, 100));
    if (await navigator.serviceWorker?.getRegistration()) {
      await navigator.serviceWorker.ready;
    }
  });
}

// Milliseconds from navigation to the first frame on the canvas, in a
// fresh context (nothing cached). Its service worker, which would only
// start after that frame, is not fetched: its downloads and the cache
// dropped with the context would run into the next build's measurement.
async function firstFrame(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (request.url().endsWith("/service_worker.js")) request.abort();
    else request.continue();
  });
  await page.goto(`${base}index.html?step`);
  await page.waitForFunction(() => window.zembroltFirstFrameMs, { timeout: 60000 });
  const ms = await page.evaluate(() => window.zembroltFirstFrameMs);
  await context.close();
  return ms;
}

// A drawn tick: the same recording, every tick drawn and shown.
async function drawnTicks(browser, base) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(`${base}index.html?step&replay=extra/replay.txt`);
  await page.waitForFunction(() => window.zembroltStep, { timeout: 60000 });
  await settled(page);
  const ms = await page.evaluate((n) => {
    const start = performance.now();
    for (let i = 0; i < n; ++i) window.zembroltStep(1);
    return performance.now() - start;
  }, ticks);
  await page.close();
  return ms;
}

// The resting menu: the page's main-thread busy time over 10 seconds, once
// the page has settled.
async function restingCpu(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.goto(`${base}index.html`);
  await page.waitForFunction(() => document.documentElement.dataset.state === "running");
  await settled(page);
  await sleep(3000);
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  const busy = async () => (await cdp.send("Performance.getMetrics")).metrics
    .find((m) => m.name === "TaskDuration").value;
  const before = await busy();
  await sleep(10000);
  const cpu = ((await busy()) - before) / 10;
  await context.close();
  return cpu;
}

// Gzipped bytes of the WebAssembly and of every script of the site.
function sizes(build) {
  const site = path.join(build, "site");
  const gz = (f) => gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length;
  const pageScripts = readdirSync(site)
    .filter((f) => f.endsWith(".js") && f !== "zembrolt.js").sort();
  const wasm = gz("zembrolt.wasm");
  const glue = gz("zembrolt.js");
  const page = pageScripts.reduce((s, f) => s + gz(f), 0);
  return { wasm, glue, page, total: wasm + glue + page, pageScripts };
}

const browser = await launchBrowser();
const sites = [];
for (const build of builds) {
  sites.push(await serve({ "/": path.join(build, "site"), "/extra/": scratch }));
}
try {
  const results = builds.map(() => ({ first: [], drawn: [], cpu: [] }));
  // Each round takes the builds in turn, in the other order next time.
  for (let round = 0; round < rounds; ++round) {
    const order = builds.map((_, b) => b);
    if (round % 2 === 1) order.reverse();
    for (const b of order) {
      for (let i = 0; i < 3; ++i) {
        results[b].first.push(await firstFrame(browser, sites[b].base));
      }
      results[b].drawn.push(await drawnTicks(browser, sites[b].base));
      if (round < 3) results[b].cpu.push(await restingCpu(browser, sites[b].base));
    }
  }
  const nativeStart = timed(nativeSim, [path.join(scratch, "one.txt")].map(
    (f) => (writeFileSync(f, "1\n"), f)));
  const nativeMs = timed(nativeSim, ["--draw-every-tick", script]) - nativeStart;
  const perTick = (ms) => (ms / ticks).toFixed(3);
  console.log(`recording: ${path.basename(script)}, ${ticks} ticks, every tick drawn; ` +
    `window ${viewport.width}x${viewport.height}; medians of ${rounds} rounds ` +
    "(first frame: 3 a round; CPU: of 3 rounds), builds in turns");
  console.log(`native drawn tick: ${perTick(nativeMs)} ms ` +
    `(start-up ${nativeStart.toFixed(0)} ms left out)`);
  builds.forEach((build, b) => {
    const r = results[b];
    const s = sizes(build);
    console.log(`== ${build}`);
    const firsts = [...r.first].sort((x, y) => x - y);
    console.log(`  first frame after navigation: ${median(r.first).toFixed(0)} ms ` +
      `(quartiles ${firsts[Math.floor(firsts.length / 4)].toFixed(0)}–` +
      `${firsts[Math.floor((3 * firsts.length) / 4)].toFixed(0)})`);
    console.log(`  drawn tick: browser ${perTick(median(r.drawn))} ms (shown on the ` +
      `canvas too), ${(median(r.drawn) / nativeMs).toFixed(2)}x native`);
    console.log(`  resting menu: main thread busy ${(median(r.cpu) * 100).toFixed(1)} % ` +
      `of one core (${r.cpu.map((c) => (c * 100).toFixed(1)).join(", ")})`);
    console.log(`  gzipped: wasm ${s.wasm} B + zembrolt.js ${s.glue} B + page scripts ` +
      `${s.page} B (${s.pageScripts.join(", ")}) = ${s.total} B`);
  });
} finally {
  await browser.close();
  for (const site of sites) site.server.close();
  rmSync(scratch, { recursive: true, force: true });
}
