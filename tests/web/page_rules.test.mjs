// The page's own rules without a browser: the picture's scale, where the
// touch controls go, and the switches in its address.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const modules = path.join(process.env.ZEMBROLT_SOURCE_DIR, "src", "web", "page");
const { fitPicture, layOut, controlGroups } =
  await import(pathToFileURL(path.join(modules, "fit.js")));
const { readSwitches, plainAddress, sameSite } =
  await import(pathToFileURL(path.join(modules, "switches.js")));

const fit = (w, h, wholeOnly = false) => fitPicture(w, h, 1200, 600, wholeOnly);

test("the picture: the largest whole multiple, else sharp scaling to the size that fits", () => {
  const whole = (x, y, n) => ({ x, y, w: 1200 * n, h: 600 * n, upscale: n, smooth: false });
  const sharp = (x, y, w, h, n) => ({ x, y, w, h, upscale: n, smooth: true });
  const cases = [
    // area, whole pixels only, answer
    [[1920, 1080], false, sharp(0, 60, 1920, 960, 2)],  // 1x would leave 37 %
    [[1920, 1080], true, whole(360, 240, 1)],
    [[2560, 1440], false, whole(80, 120, 2)],
    [[3840, 2160], false, whole(120, 180, 3)],
    [[7680, 4320], false, whole(240, 360, 6)],
    [[1366, 768], false, whole(83, 84, 1)],
    [[1600, 900], false, whole(200, 150, 1)],  // three quarters exactly
    [[1601, 900], false, sharp(0, 50, 1601, 800, 2)],
    [[3599, 1799], false, sharp(0, 0, 3598, 1799, 3)],
    [[800, 600], false, sharp(0, 100, 800, 400, 1)],  // smaller: scaled down
    [[800, 600], true, sharp(0, 100, 800, 400, 1)],
    [[1300, 5000], false, whole(50, 2200, 1)],
    [[1, 1], false, sharp(0, 0, 1, 1, 1)],
    [[0, 600], false, { x: 0, y: 0, w: 0, h: 0, upscale: 1, smooth: false }],
  ];
  for (const [[w, h], wholeOnly, answer] of cases) {
    assert.deepEqual(fit(w, h, wholeOnly), answer, `${w}x${h} ${wholeOnly}`);
  }
});

test("the picture always fits its area, centred, of the game's shape", () => {
  for (let w = 1; w <= 8000; w += 37) {
    for (let h = 1; h <= 4500; h += 41) {
      const f = fit(w, h);
      const where = `${w}x${h}`;
      assert.ok(f.x >= 0 && f.y >= 0 && f.x + f.w <= w && f.y + f.h <= h, where);
      assert.ok(Math.abs(f.w - 2 * f.h) <= 1, where);
      assert.ok(Math.abs(w - f.w - 2 * f.x) <= 1 && Math.abs(h - f.h - 2 * f.y) <= 1, where);
      if (f.smooth) {
        assert.ok(f.upscale <= 3 && f.w < f.upscale * 1200, where);
        assert.ok(4 * (f.upscale - 1) * 1200 < 3 * f.w, where);
      } else {
        assert.equal(f.w, f.upscale * 1200, where);
      }
    }
  }
});

const intersect = (a, b) => a.left < b.left + b.width && b.left < a.left + a.width &&
  a.top < b.top + b.height && b.top < a.top + a.height;
const box = (c) => ({ left: c.left, top: c.top, width: c.size, height: c.size });
const centre = (c) => [c.left + c.size / 2, c.top + c.size / 2];
const distance = (a, b) => Math.hypot(centre(a)[0] - centre(b)[0], centre(a)[1] - centre(b)[1]);
// The bar wraps to more lines when narrower.
const barHeight = (width) => (width < 500 ? 60 : width < 900 ? 40 : 20);

