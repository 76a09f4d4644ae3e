// Gamepads through SDL's own input path: a virtual game controller, its
// events pumped into the window's pad handling, the input it gives played
// by the game through a session, and the game's cues rumbling it.
#include "sdl/gamepad.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/courses.h"
#include "game/game.h"
#include "game/menu_layout.h"
#include "game/outcome.h"
#include "host/session.h"
#include "script/recorder.h"
#include "script/script.h"
#include "script/script_writer.h"
#include "sdl/sdl_audio.h"
#include "sdl/sdl_platform.h"
#include "sim/sim_script.h"
#include "support/script_files.h"

namespace zembrolt::testing {
namespace {

constexpr int buttonCount = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
constexpr int axisCount = SDL_CONTROLLER_AXIS_MAX;

// What the trace says of a tick, to compare runs.
std::string stateLine(const GameState& state) {
  const TraceState t = traceState(state);
  char text[256];
  std::snprintf(text, sizeof text, "%lld %lld %.17g %.17g %.17g %.17g %d %d",
                t.level, t.shots, t.x, t.y, t.angle, t.power, t.menu,
                t.grounded);
  return text;
}

class GamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    pads = std::make_unique<Gamepads>();
    std::string error;
    ASSERT_TRUE(platform.openOffscreen(1200, 600, error)) << error;
    platform.setDrawing(false);
    newGame();
  }
  // A fresh game, started: the main menu's first tick is next.
  void newGame() {
    session.reset();
    audio.reset();
    audio = std::make_unique<SdlAudio>();
    session = std::make_unique<Session>(
        SessionParts{.screen = platform,
                     .pictures = platform,
                     .audio = *audio,
                     .clearScreen = [this] { platform.clearScreen(); },
                     .toggleFullscreen = [] {}});
    ASSERT_TRUE(session->start());
  }
  void TearDown() override {
    session.reset();
    audio.reset();
    unplugAll();
    pads.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // A standard pad: every button and axis SDL knows, mapped one to one.
  // Pads plugged in later are sticks[1], [2]...
  void plug() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = axisCount;
    desc.nbuttons = buttonCount;
    desc.button_mask = (1u << buttonCount) - 1;
    desc.axis_mask = (1u << axisCount) - 1;
    desc.name = "test pad";
    // It can rumble: every pulse asked of it is kept.
    desc.userdata = &rumbles;
    desc.Rumble = [](void* kept, Uint16 low, Uint16 high) {
      if (low != 0 || high != 0) {
        static_cast<std::vector<Uint16>*>(kept)->push_back(high);
      }
      return 0;
    };
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    sticks.push_back(joystick);
    pump();
    ASSERT_EQ(pads->count(), static_cast<int>(sticks.size()));
  }
  // The pad plugged in as sticks[i].
  void unplug(std::size_t i = 0) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(sticks[i]);
    SDL_JoystickClose(sticks[i]);
    sticks.erase(sticks.begin() + static_cast<std::ptrdiff_t>(i));
    for (int d = 0; d < SDL_NumJoysticks(); ++d) {
      if (SDL_JoystickGetDeviceInstanceID(d) == id)
        SDL_JoystickDetachVirtual(d);
    }
    pump();
  }
  void unplugAll() {
    while (!sticks.empty()) unplug(sticks.size() - 1);
  }
  void button(SDL_GameControllerButton b, bool down, std::size_t pad = 0) {
    SDL_JoystickSetVirtualButton(sticks[pad], b, down ? 1 : 0);
  }
  void axis(SDL_GameControllerAxis a, int value, std::size_t pad = 0) {
    SDL_JoystickSetVirtualAxis(sticks[pad], a, static_cast<Sint16>(value));
  }
  void pump() {
    SDL_Event event;
    SDL_PumpEvents();
    while (SDL_PollEvent(&event)) pads->note(event);
  }
  TraceState trace() const { return traceState(session->state()); }
  std::string stateLine() const {
    return zembrolt::testing::stateLine(session->state());
  }
  // The menu's targets after the last tick, as the window hands them on.
  std::vector<MenuTarget> targets() const {
    const MenuTargets& t = session->outcome().targets;
    return {t.begin(), t.end()};
  }
  // One displayed frame of one tick, as the window runs it: events, the
  // input sampled (keys held as given), the tick, the pads' rumble for its
  // cues. Each pulse ends before the next frame, as the pad's own timer
  // would end it, so that a pulse like the last one reaches the pad too.
  TickInput frame(const TickInput& base = {}) {
    pump();
    TickInput input = base;
    pads->apply(input, targets());
    EXPECT_TRUE(session->tick(input));
    pads->forgetTaps();
    pads->rumbleAfter(session->outcome().struck, session->outcome().holed);
    for (SDL_Joystick* stick : sticks) SDL_JoystickRumble(stick, 0, 0, 0);
    seen.push_back(input);
    return input;
  }
  void frames(int n, const TickInput& base = {}) {
    for (int i = 0; i < n; ++i) frame(base);
  }
  void tap(SDL_GameControllerButton b) {
    button(b, true);
    frame();
    button(b, false);
    frame();
  }
  // Course 1 through a mouse click on play.
  void startCourseByMouse() {
    TickInput at;
    at.cursorX = layout::playCircleX;
    at.cursorY = layout::playCircleY;
    frames(2, at);
    at.mouse = true;
    frames(1, at);
    at.mouse = false;
    frames(30, at);
    ASSERT_EQ(trace().level, 1);
  }

  SdlPlatform platform;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<Session> session;
  std::unique_ptr<Gamepads> pads;
  std::vector<SDL_Joystick*> sticks;  // the virtual pads plugged in
  std::vector<TickInput> seen;        // what the game saw, tick by tick
  std::vector<Uint16> rumbles;  // the pulses' strengths, as the pad got them
};

