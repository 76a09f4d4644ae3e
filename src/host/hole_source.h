// Where a session's endless holes come from. Proving a hole takes a few
// milliseconds, now and then most of a second, so a host that draws frames
// proves ahead, away from its frames (a thread of its own on the desktop, a
// Web Worker in the browser) and answers only what is ready; the runner
// proves on the spot. The session asks without waiting and, when a tick
// needed a hole that was not ready, keeps nothing of that tick and runs it
// again once the hole is there (host/session.h).
#pragma once

#include <map>

#include "game/endless_holes.h"

namespace zembrolt {

class HoleSource {
 public:
  virtual ~HoleSource() = default;
  // Hole `number` when it is ready, else nullptr; never waits for a proof
  // being made elsewhere. A hole answered stays ready, at the same address,
  // until holes two or more past it have been asked for.
  virtual const EndlessHole* hole(int number) = 0;
  // The hole the game will ask for next (the player's current hole on the
  // menus, the one after it while a hole is played): a source that proves
  // ahead starts on it now. Asked again for each new hole.
  virtual void prepare(int number) = 0;
  // Whether hole(number) would answer now: the session runs a tick on the
  // game itself, not on a copy, when the one hole it may need is ready.
  virtual bool ready(int number) { return hole(number) != nullptr; }
};

// Proves each hole the moment it is asked for, so every hole is ready: the
// tick that needs one takes as long as its proof. The runner's source, and
// every host's until it has one that proves ahead.
class ProvingHoleSource final : public HoleSource {
 public:
  const EndlessHole* hole(int number) override;
  void prepare(int) override {}
  bool ready(int) override { return true; }  // proven when asked

 private:
  std::map<int, EndlessHole> proven_;
};

}  // namespace zembrolt
