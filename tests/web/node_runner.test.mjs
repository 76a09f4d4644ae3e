// The runner under node (WebAssembly) against the native runner: the same
// trace, printed lines and exit status, byte for byte, and screenshots of
// the same pixels, over the golden scripts, the tour, seeded random
// scripts (half of them drawing every tick) and bad command lines.
import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import { differingPixels, randomScript, readPng, runNative, runNode,
  sourceDir } from "./support.mjs";

const scratch = mkdtempSync(path.join(tmpdir(), "zembrolt-node-runner-"));
after(() => rmSync(scratch, { recursive: true, force: true }));

function scriptTicks(text) {
  return text.split("\n").reduce((sum, line) => {
    const m = /^\s*(\d+)/.exec(line);
    return m ? sum + Number(m[1]) : sum;
  }, 0);
}

// Both runners on one script; shots at the start, a third, half and end.
function compare(name, scriptFile, extra = []) {
  const ticks = scriptTicks(readFileSync(scriptFile, "utf8"));
  const shotTicks = [...new Set([1, Math.floor(ticks / 3), Math.floor(ticks / 2),
    ticks])].filter((t) => t >= 1);
  const outputs = {};
  for (const [who, run] of [["native", runNative], ["node", runNode]]) {
    const args = ["--trace", path.join(scratch, `${name}.${who}.trace`), ...extra];
    for (const t of shotTicks) {
      args.push("--shot", `${t}:${path.join(scratch, `${name}.${who}.${t}.png`)}`);
    }
    outputs[who] = run([...args, scriptFile]);
  }
  const { native, node } = outputs;
  assert.equal(node.status, native.status, `${name}: exit status`);
  assert.equal(node.stdout, native.stdout, `${name}: printed lines`);
  assert.equal(node.stderr, native.stderr, `${name}: error lines`);
  const trace = (who) => readFileSync(path.join(scratch, `${name}.${who}.trace`), "latin1");
  assert.equal(trace("node"), trace("native"), `${name}: trace`);
  for (const t of shotTicks) {
    const shot = (who) => path.join(scratch, `${name}.${who}.${t}.png`);
    let nativeShot;
    try {
      nativeShot = readPng(shot("native"));
    } catch {
      continue;  // the game quit before this tick: neither has the shot
    }
    const nodeShot = readPng(shot("node"));
    assert.equal(differingPixels(nodeShot.rgba, nativeShot.rgba), 0,
      `${name}: shot at tick ${t}`);
  }
  return trace("native").split("\n").length - 1;
}

test("golden scripts and the tour give the native runner's outputs", () => {
  const dir = path.join(sourceDir, "tests", "scripts");
  const scripts = readdirSync(dir).filter((f) => f.endsWith(".txt"))
    .map((f) => path.join(dir, f));
  scripts.push(path.join(sourceDir, "docs", "screenshots", "tour.txt"));
  let lines = 0;
  for (const file of scripts) lines += compare(path.basename(file, ".txt"), file);
  assert.ok(lines > 5000, `only ${lines} trace lines compared`);
});

test("seeded random scripts give the native runner's outputs", () => {
  const count = Number(process.env.ZEMBROLT_WEB_RANDOM_SCRIPTS || 4);
  const ticks = Number(process.env.ZEMBROLT_WEB_RANDOM_TICKS || 6000);
  for (let seed = 1; seed <= count; ++seed) {
    const file = path.join(scratch, `random${seed}.txt`);
    writeFileSync(file, randomScript(seed, ticks));
    compare(`random${seed}`, file, seed % 2 === 0 ? ["--draw-every-tick"] : []);
  }
});

test("bad command lines and scripts are refused the same way", () => {
  const bad = path.join(scratch, "bad.txt");
  writeFileSync(bad, "3 left\n2 jump\n");
  const cases = [
    ["--help"],
    [],
    ["--shot", "nope", bad],
    [bad],
    ["--trace", bad, bad],
    [path.join(scratch, "missing.txt")],
  ];
  for (const args of cases) {
    const native = runNative(args);
    const node = runNode(args);
    assert.equal(node.status, native.status, `${args.join(" ")}: status`);
    assert.equal(node.stdout, native.stdout, `${args.join(" ")}: stdout`);
    assert.equal(node.stderr, native.stderr, `${args.join(" ")}: stderr`);
  }
});

test("a script on standard input and a trace on standard output", () => {
  const script = "1 cursor=610,230\n1 cursor=610,230 mouse\n40\n";
  const native = runNative(["--trace", "-", "-"], script);
  const node = runNode(["--trace", "-", "-"], script);
  assert.equal(node.status, native.status);
  assert.equal(node.stdout, native.stdout);
});

// Endless holes 1 to 500 as both runners dump them: one hash over all.
test("endless holes 1-500 dump the same from node as natively", () => {
  const last = Number(process.env.ZEMBROLT_WEB_ENDLESS_HOLES || 500);
  const hashes = {};
  for (const [who, run] of [["native", runNative], ["node", runNode]]) {
    const hash = createHash("sha256");
    for (let hole = 1; hole <= last; ++hole) {
      const r = run(["--endless-hole", String(hole), "--dump", "-"]);
      assert.equal(r.status, 0, `${who} hole ${hole}: ${r.stderr}`);
      hash.update(r.stdout, "latin1");
    }
    hashes[who] = hash.digest("hex");
  }
  assert.equal(hashes.node, hashes.native);
});

test("an endless proof and the endless options give the same outputs", () => {
  const dump = runNative(["--endless-hole", "7", "--dump", "-"]);
  const proof = path.join(scratch, "proof7.txt");
  writeFileSync(proof, JSON.parse(dump.stdout).proof);
  compare("proof7", proof, ["--endless-hole", "7"]);
  for (const args of [["--endless-hole", "0", proof], ["--dump", "-", proof]]) {
    const native = runNative(args);
    const node = runNode(args);
    assert.equal(node.status, native.status, `${args.join(" ")}: status`);
    assert.equal(node.stderr, native.stderr, `${args.join(" ")}: stderr`);
  }
});
