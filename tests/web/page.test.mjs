// The page around the game in Debian's headless chromium, with real input
// events: a portal's iframe, the touch controls and the scale on common
// screens, fullscreen, mute, problems shown to the player, the test
// switches, a hidden tab, gamepads, and play without a network.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";

import { browserSession, canvasPixels, centre, click, desktop, lastTick,
  noProblem, pageXY, readPng, rect, runNative, saveRecording, serve, sourceDir,
  step, timeout, touch, until, webBuild } from "./support.mjs";

let session;
let scratch;
before(async () => {
  session = await browserSession();
  scratch = session.scratch;
  const course1 = path.join(sourceDir, "tests", "scripts", "course1_sink.txt");
  writeFileSync(path.join(scratch, "course1.txt"), readFileSync(course1));
});
after(() => session?.close());

async function openPage(query, setUp) {
  const page = await session.open(query, setUp);
  await noProblem(page);
  return page;
}

const intersect = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width &&
  a.top < b.top + b.height && b.top < a.top + a.height;

async function tapControl(page, control) {
  await page.touchscreen.tap(...centre(await rect(page, `[data-control="${control}"]`)));
}

test("in a portal's iframe a click on the game gives it the keys", async () => {
  // The portal is another site (localhost, the game 127.0.0.1), taller
  // than its window, so keys it kept would scroll it.
  const portal = `<!doctype html><body style="margin:0;height:4000px">
    <p>A portal</p><iframe src="${session.site.base}index.html?step&trace"
    width="1000" height="560" style="border:0"></iframe></body>`;
  writeFileSync(path.join(scratch, "portal.html"), portal);
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1100, height: 700 });
  await page.goto(`${session.site.base.replace("127.0.0.1", "localhost")}extra/portal.html`);
  const frame = await until(() => page.frames().find((f) => f.url().includes("index.html")),
    "the game's frame");
  await frame.waitForFunction(() => document.documentElement.dataset.state === "running",
    timeout);
  const offset = await rect(page, "iframe");
  const at = async (x, y) => {
    const [fx, fy] = await pageXY(frame, x, y);
    return [offset.left + fx, offset.top + fy];
  };
  const frameStep = (n) => frame.evaluate((t) => window.zembroltStep(t), n);
  await frameStep(3);
  await page.mouse.move(...(await at(610, 230)));  // play
  await frameStep(1);
  await page.mouse.down();
  await frameStep(1);
  await page.mouse.up();
  await frameStep(30);
  await page.keyboard.down("ArrowUp");
  await frameStep(8);
  await page.keyboard.up("ArrowUp");
  await page.keyboard.press("Space");
  await frameStep(2);
  const last = await lastTick(frame);
  assert.deepEqual([last.level, last.shots], [1, 1]);
  assert.equal(await page.evaluate(() => scrollY), 0, "the portal scrolled");
  await page.close();
});

test("touch controls never cover the picture, on phones and tablets either way up", async () => {
  for (const [width, height] of [[844, 390], [1024, 768], [1366, 1024], [390, 844]]) {
    const page = await openPage("?step", touch(width, height));
    const where = `${width}x${height}`;
    const picture = await rect(page, "#frame");
    assert.ok(picture.width > 0.5 * Math.min(width, 2 * height), `${where}: ${picture.width}`);
    const bar = await rect(page, "#bar");
    assert.ok(!intersect(bar, picture), `${where}: the bar covers the picture`);
    const controls = await page.$$eval("#touch button", (buttons) =>
      buttons.map((b) => ({ name: b.dataset.control, ...b.getBoundingClientRect().toJSON() })));
    assert.equal(controls.length, 8, where);
    for (const c of controls) {
      assert.ok(!intersect(c, picture), `${where}: ${c.name} covers the picture`);
      assert.ok(!intersect(c, bar), `${where}: ${c.name} covers the bar`);
      assert.ok(c.left >= 0 && c.top >= 0 && c.right <= width && c.bottom <= height,
        `${where}: ${c.name} off the screen`);
    }
    await page.close();
  }
});

