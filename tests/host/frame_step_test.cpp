// The frame step on a fake clock: the ticks that are due, then the present,
// and nothing more once a tick has ended the game.
#include "host/frame_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zembrolt {
namespace {

// Logs "tick" and "present"; the tick numbered `endAt` ends the game.
class LoggingHost final : public FrameHost {
 public:
  bool tick() override {
    log.push_back("tick");
    return ++ticks != endAt;
  }
  void present() override { log.push_back("present"); }

  std::vector<std::string> log;
  int ticks = 0;
  int endAt = -1;
};

class FrameStepTest : public ::testing::Test {
 protected:
  // One frame `seconds` after the last.
  bool frameAfter(double seconds, bool focused = true) {
    now += seconds;
    return step.frame(now, focused);
  }
  std::vector<std::string> takeLog() {
    std::vector<std::string> out;
    out.swap(host.log);
    return out;
  }

  double now = 50.0;
  LoggingHost host;
  FrameStep step{host, [this] { return now; }};
};

using Log = std::vector<std::string>;

TEST_F(FrameStepTest, RunsTheTicksDueThenPresents) {
  struct Case {
    double seconds;
    Log log;
  };
  const Case cases[] = {
      {1.0 / 60, {"tick", "present"}},
      {1.0 / 120, {"present"}},
      {1.0 / 120, {"tick", "present"}},
      {2.0 / 60, {"tick", "tick", "present"}},
      // A stall: the catch-up stops at the pacer's limit.
      {1.0, Log(FramePacer::maxTicksPerFrame, "tick")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_TRUE(frameAfter(c.seconds));
    Log expected = c.log;
    if (expected.back() != "present") expected.push_back("present");
    EXPECT_EQ(takeLog(), expected);
  }
}

TEST_F(FrameStepTest, AnUnfocusedFrameOnlyPresents) {
  EXPECT_TRUE(frameAfter(0.5, false));
  EXPECT_EQ(takeLog(), Log{"present"});
  // Nothing was banked while unfocused.
  EXPECT_TRUE(frameAfter(1.0 / 60));
  EXPECT_EQ(takeLog(), (Log{"tick", "present"}));
}

TEST_F(FrameStepTest, ATickThatEndsTheGameEndsTheFrameUnpresented) {
  host.endAt = 2;
  EXPECT_FALSE(frameAfter(3.0 / 60));
  EXPECT_EQ(takeLog(), (Log{"tick", "tick"}));
}

TEST_F(FrameStepTest, AFirstTickAtOnceWhenAsked) {
  step.firstTickAtOnce();
  EXPECT_TRUE(frameAfter(0));
  EXPECT_EQ(takeLog(), (Log{"tick", "present"}));
  EXPECT_TRUE(frameAfter(0));
  EXPECT_EQ(takeLog(), Log{"present"});
}

TEST_F(FrameStepTest, TellsWhenTheNextTickFallsDue) {
  EXPECT_TRUE(frameAfter(1.0 / 60));
  const double wait = step.secondsToNextTick();
  EXPECT_GT(wait, 0);
  EXPECT_LE(wait, FramePacer::tickSeconds);
  now += wait;
  EXPECT_NEAR(step.secondsToNextTick(), 0, 1e-9);
}

}  // namespace
}  // namespace zembrolt
