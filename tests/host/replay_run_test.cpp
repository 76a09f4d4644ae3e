// The replay rules the window and the page share.
#include "host/replay_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/script.h"
#include "support/fakes.h"

namespace zembrolt {
namespace {

using testing::FakeAudio;
using testing::FakeCatalogue;
using testing::FakeScreen;

TickInput holding(std::initializer_list<Key> keys) {
  TickInput in;
  for (Key k : keys) in.keys[static_cast<int>(k)] = true;
  return in;
}

class ReplayRunTest : public ::testing::Test {
 protected:
  // A replay of `text`; what the screen hooks were asked, in order.
  ReplayRun& replay(const std::string& text) {
    script::ScriptText recording{text};
    std::string error;
    EXPECT_TRUE(script::checkScript(recording, error, "recording")) << error;
    EXPECT_TRUE(session.start());
    run.emplace(std::move(recording), session,
                ReplayScreen{.keepFrame = [this] { calls.push_back("keep"); },
                             .restoreFrame =
                                 [this] { calls.push_back("restore"); },
                             .toggleFullscreen =
                                 [this] { calls.push_back("fullscreen"); }});
    return *run;
  }

  FakeCatalogue catalogue;
  FakeScreen screen{catalogue};
  FakeAudio audio;
  Session session{SessionParts{
      .screen = screen, .pictures = catalogue, .audio = audio}};
  std::optional<ReplayRun> run;
  std::vector<std::string> calls;
};

TEST_F(ReplayRunTest, PlaysEveryTickThenStaysOverWithTheLastFrame) {
  ReplayRun& r = replay("3\n");
  EXPECT_EQ(r.tick({}), ReplayRun::Step::played);
  EXPECT_EQ(r.tick({}), ReplayRun::Step::played);
  EXPECT_FALSE(r.over());
  EXPECT_EQ(r.tick({}), ReplayRun::Step::played);
  EXPECT_TRUE(r.over());
  EXPECT_EQ(r.tick({}), ReplayRun::Step::over);
  // Kept before the last tick, never put back: the last frame stays.
  EXPECT_EQ(calls, std::vector<std::string>{"keep"});
}

TEST_F(ReplayRunTest, TheWatchersEscapeStopsAndTheirOtherKeysDoNothing) {
  ReplayRun& r = replay("5\n");
  EXPECT_EQ(r.tick(holding({Key::Space, Key::Digit1})), ReplayRun::Step::played);
  EXPECT_EQ(session.state().screen.shotsTaken, -1);
  EXPECT_TRUE(session.state().mainMenu.is_main_menu);
  EXPECT_EQ(r.tick(holding({Key::Escape})), ReplayRun::Step::stopped);
}

TEST_F(ReplayRunTest, FSwitchesFullscreenOncePerPressAlsoAfterTheEnd) {
  ReplayRun& r = replay("2\n");
  r.tick(holding({Key::F}));
  r.tick(holding({Key::F}));
  r.tick({});
  r.tick(holding({Key::F}));
  EXPECT_EQ(calls,
            (std::vector<std::string>{"fullscreen", "keep", "fullscreen"}));
}

// The recorded game quit on its last tick: that tick has no frame, so the
// one before is put back.
TEST_F(ReplayRunTest, ATickThatEndsTheGamePutsTheFrameBeforeItBack) {
  ReplayRun& r = replay("2\n1 escape\n");
  r.tick({});
  r.tick({});
  EXPECT_EQ(r.tick({}), ReplayRun::Step::ended);
  EXPECT_TRUE(r.over());
  EXPECT_TRUE(session.ended());
  EXPECT_EQ(calls, (std::vector<std::string>{"keep", "restore"}));
}

}  // namespace
}  // namespace zembrolt