test("leaving a course by touch takes a second tap on the menu button", async () => {
  const page = await openPage("?step&trace", touch(844, 390));
  await step(page, 3);
  await page.touchscreen.tap(...(await pageXY(page, 610, 230)));
  await step(page, 2);  // the pointer arrives, then the press
  await step(page, 30);
  assert.equal((await lastTick(page)).level, 1);
  await tapControl(page, "menu");
  await step(page, 5);
  assert.equal((await lastTick(page)).level, 1, "one tap left the course");
  assert.equal(await page.$eval('[data-control="menu"]', (b) => b.classList.contains("armed")),
    true);
  await tapControl(page, "menu");
  await step(page, 5);
  assert.equal((await lastTick(page)).level, 0);
  await page.close();
});

// Every pixel of the shown picture (on every third row) lies between the
// darkest and the brightest of the game pixels around the place it shows.
function withinNeighbours(shot, shotWidth, game, scale, box) {
  let outside = 0;
  for (let y = 0; y < box.height; y += 3) {
    for (let x = 0; x < box.width; ++x) {
      const gx = (x + 0.5) / scale - 0.5;
      const gy = (y + 0.5) / scale - 0.5;
      const xs = [Math.floor(gx), Math.ceil(gx)].map((v) => Math.min(1199, Math.max(0, v)));
      const ys = [Math.floor(gy), Math.ceil(gy)].map((v) => Math.min(599, Math.max(0, v)));
      const at = ((box.top + y) * shotWidth + box.left + x) * 4;
      for (let c = 0; c < 3; ++c) {
        let lo = 255, hi = 0;
        for (const yy of ys) {
          for (const xx of xs) {
            const v = game[(yy * 1200 + xx) * 4 + c];
            lo = Math.min(lo, v);
            hi = Math.max(hi, v);
          }
        }
        if (shot[at + c] < lo - 3 || shot[at + c] > hi + 3) {
          ++outside;
          break;
        }
      }
    }
  }
  return outside;
}

test("the picture fills common screens: whole multiples, else sharp scaling", async () => {
  const cases = [
    // window, shown size, how
    [[1920, 1080], [1920, 960], "sharp 2"],
    [[2560, 1440], [2400, 1200], "whole 2"],
    [[1300, 700], [1200, 600], "whole 1"],
    [[800, 600], [800, 400], "sharp 1"],
  ];
  for (const [[width, height], [w, h], how] of cases) {
    const page = await openPage("?step", desktop(width, height));
    await step(page, 5);
    const box = await rect(page, "#frame");
    assert.deepEqual([box.width, box.height], [w, h], `${width}x${height}`);
    assert.equal(await page.$eval("#frame", (f) => f.dataset.scale), how);
    const game = await canvasPixels(page);
    if (how === "sharp 2") {
      // The view holds the game enlarged pixel for pixel, shown smoothly.
      assert.deepEqual(await page.$eval("#view", (v) =>
        [v.hidden, v.width, v.height, getComputedStyle(v).imageRendering]),
        [false, 2400, 1200, "auto"]);
      const big = await canvasPixels(page, "#view");
      let differing = 0;
      for (let y = 0; y < 1200; ++y) {
        for (let x = 0; x < 2400; ++x) {
          const a = (y * 2400 + x) * 4;
          const b = ((y >> 1) * 1200 + (x >> 1)) * 4;
          if (big.readUInt32LE(a) !== game.readUInt32LE(b)) ++differing;
        }
      }
      assert.equal(differing, 0, "the view is not the game doubled");
      const shot = await page.screenshot({ encoding: "binary", type: "png" });
      const file = path.join(scratch, "sharp.png");
      writeFileSync(file, shot);
      const png = readPng(file);
      assert.equal(withinNeighbours(png.rgba, png.width, game, w / 1200, box), 0);
    } else {
      assert.equal(await page.$eval("#view", (v) => v.hidden), true);
    }
    await page.close();
  }
});

test("'whole pixels only' keeps 1x at 1920x1080, remembered by the browser", async () => {
  const page = await openPage("?step", desktop(1920, 1080));
  await page.click("#whole");
  assert.deepEqual(Object.values(await rect(page, "#frame")).slice(2), [1200, 600]);
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.state === "running",
    timeout);
  assert.equal(await page.$eval("#whole", (c) => c.checked), true);
  assert.equal(await page.$eval("#frame", (f) => f.dataset.scale), "whole 1");
  await page.click("#whole");
  assert.equal(await page.$eval("#frame", (f) => f.dataset.scale), "sharp 2");
  await page.close();
});

