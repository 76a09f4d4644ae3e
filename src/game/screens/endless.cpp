#include "game/screens/endless.h"

#include <cinttypes>
#include <cstdio>

#include "game/catalogue.h"
#include "game/music.h"
#include "game/screen.h"
#include "game/screens/course.h"
#include "game/tick.h"

namespace zembrolt {

namespace {

// Hole `number` from the catalogue; when it is not ready the tick stops
// here and waits for it.
const EndlessHole* holeOrWait(Tick& t, int number) {
  const EndlessHole* hole = t.catalogue.endlessHole(number);
  if (!hole) t.outcome.waitingForHole = number;
  return hole;
}

void buildHole(Tick& t, const EndlessHole& hole) {
  buildCourse(t, hole.design, ScreenId::endless);
  t.state.endless.par = hole.par;
}

// The hole just sunk goes on the card.
void finishHole(EndlessState& e, int strokes) {
  EndlessProgress& p = e.progress;
  p.strokesByHole.push_back(strokes);
  p.strokes += strokes;
  p.par += e.par;
  ++p.hole;
}

}  // namespace

void set_endless(Tick& t) {
  const EndlessHole* hole = holeOrWait(t, t.state.endless.progress.hole);
  if (hole) buildHole(t, *hole);
}

// The next hole is looked for first, so a tick that must wait for it has
// changed nothing a host would keep.
void endlessWin(Tick& t) {
  GameState& s = t.state;
  const EndlessHole* next = holeOrWait(t, s.endless.progress.hole + 1);
  if (!next) return;
  playEffect(t, Effect::Win);
  t.outcome.holed = true;
  finishHole(s.endless, s.screen.shotsTaken);
  t.outcome.progressChanged = true;
  buildHole(t, *next);
  t.say("GG\n");
}

void drawEndlessCounter(const GameState& s, Screen& screen) {
  const EndlessProgress& p = s.endless.progress;
  char text[96];
  std::snprintf(text, sizeof text,
                "Hole %d  Par %d  Strokes %d  Total %+" PRId64, p.hole,
                s.endless.par, s.screen.shotsTaken, p.strokes - p.par);
  screen.print(text);
}

}  // namespace zembrolt