test("touch controls stay off the picture, the bar and each other, the menu button far from aim and power", () => {
  const names = Object.values(controlGroups).flat();
  for (let w = 320; w <= 2800; w += 41) {
    for (let h = 240; h <= 2000; h += 43) {
      for (const [dpr, fullscreen] of [[1, false], [2, false], [3, true], [1.25, false]]) {
        const where = `${w}x${h} dpr ${dpr}${fullscreen ? " fullscreen" : ""}`;
        const placed = layOut({ width: w, height: h, dpr, touch: true, fullscreen,
          wholeOnly: false }, barHeight);
        const picture = placed.picture;
        assert.ok(picture.width > 0, where);
        assert.ok(picture.left >= 0 && picture.top >= 0 &&
          picture.left + picture.width <= w && picture.top + picture.height <= h, where);
        const bar = placed.bar && { ...placed.bar, height: barHeight(placed.bar.width) };
        assert.equal(bar === null, fullscreen, where);
        if (bar) assert.ok(!intersect(bar, picture) && bar.top + bar.height <= h, where);
        assert.deepEqual(Object.keys(placed.controls).sort(), [...names].sort(), where);
        for (const name of names) {
          const c = placed.controls[name];
          assert.ok(!intersect(box(c), picture), `${where}: ${name} on the picture`);
          if (bar) assert.ok(!intersect(box(c), bar), `${where}: ${name} on the bar`);
          assert.ok(c.left >= 0 && c.top >= 0 && c.left + c.size <= w &&
            c.top + c.size <= h, `${where}: ${name} off the screen`);
          for (const other of names) {
            if (other !== name) {
              assert.ok(!intersect(box(c), box(placed.controls[other])),
                `${where}: ${name} on ${other}`);
            }
          }
        }
        const menu = placed.controls.menu;
        for (const name of [...controlGroups.aim, ...controlGroups.power]) {
          assert.ok(distance(menu, placed.controls[name]) >= 2 * menu.size,
            `${where}: the menu button near ${name}`);
        }
      }
    }
  }
});

test("touch controls use the letterbox: a tablet keeps the picture as wide as the screen", () => {
  const at = (w, h) => layOut({ width: w, height: h, dpr: 1, touch: true,
    fullscreen: false, wholeOnly: false }, barHeight).picture;
  assert.equal(at(1024, 768).width, 1024);
  assert.equal(at(1366, 1024).width, 1200);  // 1x fills most of it: whole pixels
  assert.equal(at(390, 844).width, 390);
  // A phone held sideways: columns at the sides, the picture as tall as
  // the bar leaves it.
  const phone = at(844, 390);
  assert.ok(phone.width >= 640, `${phone.width}`);
});

test("without touch: the picture over the bar, centred, whole multiples on device pixels", () => {
  const placed = (w, h, dpr, fullscreen = false) => layOut({ width: w, height: h, dpr,
    touch: false, fullscreen, wholeOnly: false }, () => 30);
  const a = placed(1300, 700, 1);
  assert.deepEqual([a.picture.width, a.picture.height, a.picture.size.upscale], [1200, 600, 1]);
  assert.equal(a.picture.left, 50);
  assert.equal(a.bar.top, a.picture.top + 600 + 6);
  assert.deepEqual(Object.keys(a.controls), []);
  // 1280x720 CSS pixels on a display of density 2: 2x in device pixels.
  const b = placed(1280, 720, 2);
  assert.deepEqual([b.picture.width, b.picture.size.w, b.picture.size.smooth],
    [1200, 2400, false]);
  const c = placed(1920, 1080, 1, true);
  assert.equal(c.bar, null);
  assert.deepEqual([c.picture.width, c.picture.height, c.picture.top], [1920, 960, 60]);
});

test("switches: good ones are read, bad ones refused with what is wrong", () => {
  const read = (q) => readSwitches(new URLSearchParams(q));
  assert.deepEqual(read("replay=a.txt&fast&stop=120&trace"),
    { replay: "a.txt", fast: true, stop: 120, trace: true, step: false });
  assert.deepEqual(read("step&trace&utm_source=portal"),
    { replay: null, fast: false, stop: 0, trace: true, step: true });
  assert.deepEqual(read("stop=5"),
    { replay: null, fast: false, stop: 5, trace: false, step: false });
  const refused = [
    ["fast", /"fast" plays a recording/],
    ["replay=&fast", /needs the address of a recording/],
    ["replay=a.txt&stop=0.5", /"stop=0.5" wants a whole number/],
    ["replay=a.txt&stop=-1", /"stop=-1" wants a whole number/],
    ["replay=a.txt&stop=abc", /"stop=abc"/],
    ["replay=a.txt&stop=0", /"stop=0"/],
    ["replay=a.txt&stop=", /"stop="/],
    ["replay=a.txt&stop=1e3", /"stop=1e3"/],
    ["replay=a.txt&fast&step", /do not go together/],
    ["trace=yes", /"trace" takes no value/],
  ];
  for (const [query, message] of refused) {
    assert.throws(() => read(query), message, query);
  }
});

test("the address without the switches, and recordings of other sites", () => {
  assert.equal(plainAddress("https://a.example/games/z/index.html?replay=r.txt&fast&stop=3&trace&ref=portal"),
    "https://a.example/games/z/index.html?ref=portal");
  assert.equal(plainAddress("http://127.0.0.1:8/index.html?step"), "http://127.0.0.1:8/index.html");
  const page = "https://a.example/games/z/index.html";
  assert.ok(sameSite("r.txt", page));
  assert.ok(sameSite("/other/r.txt", page));
  assert.ok(!sameSite("https://b.example/r.txt", page));
  assert.ok(!sameSite("//b.example/r.txt", page));
  assert.ok(!sameSite("http://a.example/r.txt", page));
});
