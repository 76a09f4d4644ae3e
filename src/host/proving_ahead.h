// The window's hole source: holes are proven on a thread of their own, one
// ahead of the player, so a frame never waits on a proof. A hole not ready
// yet is answered with nullptr and the session tries the tick again on a
// later frame; the window meanwhile says it is measuring the next hole.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "host/hole_source.h"

namespace zembrolt {

class ProvingAheadHoleSource final : public HoleSource {
 public:
  using Prove = std::function<EndlessHole(int number)>;
  explicit ProvingAheadHoleSource(Prove prove);
  ~ProvingAheadHoleSource() override;
  ProvingAheadHoleSource(const ProvingAheadHoleSource&) = delete;
  ProvingAheadHoleSource& operator=(const ProvingAheadHoleSource&) = delete;

  const EndlessHole* hole(int number) override;
  void prepare(int number) override;

 private:
  void work();
  // Both under the lock.
  void want(int number);
  std::optional<int> nextToProve();

  Prove prove_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<int, std::unique_ptr<EndlessHole>> ready_;
  std::set<int> wanted_;  // asked for or prepared, not proven yet
  int proving_ = 0;       // the hole being proven now; 0: none
  bool stopping_ = false;
  std::thread thread_;  // last: starts once the rest is made
};

}  // namespace zembrolt