TEST_F(GamepadTest, AOnTheFocusedPlayStartsCourseOne) {
  plug();
  frames(2);
  ASSERT_EQ(trace().level, 0);
  tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(seen[2].cursorX, layout::playCircleX);
  EXPECT_EQ(seen[2].cursorY, layout::playCircleY);
  EXPECT_TRUE(seen[2].mouse);
  // The A that clicked is not also a strike on the course.
  EXPECT_FALSE(seen[2].held(Key::Space));
  frames(30);
  EXPECT_EQ(trace().level, 1);
  EXPECT_EQ(trace().shots, 0);
}

TEST_F(GamepadTest, DpadLeftTracesExactlyAsTheLeftKey) {
  constexpr int n = 40;
  std::vector<std::string> withKey;
  startCourseByMouse();
  TickInput left;
  left.keys[static_cast<int>(Key::Left)] = true;
  for (int i = 0; i < n; ++i) {
    frame(left);
    withKey.push_back(stateLine());
  }
  // The same course again, a fresh game, the pad's D-pad held instead.
  newGame();
  plug();
  startCourseByMouse();
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  std::vector<std::string> withPad;
  for (int i = 0; i < n; ++i) {
    frame();
    withPad.push_back(stateLine());
  }
  EXPECT_EQ(withPad, withKey);
  EXPECT_NE(withKey.front(), withKey.back()) << "the aim never moved";
}

struct StickCase {
  int x, y;
  std::vector<Key> held;
};

// The stick through SDL's axis events: pressed beyond one threshold, let
// go below a lower one.
TEST_F(GamepadTest, TheStickHoldsArrowsWithHysteresis) {
  plug();
  const int press = PadInput::stickPress;
  const int release = PadInput::stickRelease;
  const StickCase cases[] = {
      {0, 0, {}},
      {-press, press, {}},
      {-press - 1, 0, {Key::Left}},
      {-release, 0, {Key::Left}},
      {-release + 1, 0, {}},
      {press + 1, 0, {Key::Right}},
      {0, -press - 1, {Key::Up}},
      {0, 32767, {Key::Down}},
      {-32768, -32768, {Key::Left, Key::Up}},
  };
  for (const StickCase& c : cases) {
    axis(SDL_CONTROLLER_AXIS_LEFTX, c.x);
    axis(SDL_CONTROLLER_AXIS_LEFTY, c.y);
    pump();
    TickInput input;
    pads->apply(input, {});  // off the menus
    TickInput expected;
    for (const Key k : c.held) expected.keys[static_cast<int>(k)] = true;
    EXPECT_EQ(input.keys, expected.keys) << c.x << "," << c.y;
  }
}

// A worn stick wandering near its middle, frame after frame, leaves the
// menu's focus where it is; a real push moves it one step, however long it
// wobbles out there.
TEST_F(GamepadTest, ADriftingStickLeavesTheFocusAlone) {
  plug();
  frames(2);
  tap(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // the pad steers
  const MenuTarget start = {seen.back().cursorX, seen.back().cursorY};
  ASSERT_EQ(start, targets().front());
  const int drift[] = {9000, -12000, 15000, 11000, -15999, 14000, 10001};
  for (int round = 0; round < 3; ++round) {
    for (const int v : drift) {
      axis(SDL_CONTROLLER_AXIS_LEFTX, v);
      axis(SDL_CONTROLLER_AXIS_LEFTY, -v / 2);
      frame();
    }
  }
  EXPECT_EQ(pads->focus(), 0);
  EXPECT_EQ((MenuTarget{seen.back().cursorX, seen.back().cursorY}), start);
  // Pushed down and a little right, wobbling between the two.
  for (const int v : {30000, 20000, 31000, 18000, 30000}) {
    axis(SDL_CONTROLLER_AXIS_LEFTY, v);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 50000 - v);
    frame();
  }
  EXPECT_EQ(pads->focus(), 1);
}