test("the fullscreen button, for mouse and touch, hides the hint line in fullscreen", async () => {
  const fullscreen = (page, on) => page.waitForFunction(
    (want) => (document.fullscreenElement !== null) === want, timeout, on);
  const page = await openPage("?step", desktop(1300, 700));
  await page.click("#fullscreen");
  await fullscreen(page, true);
  assert.equal(await page.$eval("#bar", (b) => b.hidden), true);
  await page.evaluate(() => document.exitFullscreen());
  await fullscreen(page, false);
  assert.equal(await page.$eval("#bar", (b) => b.hidden), false);
  await page.close();

  const phone = await openPage("?step", touch(844, 390));
  for (const on of [true, false]) {
    await tapControl(phone, "fullscreen");
    await fullscreen(phone, on);
    assert.equal(await phone.$eval("#bar", (b) => b.hidden), on);
    assert.equal(await phone.$eval("#touch", (t) => t.hidden), false);
  }
  await phone.close();
});

// A frame count in the page: waits for that many animation frames.
function frames(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const next = () => (--n <= 0 ? resolve() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }), count);
}

async function problem(page) {
  await page.waitForFunction(() => document.documentElement.dataset.state === "error",
    timeout);
  return page.evaluate(() => ({
    text: document.getElementById("problem-text").textContent,
    shown: !document.getElementById("problem").hidden,
    reload: !document.getElementById("reload").hidden,
    without: document.getElementById("without").hidden ? null :
      [document.getElementById("without").textContent,
        document.getElementById("without").href],
  }));
}

test("a JavaScript error or a WebAssembly trap stops the game with a message and a reload button", async () => {
  const page = await openPage("", desktop(1300, 700));
  // A script of the page's own site, so its error is not masked.
  await page.addScriptTag({ content: 'setTimeout(() => { throw new Error("something broke"); });' });
  const told = await problem(page);
  assert.ok(told.shown && told.reload && told.without === null, JSON.stringify(told));
  assert.match(told.text, /something broke/);
  await Promise.all([page.waitForNavigation(), page.click("#reload")]);
  await page.waitForFunction(() => document.documentElement.dataset.state === "running",
    timeout);

  // The game's WebAssembly traps on its twentieth frame.
  const trapped = await session.browser.newPage();
  await trapped.setViewport({ width: 1300, height: 700 });
  await trapped.evaluateOnNewDocument(() => {
    const wrap = (result) => {
      const exports = { ...result.instance.exports };
      const frame = exports.zembrolt_frame;
      let count = 0;
      exports.zembrolt_frame = (...args) => {
        if (++count === 20) throw new WebAssembly.RuntimeError("unreachable");
        return frame(...args);
      };
      return { module: result.module, instance: { exports } };
    };
    const streaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...args) => streaming(...args).then(wrap);
    const plain = WebAssembly.instantiate;
    WebAssembly.instantiate = (...args) => plain(...args).then(wrap);
  });
  await trapped.goto(`${session.site.base}index.html`);
  assert.match((await problem(trapped)).text, /unreachable/);
  const ticks = await trapped.evaluate(() => window.zembroltTicks());
  await frames(trapped, 30);
  assert.equal(await trapped.evaluate(() => window.zembroltTicks()), ticks, "it ran on");
  await trapped.close();
  await page.close();
});

test("a recording that cannot be played is told, with a way to play without it", async () => {
  const png = readFileSync(path.join(sourceDir, "packaging", "icons", "64x64", "apps",
    "zembrolt.png"));
  const files = {
    "binary.txt": png, "nul.txt": Buffer.from("5\0\n"), "empty.txt": Buffer.alloc(0),
    "comment.txt": Buffer.from("# Zembrolt 1.0.0 recording\n"),
    "bad.txt": Buffer.from("3 cursor=1,1\n3 jump\n"),
  };
  for (const [name, bytes] of Object.entries(files)) {
    writeFileSync(path.join(scratch, name), bytes);
  }
  // The runner's own words for what it refuses.
  const runner = (name) => runNative([path.join(scratch, name)]).stderr
    .replace("zembrolt-sim: script", "recording").trim();
  const other = session.site.base.replace("127.0.0.1", "localhost");
  const cases = [
    ["extra/binary.txt", runner("binary.txt")],
    ["extra/nul.txt", runner("nul.txt")],
    ["extra/bad.txt", runner("bad.txt")],
    ["extra/empty.txt", "recording holds no tick"],
    ["extra/comment.txt", "recording holds no tick"],
    ["extra/missing.txt", "cannot load the recording extra/missing.txt: 404"],
    [`${other}extra/course1.txt`, "is on another site"],
  ];
  for (const [address, words] of cases) {
    const page = await session.open(`?replay=${encodeURIComponent(address)}&fast`,
      desktop(1000, 600));
    const told = await problem(page);
    assert.ok(told.text.includes(words), `${address}: ${told.text} (want ${words})`);
    assert.deepEqual(told.without, ["Play without the recording",
      `${session.site.base}index.html`]);
    if (address === "extra/binary.txt") {
      await Promise.all([page.waitForNavigation(), page.click("#without")]);
      await page.waitForFunction(() => document.documentElement.dataset.state === "running",
        timeout);
    }
    await page.close();
  }
});

