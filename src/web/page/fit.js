// Where the picture, the touch controls and the hint bar go in the window:
// plain functions of the window's size, so node can test them alone.

export const gameWidth = 1200;
export const gameHeight = 600;

// How the picture fills an area of areaW x areaH device pixels: the rule
// of the desktop's window, host/picture_fit.h, line for line (a browser
// test holds the two to the same answers). The largest whole multiple k
// of the picture, shown k by k pixels for each of its pixels, unless it
// reaches less than three quarters of the largest fit of the same shape:
// then that fit, sharp: enlarged by nearest neighbour to k + 1 times, then
// smoothly scaled down. `wholeOnly` keeps k wherever k >= 1. Answers
// {x, y, w, h, upscale, smooth}, centred in the area; all 0 for an empty
// area.
export function fitPicture(areaW, areaH, pictureW, pictureH, wholeOnly) {
  if (areaW < 1 || areaH < 1 || pictureW < 1 || pictureH < 1) {
    return { x: 0, y: 0, w: 0, h: 0, upscale: 1, smooth: false };
  }
  const centred = (w, h, upscale, smooth) => ({ x: Math.floor((areaW - w) / 2),
    y: Math.floor((areaH - h) / 2), w, h, upscale, smooth });
  const k = Math.min(Math.floor(areaW / pictureW), Math.floor(areaH / pictureH));
  const nearFit = 4 * k * pictureW >= 3 * areaW || 4 * k * pictureH >= 3 * areaH;
  if (k >= 1 && (nearFit || wholeOnly)) {
    return centred(k * pictureW, k * pictureH, k, false);
  }
  const widthLimits = areaW * pictureH <= areaH * pictureW;
  const w = widthLimits ? areaW : Math.floor((areaH * pictureW) / pictureH);
  const h = widthLimits ? Math.floor((areaW * pictureH) / pictureW) : areaH;
  return centred(Math.max(1, w), Math.max(1, h), k + 1, true);
}

// Touch controls: the aim pair, the power pair with the strike, and the
// tools (back to the menu, fullscreen, mute), in the order they stack.
export const controlGroups = {
  aim: ["left", "right"],
  power: ["up", "down", "strike"],
  tools: ["menu", "fullscreen", "mute"],
};
const margin = 8;  // CSS pixels around the controls
const gap = 8;     // between the buttons of a group
const barGap = 6;  // between the picture and the bar

// Places everything in a window of `view` ({width, height, dpr, touch,
// fullscreen, wholeOnly}, CSS pixels). `barHeight(width)` is the hint
// bar's height when given that width (it wraps). Without touch the bar
// goes under the picture; with touch, of the ways to put the controls
// around the picture (one row under it, a column each side, a row above
// and one below) the one that leaves the largest picture wins. Nothing
// overlaps the picture. Answers {picture: {left, top, width, height,
// size}, bar: {left, top, width} or null, controls: {name: {left, top,
// size}}}; size is fitPicture's answer in device pixels.
export function layOut(view, barHeight) {
  if (!view.touch) return plainLayout(view, barHeight);
  const size = buttonSize(view);
  const layouts = [rowLayout, sideLayout, twoRowLayout]
    .map((place) => place(view, barHeight, size))
    .filter((layout) => layout !== null);
  return layouts.reduce((best, l) =>
    l.picture.width > best.picture.width ? l : best);
}

// Buttons of 40 to 64 CSS pixels, smaller only where a column of five
// (the power and the tools) would not fit the height.
function buttonSize(view) {
  const wanted = Math.min(64, Math.max(40, Math.round(
      Math.min(view.width, view.height) / 7)));
  const column = Math.floor((view.height - 2 * margin - 3 * gap) / 6);
  return Math.max(24, Math.min(wanted, column));
}

function plainLayout(view, barHeight) {
  const bar = view.fullscreen ? 0 : barHeight(view.width);
  const area = { left: 0, top: 0, width: view.width, height: view.height };
  return placePicture(view, area, bar, {});
}

