// Logic-only benchmarks of the tick; the frame budget is 16.7 ms.
#include <benchmark/benchmark.h>

#include "game/ball.h"
#include "game/courses.h"
#include "game/game.h"
#include "game/screens/course.h"
#include "game/tick.h"
#include "host/session.h"
#include "null_platform.h"

namespace zembrolt::bench {
namespace {

// The game after its first tick, on the do-nothing platform.
struct Game {
  NullScreen screen;
  NullAudio audio;
  TickInput input;
  Session session{
      SessionParts{.screen = screen, .pictures = screen, .audio = audio}};
  Game() {
    session.start();
    tick();
  }
  void tick() { session.tick(input); }
};

// The ball resting on course 1: its preview is rebuilt on every tick.
void BM_RestingTick(benchmark::State& state) {
  Game s;
  s.session.apply([](Tick& t) { set_first_level(t); });
  for (auto _ : state) s.tick();
}
BENCHMARK(BM_RestingTick);

// The cursor on the menu button: eight menu pictures appended per tick.
void BM_MenuButtonHoverTick(benchmark::State& state) {
  Game s;
  s.input.cursorX = 1150;
  s.input.cursorY = 30;
  for (auto _ : state) s.tick();
}
BENCHMARK(BM_MenuButtonHoverTick);

// A ball in flight among course 2's boxes and pipes (the shot is replayed
// whenever the ball comes to rest). Course 2 has no slopes, whose bounces
// would print.
void BM_FlightTick(benchmark::State& state) {
  Game s;
  GameState game = s.session.state();
  const FrozenCatalogue catalogue(s.screen);
  TickOutcome outcome;
  Tick t{game, catalogue, outcome};
  for (auto _ : state) {
    if (game.player.isGrounded) {
      state.PauseTiming();
      set_second_level(t);
      hit(t, game.player, 0.8, 12);
      outcome = TickOutcome{};
      state.ResumeTiming();
    }
    applyNaturalForces(t, game.player);
    move(t, game.player);
  }
}
BENCHMARK(BM_FlightTick);

void BM_BuildCourse(benchmark::State& state) {
  Game s;
  const int course = static_cast<int>(state.range(0));
  for (auto _ : state) s.session.apply([course](Tick& t) { set_course(t, course); });
}
BENCHMARK(BM_BuildCourse)->DenseRange(1, courseCount());

}  // namespace
}  // namespace zembrolt::bench