TEST_F(GamepadTest, FocusVisitsEveryMenuTargetInOrder) {
  plug();
  frames(2);
  const auto centre = [](const layout::Area& a) {
    return MenuTarget{(a.left + a.right) / 2, (a.top + a.bottom) / 2};
  };
  const auto cursor = [this] {
    return MenuTarget{seen.back().cursorX, seen.back().cursorY};
  };
  // The main menu: play, the menu button (its hover opens the drop-down),
  // the four options, round to play again; up goes back.
  const std::vector<MenuTarget> mainOrder = {
      {layout::playCircleX, layout::playCircleY},
      centre(layout::menuButtonHit),
      centre(layout::optionHit(1)),
      centre(layout::optionHit(2)),
      centre(layout::optionHit(3)),
      centre(layout::optionHit(4)),
      {layout::playCircleX, layout::playCircleY}};
  tap(SDL_CONTROLLER_BUTTON_A);  // takes the focus: play... and clicks it
  // Back on the menu with B (key 1), the focus still on play.
  frames(5);
  tap(SDL_CONTROLLER_BUTTON_B);
  frames(2);
  ASSERT_EQ(trace().level, 0);
  EXPECT_EQ(cursor(), mainOrder[0]);
  for (std::size_t i = 1; i < mainOrder.size(); ++i) {
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(cursor(), mainOrder[i]) << "step " << i;
  }
  tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  EXPECT_EQ(cursor(), centre(layout::menuButtonHit));
  // The level page through its option: the tiles, then back.
  tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(cursor(), centre(layout::optionHit(2)));
  tap(SDL_CONTROLLER_BUTTON_A);
  frames(2);
  const std::vector<MenuTarget> levelPage = targets();
  ASSERT_EQ(levelPage.size(), static_cast<std::size_t>(courseCount() + 1));
  EXPECT_EQ(levelPage.back(), centre(layout::backButton));
  for (int k = 0; k <= courseCount(); ++k) {
    const MenuTarget at = cursor();
    EXPECT_EQ(at, levelPage[static_cast<std::size_t>(k)]) << "target " << k;
    tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  }
}

TEST_F(GamepadTest, UnpluggingReleasesWhatThePadHeld) {
  plug();
  startCourseByMouse();
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_TRUE(frame().held(Key::Left));
  unplug();
  const TickInput after = frame();
  EXPECT_EQ(after.keys, TickInput{}.keys);
  EXPECT_EQ(pads->count(), 0);
}

// Two pads at once: each one's presses and stick are its own, both reach
// the game, and one pulled out takes only its own along.
TEST_F(GamepadTest, TwoPadsPlayAtOnceAndUnpluggingOneKeepsTheOther) {
  plug();
  plug();
  startCourseByMouse();
  button(SDL_CONTROLLER_BUTTON_Y, true, 1);
  axis(SDL_CONTROLLER_AXIS_LEFTY, -30000, 1);
  button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, 0);
  pump();
  button(SDL_CONTROLLER_BUTTON_Y, false, 1);
  pump();
  // The first pad goes before the frame: the second's short press of Y and
  // its stick still reach the tick.
  unplug(0);
  const TickInput after = frame();
  EXPECT_FALSE(after.held(Key::Left));
  EXPECT_TRUE(after.held(Key::Backslash));
  EXPECT_TRUE(after.held(Key::Up));
  EXPECT_EQ(pads->count(), 1);
  EXPECT_FALSE(frame().held(Key::Backslash));
  EXPECT_TRUE(seen.back().held(Key::Up));
}