test("a recording made by another version plays, with a line saying so", async () => {
  const course1 = readFileSync(path.join(scratch, "course1.txt"), "latin1");
  writeFileSync(path.join(scratch, "old.txt"),
    "# Zembrolt 0.9.0 recording, 2026-01-01 12:00:00\n" + course1, "latin1");
  const old = await openPage("?replay=extra/old.txt&stop=30", desktop(1000, 600));
  await old.waitForFunction(() => document.documentElement.dataset.state === "stopped",
    timeout);
  const note = await old.$eval("#notice", (p) => ({ hidden: p.hidden, text: p.textContent }));
  assert.equal(note.hidden, false);
  assert.match(note.text,
    /^made by Zembrolt 0\.9\.0, this is \d+\.\d+\.\d+: it may play differently$/);
  assert.equal(await old.evaluate(() => window.zembroltTicks()), 30);
  await old.close();
  // Without a version line of another version, no line.
  const own = await openPage("?replay=extra/course1.txt&stop=30", desktop(1000, 600));
  await own.waitForFunction(() => document.documentElement.dataset.state === "stopped",
    timeout);
  assert.equal(await own.$eval("#notice", (p) => p.hidden), true);
  await own.close();
});

test("bad test switches are refused; Save recording during a replay saves that recording", async () => {
  for (const [query, words] of [["?fast", /"fast" plays a recording/],
    ["?replay=extra/course1.txt&stop=0.5", /"stop=0.5"/],
    ["?replay=extra/course1.txt&stop=-1", /"stop=-1"/],
    ["?replay=extra/course1.txt&stop=abc", /"stop=abc"/]]) {
    const page = await session.open(query, desktop(1000, 600));
    const told = await problem(page);
    assert.match(told.text, words, query);
    assert.ok(told.without !== null, query);
    await page.close();
  }
  const page = await openPage("?replay=extra/course1.txt&stop=30", desktop(1000, 600));
  await page.waitForFunction(() => document.documentElement.dataset.state === "stopped",
    timeout);
  assert.equal(await saveRecording(page, scratch),
    readFileSync(path.join(scratch, "course1.txt"), "latin1"));
  await page.close();
});

test("the hint line wraps on small windows and names the touch controls on touch screens", async () => {
  const page = await openPage("?step", desktop(600, 300));
  const bar = await rect(page, "#bar");
  const save = await rect(page, "#save");
  assert.ok(bar.top + bar.height <= 300 && bar.left >= 0 && bar.left + bar.width <= 600,
    JSON.stringify(bar));
  assert.ok(save.width > 0 && save.left >= 0 && save.left + save.width <= 600 &&
    save.top + save.height <= 300, JSON.stringify(save));
  assert.ok(await page.$eval("#bar", (b) => b.scrollWidth <= b.clientWidth));
  assert.ok(!intersect(bar, await rect(page, "#frame")));
  await page.close();

  const phone = await openPage("?step", touch(844, 390));
  const shown = (selector) => phone.$eval(selector, (e) => getComputedStyle(e).display);
  assert.equal(await shown(".keys"), "none");
  assert.equal(await shown(".touch-keys"), "inline");
  await phone.close();
});

function playingMusic(page) {
  return page.evaluate(() => window.zembroltAudio.playingMusic());
}