// The picture centred in `area` with the bar (`bar` pixels high, 0: none)
// under it, the two together centred in the area's height.
function placePicture(view, area, bar, controls) {
  const room = Math.max(0, area.height - (bar > 0 ? bar + barGap : 0));
  const size = fitPicture(Math.floor(area.width * view.dpr),
      Math.floor(room * view.dpr), gameWidth, gameHeight, view.wholeOnly);
  const width = size.w / view.dpr;
  const height = size.h / view.dpr;
  const used = height + (bar > 0 ? bar + barGap : 0);
  const left = snap(area.left + (area.width - width) / 2, view.dpr);
  const top = snap(area.top + (area.height - used) / 2, view.dpr);
  return {
    picture: { left, top, width, height, size },
    bar: bar > 0 ? { left: area.left, top: top + height + barGap,
      width: area.width } : null,
    controls,
  };
}

// Whole device pixels, so whole-multiple pictures stay crisp.
function snap(cssPixels, dpr) {
  return Math.max(0, Math.floor(cssPixels * dpr)) / dpr;
}

// A group of buttons in a line from (left, top), `dx`/`dy` apart.
function line(controls, names, left, top, dx, dy) {
  names.forEach((name, i) => {
    controls[name] = { left: left + i * dx, top: top + i * dy };
  });
}

function withSize(controls, size) {
  for (const c of Object.values(controls)) c.size = size;
  return controls;
}

function groupWidth(names, size) {
  return names.length * size + (names.length - 1) * gap;
}

function barOf(view, barHeight, width) {
  return view.fullscreen ? 0 : barHeight(width);
}

// One row under the picture: aim at the left, power at the right, the
// tools in the middle, at least a button's width from either.
function rowLayout(view, barHeight, size) {
  const { aim, power, tools } = controlGroups;
  const needed = 2 * margin + groupWidth(aim, size) + groupWidth(power, size) +
      groupWidth(tools, size) + 2 * size;
  if (view.width < needed) return null;
  const row = size + 2 * margin;
  const top = view.height - margin - size;
  const controls = {};
  line(controls, aim, margin, top, size + gap, 0);
  line(controls, power, view.width - margin - groupWidth(power, size), top,
      size + gap, 0);
  line(controls, tools, (view.width - groupWidth(tools, size)) / 2, top,
      size + gap, 0);
  const area = { left: 0, top: 0, width: view.width, height: view.height - row };
  return placePicture(view, area, barOf(view, barHeight, view.width),
      withSize(controls, size));
}

// A column each side: the menu button alone at the top left, far from the
// aim buttons at the bottom left; fullscreen and mute at the top right,
// power and strike at the bottom right.
function sideLayout(view, barHeight, size) {
  const { aim, power } = controlGroups;
  const column = size + 2 * margin;
  const step = size + gap;
  const controls = {};
  line(controls, ["menu"], margin, margin, 0, 0);
  line(controls, aim, margin, view.height - margin - groupWidth(aim, size), 0, step);
  const right = view.width - margin - size;
  line(controls, ["fullscreen", "mute"], right, margin, 0, step);
  line(controls, power, right, view.height - margin - groupWidth(power, size),
      0, step);
  const area = { left: column, top: 0, width: view.width - 2 * column,
    height: view.height };
  if (area.width <= 0) return null;
  return placePicture(view, area, barOf(view, barHeight, area.width),
      withSize(controls, size));
}

// A row above the picture for the tools and one under it (and under the
// bar) for aim and power: tall screens, phones held upright.
function twoRowLayout(view, barHeight, size) {
  const { aim, power, tools } = controlGroups;
  const row = size + 2 * margin;
  const step = size + gap;
  const controls = {};
  line(controls, tools, (view.width - groupWidth(tools, size)) / 2, margin,
      step, 0);
  const bottom = view.height - margin - size;
  line(controls, aim, margin, bottom, step, 0);
  line(controls, power, view.width - margin - groupWidth(power, size), bottom,
      step, 0);
  const area = { left: 0, top: row, width: view.width,
    height: view.height - 2 * row };
  return placePicture(view, area, barOf(view, barHeight, view.width),
      withSize(controls, size));
}
