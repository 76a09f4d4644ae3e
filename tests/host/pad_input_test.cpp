// The pads' logic every host shares, fed by hand: stick hysteresis, the
// dominant axis on menus, presses latched until a tick has seen them, and
// each pad's state its own.
#include "host/pad_input.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace zembrolt::testing {
namespace {

constexpr int padA = 7;
constexpr int padB = 12;
const std::vector<MenuTarget> noMenu;
// A menu of four targets, in focus order.
const std::vector<MenuTarget> menu = {{10, 10}, {20, 20}, {30, 30}, {40, 40}};

// The keys the pads hold off the menus, as their script names.
std::string heldKeys(PadInput& pads) {
  TickInput input;
  pads.apply(input, noMenu);
  pads.forgetTaps();
  std::string names;
  for (int k = 0; k < keyCount; ++k) {
    if (!input.keys[k]) continue;
    if (!names.empty()) names += " ";
    names += keyTable[k].name;
  }
  return names;
}

// The menu target the cursor stands on after one frame on `menu`.
int focusAfterFrame(PadInput& pads) {
  TickInput input;
  pads.apply(input, menu);
  pads.forgetTaps();
  for (std::size_t i = 0; i < menu.size(); ++i) {
    if (menu[i] == MenuTarget{input.cursorX, input.cursorY}) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

struct StickStep {
  int x, y;
  const char* held;  // the keys held after this move, off the menus
};

TEST(PadInputTest, TheStickPressesBeyondOneThresholdAndLetsGoBelowALower) {
  constexpr int press = PadInput::stickPress;
  constexpr int release = PadInput::stickRelease;
  static_assert(release < press);
  const StickStep steps[] = {
      {0, 0, ""},
      {press, 0, ""},  // at the threshold is not beyond it
      {press + 1, 0, "right"},
      {release, 0, "right"},  // held down to the lower threshold
      {release - 1, 0, ""},
      {press, 0, ""},  // drifting back up: still not pressed
      {-press - 1, 0, "left"},
      {-release, 0, "left"},
      {0, press + 1, "down"},
      {0, -32768, "up"},
      {-32768, 32767, "left down"},  // off the menus both axes hold
      {-release + 1, 32767, "down"},
      {0, 0, ""},
  };
  PadInput pads;
  pads.plug(padA);
  for (const StickStep& s : steps) {
    pads.axis(padA, padAxisLeftX, s.x);
    pads.axis(padA, padAxisLeftY, s.y);
    EXPECT_EQ(heldKeys(pads), s.held) << s.x << "," << s.y;
  }
}

// A stick drifting around the lower threshold after a press, or anywhere
// below the upper one, moves the focus once at most.
TEST(PadInputTest, ADriftingStickDoesNotMoveTheFocus) {
  PadInput pads;
  pads.plug(padA);
  pads.button(padA, pad_button::a, true);  // the pad steers
  pads.button(padA, pad_button::a, false);
  EXPECT_EQ(focusAfterFrame(pads), 0);
  const int drift[] = {9000, 15000, 11000, 15999, 12000, 16000, 10500};
  for (const int x : drift) {
    pads.axis(padA, padAxisLeftX, x);
    EXPECT_EQ(focusAfterFrame(pads), 0) << x;
  }
  pads.axis(padA, padAxisLeftX, 20000);
  EXPECT_EQ(focusAfterFrame(pads), 1);
  for (const int x : drift) {
    pads.axis(padA, padAxisLeftX, x);
    EXPECT_EQ(focusAfterFrame(pads), 1) << x;
  }
  pads.axis(padA, padAxisLeftX, 9999);
  pads.axis(padA, padAxisLeftX, 16001);
  EXPECT_EQ(focusAfterFrame(pads), 2);
}

struct DiagonalCase {
  const char* what;
  std::vector<std::pair<int, int>> moves;  // the stick, a frame each
  int focus;                               // after the last
};

TEST(PadInputTest, OnMenusTheStickTakesItsDominantAxisOneStepAtATime) {
  const DiagonalCase cases[] = {
      {"right and down at once, more down", {{20000, 30000}}, 1},
      {"left and down at once, more left", {{-30000, 20000}}, 3},
      {"up and right at once, more up", {{20000, -30000}}, 3},
      {"right, then rolled to a diagonal", {{30000, 0}, {30000, 30000}}, 1},
      {"right, the diagonal, then down: a new direction",
       {{30000, 0}, {30000, 30000}, {0, 30000}},
       2},
      {"a diagonal wobbling either way of its middle",
       {{30000, 29000}, {29000, 30000}, {30000, 29000}, {29000, 30000}},
       1},
      {"right, let go, then down", {{30000, 0}, {0, 0}, {0, 30000}}, 2},
  };
  for (const DiagonalCase& c : cases) {
    PadInput pads;
    PadState state;
    state.buttons[pad_button::b] = true;  // the pad steers
    pads.poll(padA, state);
    ASSERT_EQ(focusAfterFrame(pads), 0);
    int focus = 0;
    for (const auto& [x, y] : c.moves) {
      state.leftX = x;
      state.leftY = y;
      pads.poll(padA, state);
      focus = focusAfterFrame(pads);
    }
    EXPECT_EQ(focus, c.focus) << c.what;
  }
}

TEST(PadInputTest, ADiagonalOnTheDpadIsOneStep) {
  PadInput pads;
  pads.plug(padA);
  pads.button(padA, pad_button::dpadRight, true);
  pads.button(padA, pad_button::dpadDown, true);
  EXPECT_EQ(focusAfterFrame(pads), 1);
  pads.button(padA, pad_button::dpadRight, false);
  EXPECT_EQ(focusAfterFrame(pads), 1);
  pads.button(padA, pad_button::dpadDown, false);
  pads.button(padA, pad_button::dpadDown, true);
  EXPECT_EQ(focusAfterFrame(pads), 2);
}

TEST(PadInputTest, APressShorterThanAFrameIsHeldUntilATickSawIt) {
  PadInput pads;
  pads.plug(padA);
  pads.button(padA, pad_button::y, true);
  pads.button(padA, pad_button::y, false);
  TickInput input;
  pads.apply(input, noMenu);
  EXPECT_TRUE(input.held(Key::Backslash));
  // A frame without ticks keeps it.
  TickInput again;
  pads.apply(again, noMenu);
  EXPECT_TRUE(again.held(Key::Backslash));
  pads.forgetTaps();
  EXPECT_EQ(heldKeys(pads), "");
}

TEST(PadInputTest, EachPadKeepsItsOwnPressesAndUnpluggingForgetsOnlyItsOwn) {
  PadInput pads;
  pads.plug(padA);
  pads.plug(padB);
  EXPECT_EQ(pads.count(), 2);
  pads.button(padA, pad_button::y, true);
  pads.button(padA, pad_button::y, false);
  pads.button(padB, pad_button::b, true);
  pads.button(padB, pad_button::b, false);
  pads.button(padB, pad_button::dpadLeft, true);
  // B's stick pushed right, A's at rest: the two sticks are apart.
  pads.axis(padB, padAxisLeftX, 30000);
  pads.axis(padA, padAxisLeftX, 0);
  pads.unplug(padA);
  EXPECT_EQ(pads.count(), 1);
  EXPECT_EQ(heldKeys(pads), "left right 1");
  pads.unplug(padB);
  EXPECT_EQ(heldKeys(pads), "");
  // Moves of a pad not plugged in do nothing.
  pads.button(padA, pad_button::a, true);
  pads.axis(padA, padAxisLeftX, 30000);
  EXPECT_EQ(heldKeys(pads), "");
}

TEST(PadInputTest, TwoPadsStepTheOneFocusEachOnce) {
  PadInput pads;
  pads.plug(padA);
  pads.plug(padB);
  pads.button(padA, pad_button::dpadRight, true);
  pads.axis(padB, padAxisLeftY, 30000);
  EXPECT_EQ(focusAfterFrame(pads), 2);
  pads.axis(padB, padAxisLeftY, 0);
  pads.button(padA, pad_button::dpadRight, false);
  pads.button(padA, pad_button::dpadLeft, true);
  pads.button(padB, pad_button::dpadUp, true);
  EXPECT_EQ(focusAfterFrame(pads), 0);
}

TEST(PadInputTest, AClicksTheFocusOnMenusAndIsNoKeyThere) {
  PadInput pads;
  pads.plug(padA);
  EXPECT_EQ(focusAfterFrame(pads), -1);  // on the menu, the mouse steering
  pads.button(padA, pad_button::dpadRight, true);
  pads.button(padA, pad_button::dpadRight, false);
  pads.button(padA, pad_button::a, true);
  TickInput input;
  pads.apply(input, menu);
  EXPECT_TRUE(input.mouse);
  EXPECT_EQ(input.cursorX, menu[1].x);
  EXPECT_EQ(input.keys, TickInput{}.keys);
  // Still held as the course begins: no strike until let go.
  pads.forgetTaps();
  TickInput onCourse;
  pads.apply(onCourse, noMenu);
  EXPECT_FALSE(onCourse.held(Key::Space));
  pads.button(padA, pad_button::a, false);
  EXPECT_EQ(heldKeys(pads), "");
  pads.button(padA, pad_button::a, true);
  EXPECT_EQ(heldKeys(pads), "space");
}

TEST(PadInputTest, TheMouseTakesTheCursorBack) {
  PadInput pads;
  pads.plug(padA);
  pads.button(padA, pad_button::dpadDown, true);
  EXPECT_EQ(focusAfterFrame(pads), 1);
  EXPECT_TRUE(pads.steering());
  pads.pointerUsed();
  TickInput input;
  input.cursorX = 555;
  pads.apply(input, menu);
  EXPECT_EQ(input.cursorX, 555);
  EXPECT_FALSE(pads.steering());
}

TEST(PadInputTest, TheMuteButtonIsCountedAndIsNeitherKeyNorSteering) {
  PadInput pads;
  pads.plug(padA);
  pads.button(padA, PadInput::muteButton, true);
  pads.button(padA, PadInput::muteButton, true);  // no new press
  pads.button(padA, PadInput::muteButton, false);
  pads.button(padA, PadInput::muteButton, true);
  EXPECT_EQ(pads.takeMutePresses(), 2);
  EXPECT_EQ(pads.takeMutePresses(), 0);
  EXPECT_FALSE(pads.steering());
  EXPECT_EQ(heldKeys(pads), "");
}

TEST(PadInputTest, PollingTellsWhatChangedSinceTheLastPoll) {
  PadInput pads;
  PadState state;
  state.buttons[pad_button::back] = true;
  state.leftY = -30000;
  pads.poll(padA, state);  // an unknown pad is plugged in by its first poll
  EXPECT_EQ(pads.count(), 1);
  EXPECT_EQ(heldKeys(pads), "up f");
  pads.poll(padA, state);
  EXPECT_EQ(heldKeys(pads), "up f");
  state = {};
  state.buttons[PadInput::muteButton] = true;
  pads.poll(padA, state);
  pads.poll(padA, state);
  EXPECT_EQ(heldKeys(pads), "");
  EXPECT_EQ(pads.takeMutePresses(), 1);
}

struct StandardCase {
  int index;  // the Gamepad API's standard button
  const char* key;
};

TEST(PadInputTest, ABrowsersStandardGamepadHoldsTheDesktopsKeys) {
  const StandardCase cases[] = {
      {0, "space"},  {1, "1"},   {3, "backslash"}, {8, "f"},
      {9, "1"},      {12, "up"}, {13, "down"},     {14, "left"},
      {15, "right"}, {2, ""},    {6, ""},          {16, ""},
  };
  for (const StandardCase& c : cases) {
    PadInput pads;
    PadState state;
    const int button = standardGamepadButtons[c.index];
    if (button >= 0) state.buttons[button] = true;
    pads.poll(padA, state);
    EXPECT_EQ(heldKeys(pads), c.key) << "standard button " << c.index;
  }
  EXPECT_EQ(standardGamepadButtons[2], PadInput::muteButton);
}

}  // namespace
}  // namespace zembrolt::testing