// X mutes: the window hears of each press; the game sees no key.
TEST_F(GamepadTest, XIsTheMuteButtonAndNoKey) {
  plug();
  startCourseByMouse();
  button(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_EQ(frame().keys, TickInput{}.keys);
  button(SDL_CONTROLLER_BUTTON_X, false);
  frame();
  tap(SDL_CONTROLLER_BUTTON_X);
  EXPECT_EQ(pads->takeMutePresses(), 2);
  EXPECT_EQ(pads->takeMutePresses(), 0);
}

// Every tick's input a script gives, in order.
std::vector<TickInput> ticksOf(const script::Script& script) {
  std::vector<TickInput> ticks;
  for (const script::ScriptLine& line : script.lines) {
    ticks.insert(ticks.end(), static_cast<std::size_t>(line.ticks), line.input);
  }
  return ticks;
}

// With ZEMBROLT_PAD_RECORDING naming a file, a pad session's ticks are also
// written there by the game's own recorder, for the window and the runner
// to replay (tests/e2e/replay_e2e.sh).
void keepRecording(const std::string& path,
                   const std::vector<TickInput>& ticks) {
  script::Recorder recorder;
  std::string error;
  ASSERT_TRUE(recorder.open(
      path, true, script::recordingHeader("test", "pad session"), error))
      << error;
  for (const TickInput& input : ticks) recorder.add(input);
  ASSERT_TRUE(recorder.finish(error)) << error;
  std::string text;
  script::Script written;
  ASSERT_TRUE(script::readScriptText(path, text, error)) << error;
  ASSERT_TRUE(script::parseScript(text, written, error)) << error;
  EXPECT_EQ(ticksOf(written), ticks);
}

TEST_F(GamepadTest, APadSessionsRecordingReplaysToTheSameState) {
  plug();
  frames(2);
  tap(SDL_CONTROLLER_BUTTON_A);
  frames(30);
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  frames(12);
  button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  frames(9);
  axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  tap(SDL_CONTROLLER_BUTTON_A);
  frames(200);
  const std::string played = stateLine();
  ASSERT_EQ(trace().shots, 1);

  script::ScriptWriter writer;
  for (const TickInput& input : seen) writer.add(input);
  script::Script recording;
  std::string error;
  ASSERT_TRUE(script::parseScript(writer.take(true), recording, error))
      << error;
  EXPECT_EQ(ticksOf(recording), seen);
  if (const char* path = std::getenv("ZEMBROLT_PAD_RECORDING")) {
    keepRecording(path, seen);
  }
  newGame();
  for (const script::ScriptLine& line : recording.lines) {
    for (std::int64_t i = 0; i < line.ticks; ++i) {
      ASSERT_TRUE(session->tick(line.input));
    }
  }
  EXPECT_EQ(stateLine(), played);
}

// A pulse's strength as the pad gets it.
Uint16 padLevel(double strength) {
  return static_cast<Uint16>(strength * 0xFFFF);
}

std::vector<Uint16> padLevels(const std::vector<double>& strengths) {
  std::vector<Uint16> levels;
  for (const double s : strengths) levels.push_back(padLevel(s));
  return levels;
}

struct CueCase {
  const char* what;
  bool struck, holed;
  std::vector<double> pulses;
};

// A frame's cues reach every pad through SDL: a strike a short pulse, a
// holed course the longer one, also when struck in the same frame.
TEST_F(GamepadTest, AFramesCuesPulseThePad) {
  const double strike = rumbleFor(true, false).strength;
  const double win = rumbleFor(false, true).strength;
  const CueCase cases[] = {
      {"nothing", false, false, {}},
      {"a strike", true, false, {strike}},
      {"a holed course", false, true, {win}},
      {"struck and holed", true, true, {win}},
  };
  for (const CueCase& c : cases) {
    ASSERT_NO_FATAL_FAILURE(plug());
    rumbles.clear();
    pads->rumbleAfter(c.struck, c.holed);
    EXPECT_EQ(rumbles, padLevels(c.pulses)) << c.what;
    unplug();
  }
}

struct PlayedCase {
  const char* what;
  std::string script;  // from the program start
  long long level;     // the course it ends on, 0 for the menus
  std::vector<double> pulses;
};

// Played with a pad plugged in, the game's own cues rumble it: every
// strike, every holed course (the last one too, which ends on the main
// menu), and nothing for a course given up with the main menu key.
TEST_F(GamepadTest, APadRumblesForEveryStrikeAndEveryHoledCourse) {
  const double strike = rumbleFor(true, false).strength;
  const double win = rumbleFor(false, true).strength;
  const PlayedCase cases[] = {
      {"course 1 holed", scriptFile("course1_sink.txt"), 2, {strike, win}},
      {"the last course holed",
       scriptFile("course" + std::to_string(courseCount()) + "_sink.txt"),
       0,
       {strike, strike, win}},
      {"a course given up",
       "1 cursor=610,230\n1 cursor=610,230 mouse\n200\n1 space\n60\n1 1\n30\n",
       0,
       {strike}},
  };
  for (const PlayedCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Script script;
    std::string error;
    ASSERT_TRUE(sim::parseScript(c.script, script, error)) << error;
    ASSERT_NO_FATAL_FAILURE(newGame());
    ASSERT_NO_FATAL_FAILURE(plug());
    rumbles.clear();
    for (const sim::ScriptLine& line : script.lines) {
      for (std::int64_t i = 0; i < line.ticks; ++i) frame(line.input);
    }
    EXPECT_EQ(trace().level, c.level);
    EXPECT_EQ(rumbles, padLevels(c.pulses));
    unplug();
  }
}

}  // namespace
}  // namespace zembrolt::testing
