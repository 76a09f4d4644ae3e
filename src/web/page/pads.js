// Gamepads through the Gamepad API, polled before every frame and handed
// to the pads' logic the window uses too (host/pad_input.h, in the
// WebAssembly): buttons on the keys' rows, the stick, the menu focus, the
// mute button. Pads of the "standard" mapping only: others number their
// buttons as they please.
//
// Nothing is polled until a pad is there or announces itself
// ("gamepadconnected", which browsers send once a pad is used on the page).
export function createPads(game, pressed) {
  let present = new Set();  // indices of the pads told to the game
  const standardPads = () => [...(navigator.getGamepads?.() ?? [])]
    .filter((pad) => pad && pad.connected && pad.mapping === "standard");
  let announced = standardPads().length > 0;
  addEventListener("gamepadconnected", () => { announced = true; });
  return {
    get active() {
      return announced;
    },
    poll() {
      const now = new Set();
      for (const pad of standardPads()) {
        let buttons = 0;
        pad.buttons.forEach((button, i) => {
          if (button.pressed && i < 32) buttons |= 1 << i;
        });
        if (buttons !== 0) pressed();
        game._zembrolt_pad(pad.index, buttons >>> 0, pad.axes[0] ?? 0, pad.axes[1] ?? 0);
        now.add(pad.index);
      }
      for (const index of present) {
        if (!now.has(index)) game._zembrolt_pad_gone(index);
      }
      present = now;
    },
    // A pulse on every pad that can: strength 0..1.
    rumble(strength, milliseconds) {
      for (const pad of standardPads()) {
        pad.vibrationActuator?.playEffect("dual-rumble", { duration: milliseconds,
          strongMagnitude: strength, weakMagnitude: strength }).catch(() => {});
      }
    },
  };
}
