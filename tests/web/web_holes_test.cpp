// The page's endless holes: a hole rebuilt from what the worker sends back
// is the hole proven here, and the page's hole source answers only what
// has arrived, asks once for each hole, and lets old holes go.
#include "web/web_holes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "endless/prove.h"
#include "game/endless_progress.h"
#include "trace/hole_dump.h"

namespace zembrolt::web {
namespace {

TEST(HoleFrom, RebuildsTheProvenHoleFromItsCandidateParAndProof) {
  for (int number : {1, 2, 11, 37}) {
    const EndlessHole proven = endless::proveHole(number);
    const auto rebuilt =
        endless::holeFrom(number, proven.attempt, proven.par, proven.proof);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(trace::dumpEndlessHole(*rebuilt), trace::dumpEndlessHole(proven))
        << "hole " << number;
  }
}

TEST(HoleFrom, RefusesNumbersThatMakeNoHole) {
  struct Case {
    int number, attempt, par;
  };
  for (const Case& c :
       std::vector<Case>{{0, 0, 1},
                         {1, -1, 1},
                         {1, endless::maxAttempts, 1},
                         {1, 0, 0},
                         {1, 0, 4},
                         {zembrolt::lastEndlessHole + 1, 0, 1}}) {
    EXPECT_FALSE(endless::holeFrom(c.number, c.attempt, c.par, ""))
        << c.number << " " << c.attempt << " " << c.par;
  }
}

EndlessHole madeHole(int number) {
  return *endless::holeFrom(number, 0, 1, "proof " + std::to_string(number));
}

TEST(WebHoles, AnswersWhatArrivedAndAsksOnceForEachHole) {
  WebHoles holes;
  std::vector<int> asked;
  holes.setAsk([&asked](int n) { asked.push_back(n); });
  holes.prepare(3);
  holes.prepare(3);
  EXPECT_EQ(holes.hole(3), nullptr);
  EXPECT_FALSE(holes.ready(3));
  holes.arrived(madeHole(3));
  holes.arrived(madeHole(3));  // a second answer changes nothing
  const EndlessHole* three = holes.hole(3);
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->proof, "proof 3");
  holes.prepare(3);  // already here: not asked again
  holes.prepare(4);
  EXPECT_EQ(asked, (std::vector<int>{3, 4}));
  holes.arrived(madeHole(4));
  EXPECT_EQ(holes.hole(4), holes.hole(4));
  EXPECT_EQ(holes.hole(3), three) << "kept, at the same address";
}

TEST(WebHoles, LetsHolesTwoBehindGoAndDropsTheirLateAnswers) {
  WebHoles holes;
  holes.setAsk([](int) {});
  holes.arrived(madeHole(5));
  holes.arrived(madeHole(6));
  ASSERT_NE(holes.hole(6), nullptr);
  EXPECT_EQ(holes.hole(7), nullptr);
  EXPECT_FALSE(holes.ready(5));
  holes.arrived(madeHole(5));
  EXPECT_FALSE(holes.ready(5)) << "an answer nobody wants any more";
  EXPECT_TRUE(holes.ready(6));
}

TEST(WebHoles, WithoutAPageToAskProvesOnTheSpot) {
  WebHoles holes;
  holes.prepare(1);
  const EndlessHole* one = holes.hole(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->proof, endless::proveHole(1).proof);
}

}  // namespace
}  // namespace zembrolt::web
