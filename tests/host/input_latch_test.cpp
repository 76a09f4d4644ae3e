// Presses shorter than a frame reach a tick; a click right after the
// cursor moved waits a tick.
#include "host/input_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrolt {
namespace {

TickInput holding(std::initializer_list<Key> keys, bool mouse = false) {
  TickInput in;
  for (Key k : keys) in.keys[static_cast<int>(k)] = true;
  in.mouse = mouse;
  return in;
}

TEST(InputLatch, AKeyTappedBetweenSamplesCountsAsHeldUntilATickSawIt) {
  InputLatch latch;
  latch.keyPressed(Key::Space);
  // A frame without ticks: the tap stays.
  EXPECT_TRUE(latch.sample(TickInput{}).held(Key::Space));
  EXPECT_TRUE(latch.sample(TickInput{}).held(Key::Space));
  latch.forgetTaps();
  EXPECT_FALSE(latch.sample(TickInput{}).held(Key::Space));
}

TEST(InputLatch, WhatIsHeldPassesThrough) {
  InputLatch latch;
  const TickInput held = holding({Key::Left, Key::Up}, true);
  EXPECT_EQ(latch.sample(held), held);
  latch.forgetTaps();
  EXPECT_EQ(latch.sample(held), held);
}

TEST(InputLatch, AClickShorterThanAFrameIsSeen) {
  InputLatch latch;
  latch.buttonPressed();
  EXPECT_TRUE(latch.sample(TickInput{}).mouse);
  latch.forgetTaps();
  EXPECT_FALSE(latch.sample(TickInput{}).mouse);
}

// The cursor moved and the button went down in one frame: the first
// frame's ticks see the cursor's new place with the button up, the next
// the click.
TEST(InputLatch, APressAfterAMoveWaitsForTheNextFrame) {
  InputLatch latch;
  latch.cursorMoved();
  latch.buttonPressed();
  EXPECT_FALSE(latch.sample(holding({}, true)).mouse);
  latch.forgetTaps();
  EXPECT_TRUE(latch.sample(TickInput{}).mouse);
  latch.forgetTaps();
  EXPECT_FALSE(latch.sample(TickInput{}).mouse);
}

// Held down already, the button is not held back by a move.
TEST(InputLatch, AMoveWithTheButtonHeldDoesNotHoldItBack) {
  InputLatch latch;
  EXPECT_TRUE(latch.sample(holding({}, true)).mouse);
  latch.forgetTaps();
  latch.cursorMoved();
  latch.buttonPressed();
  EXPECT_TRUE(latch.sample(holding({}, true)).mouse);
}

}  // namespace
}  // namespace zembrolt