async function musicPlays(page) {
  await page.waitForFunction(() => {
    const m = window.zembroltAudio.playingMusic();
    return m && m.time > 0.2;
  }, timeout);
}

test("a hidden tab pauses the music; the turn-your-device overlay holds the game", async () => {
  const page = await openPage("", desktop(1300, 700));
  await page.mouse.click(...(await pageXY(page, 300, 450)));
  await musicPlays(page);
  const other = await session.browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === "hidden", timeout);
  assert.equal(await playingMusic(page), null, "music in a hidden tab");
  await page.bringToFront();
  await page.waitForFunction(() => window.zembroltAudio.playingMusic() !== null, timeout);
  await other.close();
  await page.close();

  // Upright, the replay waits under the overlay; turned, it plays.
  const phone = await openPage("?replay=extra/course1.txt", touch(390, 844));
  await frames(phone, 60);
  assert.equal(await phone.evaluate(() => window.zembroltTicks()), 0);
  await touch(844, 390)(phone);
  await phone.waitForFunction(() => window.zembroltTicks() > 0, timeout);
  await phone.close();
});

test("M and the mute button mute music and effects, remembered, never recorded", async () => {
  const page = await openPage("", desktop(1300, 700));
  await page.mouse.click(...(await pageXY(page, 300, 450)));
  await musicPlays(page);
  assert.equal((await playingMusic(page)).muted, false);
  await page.keyboard.press("KeyM");
  assert.equal((await playingMusic(page)).muted, true);
  assert.equal(await page.$eval("#mute", (b) => b.getAttribute("aria-pressed")), "true");
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.state === "running",
    timeout);
  await page.mouse.click(...(await pageXY(page, 300, 450)));
  await musicPlays(page);
  assert.equal((await playingMusic(page)).muted, true, "forgotten after a reload");
  await page.click("#mute");
  assert.equal((await playingMusic(page)).muted, false);
  await page.keyboard.press("Space");  // a game key: it never presses the button
  assert.equal((await playingMusic(page)).muted, false);
  await page.close();

  // The same input with and without M: the same recording.
  const recordings = [];
  for (const withM of [false, true]) {
    const stepped = await openPage("?step&trace", desktop(1300, 700));
    await step(stepped, 5);
    if (withM) await stepped.keyboard.down("KeyM");
    await step(stepped, 5);
    if (withM) await stepped.keyboard.up("KeyM");
    await step(stepped, 5);
    const recording = await saveRecording(stepped, scratch);
    recordings.push(recording.slice(recording.indexOf("\n")));
    await stepped.close();
  }
  assert.equal(recordings[1], recordings[0]);

  const phone = await openPage("?step", touch(844, 390));
  await tapControl(phone, "mute");
  assert.equal(await phone.$eval("#mute", (b) => b.getAttribute("aria-pressed")), "false",
    "remembered from the last page");
  await phone.close();
});

test("the page installs and plays without a network after the first visit", async () => {
  const site = await serve({ "/": path.join(webBuild, "site") });
  const page = await session.browser.newPage();
  await page.setViewport({ width: 1300, height: 700 });
  await page.goto(`${site.base}index.html?step&trace`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, timeout);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 20;
  }, timeout);

  site.server.closeAllConnections();
  await new Promise((resolve) => site.server.close(resolve));
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset.state === "running",
    timeout);
  await step(page, 3);
  await click(page, 610, 230);
  await step(page, 30);
  assert.equal((await lastTick(page)).level, 1);
  await musicPlays(page);
  await page.close();
});

test("the page's picture rule gives the window's answers", async () => {
  const page = await openPage("?step", desktop(800, 600));
  const differences = await page.evaluate(async () => {
    const { fitPicture } = await import("/page-source/fit.js");
    const game = window.zembroltGame;
    const found = [];
    for (let w = 0; w <= 8000; w += 23) {
      for (let h = 0; h <= 4500; h += 19) {
        for (const wholeOnly of [false, true]) {
          const js = fitPicture(w, h, 1200, 600, wholeOnly);
          const at = game._zembrolt_fit_picture(w, h, wholeOnly ? 1 : 0) >> 2;
          const wasm = [...game.HEAP32.subarray(at, at + 6)];
          const mine = [js.x, js.y, js.w, js.h, js.upscale, js.smooth ? 1 : 0];
          if (w > 0 && h > 0 && mine.join() !== wasm.join()) found.push([w, h, wholeOnly, mine, wasm]);
          if ((w === 0 || h === 0) && (js.w !== 0 || wasm[2] !== 0)) found.push([w, h]);
        }
      }
    }
    return found;
  });
  assert.deepEqual(differences.slice(0, 5), []);
  await page.close();
});

