// The search's lab: the game's own step run on copies of its state, from a
// fresh game that opens the drop-down menu and clicks Endless, exactly as
// the proof's script does from its first tick. Its catalogue needs no
// files (the pictures only change the looks, never the physics), answers
// the candidate for the hole being proven and nothing for the next one, so
// a sinking shot shows as a tick that waits for the next hole. Nothing
// here is shared between labs: each may run on a thread of its own.
#pragma once

#include <vector>

#include "endless/search.h"
#include "game/catalogue.h"
#include "game/endless_holes.h"
#include "game/game_state.h"
#include "game/input.h"
#include "game/outcome.h"

namespace zembrolt::endless {

// A run of ticks on one held input.
struct HeldFor {
  TickInput input;
  int ticks = 0;
};

// The proof's first ticks from the game's start: the cursor on the menu
// button opens the drop-down menu, then a click on Endless. The cursor
// stays there for the shots.
std::vector<HeldFor> openingTicks();

// A shot's ticks up to the strike: the aim presses (Left, or Right when
// negative), the power presses (Up, or Down), a tick with every key
// released, the strike. The cursor stays where the opening left it.
std::vector<HeldFor> shotPresses(int aim, int power);

// A tick of waiting for the ball: nothing held, the cursor on Endless.
TickInput waitingTick();

class HoleLab {
 public:
  using State = GameState;

  // Hole `number` built from `candidate`, the ball on its tee.
  HoleLab(int number, const CourseDesign& candidate);

  const GameState& tee() const { return tee_; }

  // The shot's presses, then ticks until the ball rests or sinks, `cap`
  // ticks at most (the strike tick counts).
  Outcome<GameState> strike(const GameState& from, int aim, int power,
                            int cap) const;

  static int aimOf(const GameState& s);    // angle, in aim presses from 0
  static int powerOf(const GameState& s);  // power, in power presses (0.1)
  static Spot spot(const GameState& s);    // the ball's top-left corner

 private:
  // Pictures without files, every sound playable, this one hole.
  class Lookups final : public Catalogue {
   public:
    explicit Lookups(EndlessHole hole) : hole_(std::move(hole)) {}
    std::optional<PictureInfo> picture(PictureId id) const override;
    bool sound(const std::string&, SoundKind, std::string&) const override {
      return true;
    }
    bool musicPlaying() const override { return true; }
    const EndlessHole* endlessHole(int number) const override;

   private:
    EndlessHole hole_;
  };

  TickOutcome tick(GameState& s, const TickInput& input) const;
  bool sunk(const TickOutcome& o) const;

  int number_;
  Lookups lookups_;
  GameState tee_;
};

}  // namespace zembrolt::endless
