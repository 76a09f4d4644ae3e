// Where the picture, the touch controls and the hint bar go in the window:
// plain functions of the window's size, so node can test them alone.

export const gameWidth = 1200;
export const gameHeight = 600;

// The picture's size for a room of this many device pixels. The largest
// whole multiple of 1200x600 that fits, unless it leaves more than a
// quarter of the room's width or height unused: then the size that fits,
// made sharp by a nearest-neighbour upscale by `factor` (the next whole
// factor) and a smooth downscale. `wholeOnly` keeps whole multiples
// wherever one fits. {width, height, factor, sharp}.
export function pictureSize(roomWidth, roomHeight, wholeOnly = false) {
  const fit = Math.min(roomWidth / gameWidth, roomHeight / gameHeight);
  const whole = Math.floor(fit);
  const wholeSize = { width: whole * gameWidth, height: whole * gameHeight,
    factor: whole, sharp: false };
  if (whole >= 1 && (wholeOnly || (roomWidth - wholeSize.width <= roomWidth / 4 &&
      roomHeight - wholeSize.height <= roomHeight / 4))) {
    return wholeSize;
  }
  const height = Math.max(1, Math.floor(Math.min(
      (roomWidth * gameHeight) / gameWidth, roomHeight)));
  if (whole >= 1 && height === wholeSize.height) return wholeSize;
  return { width: (height * gameWidth) / gameHeight, height,
    factor: Math.max(1, Math.ceil(fit)), sharp: true };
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
// size}}}; size is pictureSize's answer in device pixels.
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
  const size = pictureSize(Math.floor(area.width * view.dpr),
      Math.floor(room * view.dpr), view.wholeOnly);
  const width = size.width / view.dpr;
  const height = size.height / view.dpr;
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
