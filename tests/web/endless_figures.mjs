// Generating and proving one endless hole, natively and in node, in the
// same run: the median and 95th percentile over holes 1-200 of the time
// `--dump` takes, less the time of the same runner doing nothing (its
// start-up: process, WebAssembly compiled). node tests/web/endless_figures.mjs
// with the tests' environment (ZEMBROLT_SOURCE_DIR, ZEMBROLT_WEB_BUILD,
// ZEMBROLT_SIM).
import { spawnSync } from "node:child_process";
import { writeFileSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { assetsDir, nativeSim, webBuild } from "./support.mjs";

const scratch = mkdtempSync(path.join(tmpdir(), "zembrolt-endless-figures-"));
const empty = path.join(scratch, "empty.txt");
writeFileSync(empty, "1\n");

function timed(command, args) {
  const start = process.hrtime.bigint();
  const r = spawnSync(command, args, { cwd: assetsDir, stdio: "ignore" });
  if (r.status !== 0) throw new Error(`${command} ${args.join(" ")} failed`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

const runners = {
  native: (args) => timed(nativeSim, args),
  node: (args) => timed(process.execPath,
    [path.join(webBuild, "zembrolt-sim.mjs"), ...args]),
};

function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(q * (sorted.length - 1))];
}

const holes = Number(process.env.ZEMBROLT_ENDLESS_HOLES || 200);
const figures = {};
for (const [who, run] of Object.entries(runners)) {
  const idle = [];
  for (let i = 0; i < 15; ++i) idle.push(run([empty]));
  const startUp = quantile(idle, 0.5);
  const ms = [];
  for (let hole = 1; hole <= holes; ++hole) {
    ms.push(run(["--endless-hole", String(hole), "--dump", "-"]) - startUp);
  }
  figures[who] = { startUp, median: quantile(ms, 0.5), p95: quantile(ms, 0.95),
    max: quantile(ms, 1) };
}
rmSync(scratch, { recursive: true, force: true });
for (const [who, f] of Object.entries(figures)) {
  console.log(`${who}: start-up ${f.startUp.toFixed(1)} ms; per hole (less ` +
    `start-up) median ${f.median.toFixed(1)} ms, 95th percentile ` +
    `${f.p95.toFixed(1)} ms, longest ${f.max.toFixed(1)} ms`);
}
console.log(`node / native: median ${(figures.node.median / figures.native.median)
  .toFixed(2)}x, 95th percentile ${(figures.node.p95 / figures.native.p95).toFixed(2)}x`);
