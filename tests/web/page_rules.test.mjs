// The page's own rules without a browser: the picture's scale, where the
// touch controls go, and the switches in its address.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";

const site = path.join(process.env.ZEMBROLT_SOURCE_DIR, "src", "web", "site");
const { pictureSize, layOut, controlGroups } =
  await import(pathToFileURL(path.join(site, "fit.js")));
const { readSwitches, plainAddress, sameSite } =
  await import(pathToFileURL(path.join(site, "switches.js")));

test("the picture: the largest whole multiple, else sharp scaling to the size that fits", () => {
  const whole = (n) => ({ width: 1200 * n, height: 600 * n, factor: n, sharp: false });
  const sharp = (width, factor) => ({ width, height: width / 2, factor, sharp: true });
  const cases = [
    // room, whole pixels only, answer
    [[1200, 600], false, whole(1)],
    [[1300, 700], false, whole(1)],
    [[1366, 768], false, whole(1)],  // 12 % and 22 % unused
    [[1600, 800], false, whole(1)],  // exactly a quarter unused each way
    [[1601, 800], false, sharp(1600, 2)],
    [[1600, 801], false, sharp(1600, 2)],
    [[1920, 1080], false, sharp(1920, 2)],  // 1x would leave 38 % of the width
    [[1920, 1080], true, whole(1)],
    [[2560, 1440], false, whole(2)],
    [[3840, 2160], false, whole(3)],
    [[7680, 4320], false, whole(6)],
    [[3000, 1400], false, whole(2)],
    [[3300, 1400], false, sharp(2800, 3)],
    [[1200, 2000], false, whole(1)],  // the sharp size would be the same
    [[800, 600], false, sharp(800, 1)],  // smaller than 1x: a smooth downscale
    [[800, 600], true, sharp(800, 1)],   // no whole multiple fits
    [[844, 390], false, sharp(780, 1)],
    [[3, 1], false, sharp(2, 1)],
  ];
  for (const [[w, h], wholeOnly, answer] of cases) {
    assert.deepEqual(pictureSize(w, h, wholeOnly), answer, `${w}x${h} ${wholeOnly}`);
  }
});

test("the picture always fits its room at 2:1, at least as large as the whole multiple", () => {
  for (let w = 1; w < 4000; w += 37) {
    for (let h = 1; h < 2500; h += 29) {
      for (const wholeOnly of [false, true]) {
        const size = pictureSize(w, h, wholeOnly);
        const where = `${w}x${h} ${wholeOnly}`;
        assert.ok(size.width <= Math.max(w, 2) && size.height <= Math.max(h, 1), where);
        assert.equal(size.width, 2 * size.height, where);
        const n = Math.floor(Math.min(w / 1200, h / 600));
        assert.ok(size.height >= 600 * n, where);
        if (size.sharp) {
          assert.equal(size.factor, Math.max(1, Math.ceil(Math.min(w / 1200, h / 600))), where);
          assert.ok(size.height >= h - 1 || size.width >= w - 2, `${where}: fills a side`);
        } else {
          assert.equal(size.height, 600 * size.factor, where);
        }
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
  assert.equal(at(1366, 1024).width, 1366);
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
  assert.deepEqual([a.picture.width, a.picture.height, a.picture.size.factor], [1200, 600, 1]);
  assert.equal(a.picture.left, 50);
  assert.equal(a.bar.top, a.picture.top + 600 + 6);
  assert.deepEqual(Object.keys(a.controls), []);
  // 1280x720 CSS pixels on a display of density 2: 2x in device pixels.
  const b = placed(1280, 720, 2);
  assert.deepEqual([b.picture.width, b.picture.size.width, b.picture.size.sharp],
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
