// The endless screen: proven holes one after another, each built by the
// courses' builder under level number 6, the next one in the same tick as
// a win. The holes come from the catalogue; a tick that needs one that is
// not ready stops and waits (TickOutcome::waitingForHole).
#pragma once

namespace zembrolt {

struct Tick;
struct GameState;
class Screen;

// Build: the player's current hole (the progress's).
void set_endless(Tick& t);

// Step, for a ball in the hole: the win sound, the progress moved on, the
// next hole, "GG".
void endlessWin(Tick& t);

// Draw: "Hole 37  Par 2  Strokes 1  Total +4": the hole's number and par,
// the strokes on it so far, the finished holes' strokes against their par.
void drawEndlessCounter(const GameState& s, Screen& screen);

}  // namespace zembrolt
