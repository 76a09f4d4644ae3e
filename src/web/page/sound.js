// The game's sounds: one media element per player (web_audio.cpp asks for
// them), started on the first gesture as browsers require. The page mutes
// them all together and holds them while the game is paused (a hidden
// tab); the game itself never learns of either.
export function createSound() {
  const players = new Map();
  let next = 1;
  let unlocked = false;
  let muted = false;
  let held = false;  // paused by the page

  const start = (p) => {
    if (unlocked && !held) p.element.play().catch(() => {});
  };

  return {
    create(path, music) {
      const element = new Audio(path);
      element.preload = "auto";
      element.muted = muted;
      const id = next++;
      players.set(id, { element, music, wanted: false });
      return id;
    },
    play(id) {
      const p = players.get(id);
      if (!p) return;
      if (p.music) {
        for (const other of players.values()) {
          if (other !== p && other.music && other.wanted) {
            other.wanted = false;
            other.element.pause();
          }
        }
      }
      p.wanted = true;
      start(p);
    },
    rewind(id) {
      const p = players.get(id);
      if (p) p.element.currentTime = 0;
    },
    // As the game sees it: playing until the end, whatever the page holds.
    isPlaying(id) {
      const p = players.get(id);
      return !!p && p.wanted && !p.element.ended;
    },
    close(id) {
      const p = players.get(id);
      if (!p) return;
      p.wanted = false;
      p.element.pause();
      players.delete(id);
    },
    unlock() {
      if (unlocked) return;
      unlocked = true;
      for (const p of players.values()) {
        if (p.wanted && p.music) start(p);
      }
    },
    // The game is paused (true) or goes on (false): what was playing stops
    // where it is and goes on from there.
    hold(on) {
      if (held === on) return;
      held = on;
      for (const p of players.values()) {
        if (!p.wanted || p.element.ended) continue;
        if (on) p.element.pause();
        else start(p);
      }
    },
    setMuted(on) {
      muted = on;
      for (const p of players.values()) p.element.muted = on;
    },
    get muted() {
      return muted;
    },
    // What the tests look at: the music playing now.
    playingMusic() {
      for (const p of players.values()) {
        if (p.music && !p.element.paused) {
          return { src: p.element.src, time: p.element.currentTime,
            muted: p.element.muted };
        }
      }
      return null;
    },
  };
}