// A pad stubbed into navigator.getGamepads: the test presses its buttons
// and moves its stick between steps; its rumbles are kept.
function stubPad(page) {
  return page.evaluateOnNewDocument(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    const pad = { id: "Stub pad (STANDARD GAMEPAD)", index: 0, connected: true,
      mapping: "standard", timestamp: 0, buttons, axes: [0, 0, 0, 0], rumbles: [],
      vibrationActuator: {
        type: "dual-rumble",
        playEffect(type, effect) {
          pad.rumbles.push({ type, ...effect });
          return Promise.resolve("complete");
        },
      } };
    window.stubPad = pad;
    window.stubPadPlugged = false;
    navigator.getGamepads = () => [window.stubPadPlugged ? pad : null, null, null, null];
    // Plugged in and used: the browser announces it.
    window.plugStubPad = () => {
      window.stubPadPlugged = true;
      const announce = new Event("gamepadconnected");
      announce.gamepad = pad;
      dispatchEvent(announce);
    };
  });
}

test("a gamepad plays through the Gamepad API with the window's mapping, and rumbles", async () => {
  const page = await openPage("?step&trace", async (p) => {
    await desktop(1300, 700)(p);
    await stubPad(p);
  });
  const button = (index, down) => page.evaluate((i, d) => {
    window.stubPad.buttons[i].pressed = d;
    window.stubPad.buttons[i].value = d ? 1 : 0;
  }, index, down);
  const tap = async (index) => {
    await button(index, true);
    await step(page, 1);
    await button(index, false);
    await step(page, 1);
  };
  const stick = (x, y) => page.evaluate((a, b) => { window.stubPad.axes = [a, b, 0, 0]; }, x, y);
  const [A, B, X, up] = [0, 1, 2, 12];

  await step(page, 1);  // the menu is built
  await page.evaluate(() => window.plugStubPad());
  await step(page, 2);  // and the pad has seen it
  await tap(A);  // the focus starts on Play
  await step(page, 30);
  const start = await lastTick(page);
  assert.equal(start.level, 1);
  await stick(-0.9, 0.05);  // left, drifting a little down
  await step(page, 20);
  await stick(0, 0);
  await button(up, true);
  await step(page, 8);
  await button(up, false);
  await step(page, 1);
  const aimed = await lastTick(page);
  assert.ok(aimed.angle !== start.angle && aimed.power !== start.power, "aim and power");
  assert.deepEqual(await page.evaluate(() => window.stubPad.rumbles), []);
  await tap(A);
  await step(page, 10);
  assert.equal((await lastTick(page)).shots, 1);
  assert.deepEqual(await page.evaluate(() => window.stubPad.rumbles),
    [{ type: "dual-rumble", duration: 120, strongMagnitude: 0.4, weakMagnitude: 0.4 }]);
  await tap(X);  // the page mutes; the game never sees it
  assert.equal(await page.$eval("#mute", (b) => b.getAttribute("aria-pressed")), "true");
  await tap(B);  // back to the menu
  await step(page, 5);
  assert.equal((await lastTick(page)).level, 0);

  // Unplugged while the stick is held: nothing stays held.
  await tap(A);
  await step(page, 30);
  await stick(-0.9, 0);
  await step(page, 5);
  await page.evaluate(() => { window.stubPadPlugged = false; });
  await step(page, 1);
  const unplugged = await lastTick(page);
  await step(page, 10);
  assert.equal((await lastTick(page)).angle, unplugged.angle, "the stick stayed held");

  // What the pad did is in the recording: the native runner replays it to
  // the same trace.
  const recording = await saveRecording(page, scratch);
  const file = path.join(scratch, "pad_recording.txt");
  writeFileSync(file, recording);
  const native = runNative(["--trace", "-", file]);
  assert.equal(native.status, 0, native.stderr);
  assert.equal(native.stdout.split("\n").filter((l) => l.startsWith("{")).join("\n") + "\n",
    await page.evaluate(() => window.zembroltTrace));
  await page.close();
});
