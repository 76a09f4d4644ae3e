// Endless figures for the docs: how long proving holes 1 to 50 takes in
// the page's Web Worker (Debian's chromium) and with the page's same
// WebAssembly in node, one after another in one process as the worker does;
// and each hole as one run of the native and the node runner
// (--endless-hole N --dump, less the run's start-up, timed as --help).
// Median and 95th percentile, in ms; and the page's longest task on its
// own thread meanwhile.
//   node tests/web/endless_page_figures.mjs [LAST]
// (after scripts/web.sh --test-driver and a native build; the tests'
// environment: ZEMBROLT_SOURCE_DIR, ZEMBROLT_WEB_BUILD, ZEMBROLT_SIM).
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { assetsDir, launchBrowser, nativeSim, serve, webBuild } from "./support.mjs";

const last = Number(process.argv[2] || 50);
const holes = Array.from({ length: last }, (_, i) => i + 1);
const scratch = mkdtempSync(path.join(tmpdir(), "zembrolt-endless-figures-"));

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

function summary(name, values) {
  const f = (v) => v.toFixed(1).padStart(8);
  console.log(`${name.padEnd(28)} median ${f(percentile(values, 50))} ms` +
    `   95th ${f(percentile(values, 95))} ms   max ${f(Math.max(...values))} ms`);
}

function timed(command, args) {
  const start = process.hrtime.bigint();
  const r = spawnSync(command, args, { cwd: assetsDir, stdio: "ignore" });
  if (r.status !== 0) throw new Error(`${command} ${args.join(" ")} failed`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// A runner's proving time per hole, its start-up taken off.
function runnerTimes(command, prefix) {
  const startUps = Array.from({ length: 5 }, () => timed(command, [...prefix, "--help"]));
  const startUp = percentile(startUps, 50);
  const dump = path.join(scratch, "hole.json");
  return holes.map((n) => Math.max(0,
    timed(command, [...prefix, "--endless-hole", String(n), "--dump", dump]) - startUp));
}

async function workerTimes() {
  const site = await serve({ "/": path.join(webBuild, "site") });
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.goto(`${site.base}index.html?step`);
    await page.waitForFunction(() => document.documentElement.dataset.state === "running",
      { timeout: 60000 });
    return await page.evaluate(async (numbers) => {
      const worker = new Worker("hole_worker.js");
      const times = [];
      for (const number of numbers) {
        const answer = await new Promise((resolve) => {
          worker.onmessage = (e) => resolve(e.data);
          worker.postMessage({ number });
        });
        times.push(answer.ms);
      }
      worker.terminate();
      return times;
    }, holes);
  } finally {
    await browser.close();
    site.server.close();
  }
}

// The page's longest task on its own thread (the browser reports those of
// 50 ms or more; 0: none) while it proves holes 2 to LAST + 1, with its
// worker and, with ?noworker, in its idle time; the game runs on its clock
// meanwhile, at its menu.
async function longestTasks() {
  const site = await serve({ "/": path.join(webBuild, "site") });
  const browser = await launchBrowser();
  const longest = {};
  try {
    for (const [name, query] of [["worker", ""], ["idle", "?noworker"]]) {
      const page = await browser.newPage();
      await page.goto(`${site.base}index.html${query}`);
      await page.waitForFunction(() => document.documentElement.dataset.state === "running",
        { timeout: 60000 });
      longest[name] = await page.evaluate((numbers) => new Promise((resolve) => {
        const endless = window.zembroltEndless;
        let worst = 0;
        const observer = new PerformanceObserver((list) => {
          for (const task of list.getEntries()) worst = Math.max(worst, task.duration);
        });
        observer.observe({ type: "longtask" });
        for (const n of numbers) endless.prove(n);
        const check = () => {
          if (numbers.some((n) => endless.pending(n))) {
            setTimeout(check, 50);
            return;
          }
          for (const task of observer.takeRecords()) worst = Math.max(worst, task.duration);
          observer.disconnect();
          resolve(worst);
        };
        check();
      }), holes.map((n) => n + 1));
      await page.close();
    }
  } finally {
    await browser.close();
    site.server.close();
  }
  return longest;
}

// The page's module in node, proving as the worker does.
async function moduleTimes() {
  const site = path.join(webBuild, "site");
  const createZembrolt = createRequire(import.meta.url)(path.join(site, "zembrolt.js"));
  const game = await createZembrolt({
    print: () => {},
    locateFile: (file) => path.join(site, file),
    wasmBinary: readFileSync(path.join(site, "zembrolt.wasm")),
  });
  return holes.map((n) => {
    const start = performance.now();
    game._zembrolt_prove_hole(n);
    return performance.now() - start;
  });
}

try {
  console.log(`Proving endless holes 1 to ${last}:`);
  summary("page's Web Worker (chromium)", await workerTimes());
  summary("page's module in node", await moduleTimes());
  const tasks = await longestTasks();
  console.log(`the page's longest task while it proves them: ${tasks.worker.toFixed(1)} ms ` +
    `with its worker, ${tasks.idle.toFixed(1)} ms in its idle time (?noworker)`);
  const native = runnerTimes(nativeSim, []);
  const node = runnerTimes(process.execPath, [path.join(webBuild, "zembrolt-sim.mjs")]);
  summary("native runner, a run a hole", native);
  summary("node runner, a run a hole", node);
} finally {
  rmSync(scratch, { recursive: true, force: true });
}
