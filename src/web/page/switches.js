// The page's switches in its address (index.html?replay=URL&fast&stop=N
// &trace, or ?step): read and checked at once, so a bad one is refused
// with a message instead of being ignored. Other parameters (a portal's
// own) are left alone.

const flags = ["fast", "trace", "step"];
export const switchNames = ["replay", "stop", ...flags];

// {replay, fast, stop, trace, step} from a URLSearchParams; throws an
// Error naming the switch that is wrong.
export function readSwitches(query) {
  const switches = { replay: null, fast: false, stop: 0, trace: false,
    step: false };
  for (const flag of flags) {
    if (!query.has(flag)) continue;
    if (query.get(flag) !== "") throw new Error(`"${flag}" takes no value`);
    switches[flag] = true;
  }
  if (query.has("replay")) {
    switches.replay = query.get("replay");
    if (switches.replay === "") {
      throw new Error('"replay=" needs the address of a recording');
    }
  }
  if (query.has("stop")) switches.stop = tickCount(query.get("stop"));
  if (switches.fast && !switches.replay) {
    throw new Error('"fast" plays a recording: add "replay=" and its address');
  }
  if (switches.fast && switches.step) {
    throw new Error('"fast" and "step" do not go together');
  }
  return switches;
}

// A tick number as the runner takes one: digits only, at least 1.
function tickCount(text) {
  if (!/^[0-9]{1,15}$/.test(text) || Number(text) < 1) {
    throw new Error(`"stop=${text}" wants a whole number of ticks, 1 or more`);
  }
  return Number(text);
}

// The same address without the recording and the test switches: the game
// as a visitor plays it.
export function plainAddress(href) {
  const url = new URL(href);
  for (const name of switchNames) url.searchParams.delete(name);
  return url.href;
}

// Whether a recording's address is on this page's own site.
export function sameSite(address, pageHref) {
  return new URL(address, pageHref).origin === new URL(pageHref).origin;
}
