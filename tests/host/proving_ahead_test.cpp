#include "host/proving_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace zembrolt {
namespace {

// Proofs that finish only when the test lets them, so the test sees the
// source before and after a hole is ready.
class Gate {
 public:
  EndlessHole prove(int number) {
    std::unique_lock lock(mutex_);
    started_.push_back(number);
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
    EndlessHole hole;
    hole.number = number;
    hole.par = number + 1;
    return hole;
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Waits (up to a generous time-out) until `number`'s proof has started.
  bool started(int number) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), [&] {
      return std::find(started_.begin(), started_.end(), number) !=
             started_.end();
    });
  }
  std::vector<int> startedInOrder() {
    std::lock_guard lock(mutex_);
    return started_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> started_;
  bool open_ = false;
};

// Asks until the hole is ready, as a window asks on every frame.
const EndlessHole* waitFor(HoleSource& source, int number) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (std::chrono::steady_clock::now() < until) {
    if (const EndlessHole* hole = source.hole(number)) return hole;
    std::this_thread::yield();
  }
  return nullptr;
}

TEST(ProvingAhead, AHoleIsNotReadyUntilItsProofEndsThenStaysReady) {
  Gate gate;
  ProvingAheadHoleSource source([&](int n) { return gate.prove(n); });
  EXPECT_EQ(source.hole(1), nullptr);
  ASSERT_TRUE(gate.started(1));
  EXPECT_EQ(source.hole(1), nullptr);
  gate.open();
  const EndlessHole* hole = waitFor(source, 1);
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->par, 2);
  EXPECT_EQ(source.hole(1), hole);  // the same hole, at the same address
}

TEST(ProvingAhead, APreparedHoleIsProvenBeforeItIsAskedFor) {
  Gate gate;
  gate.open();
  ProvingAheadHoleSource source([&](int n) { return gate.prove(n); });
  source.prepare(2);
  ASSERT_TRUE(gate.started(2));
  const EndlessHole* hole = waitFor(source, 2);
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->number, 2);
  EXPECT_EQ(gate.startedInOrder(), std::vector<int>{2});  // proven once
}

TEST(ProvingAhead, TheNearestHoleWaitingIsProvenFirst) {
  Gate gate;
  ProvingAheadHoleSource source([&](int n) { return gate.prove(n); });
  source.prepare(1);
  ASSERT_TRUE(gate.started(1));  // the thread is busy with hole 1
  source.prepare(9);
  source.prepare(4);
  gate.open();
  ASSERT_NE(waitFor(source, 9), nullptr);
  EXPECT_EQ(gate.startedInOrder(), (std::vector<int>{1, 4, 9}));
}

TEST(ProvingAhead, StopsWithProofsStillWaiting) {
  Gate gate;
  {
    ProvingAheadHoleSource source([&](int n) { return gate.prove(n); });
    source.prepare(1);
    source.prepare(2);
    ASSERT_TRUE(gate.started(1));
    gate.open();
  }  // the source stops without waiting for hole 2
  SUCCEED();
}

}  // namespace
}  // namespace zembrolt
