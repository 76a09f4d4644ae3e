// The browser's endless holes: proven ahead away from the page's frames (in
// a Web Worker, or in the page's idle time when no worker can start) and
// handed back here as they arrive. The game asks without waiting
// (host/hole_source.h); the session shows "measuring the next hole" while
// one it needs is still out.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>

#include "host/hole_source.h"

namespace zembrolt::web {

class WebHoles final : public HoleSource {
 public:
  // `ask` sends a hole number to be proven; its answer comes back through
  // arrived(). Without `ask` every hole is proven on the spot.
  void setAsk(std::function<void(int)> ask) { ask_ = std::move(ask); }

  const EndlessHole* hole(int number) override;
  void prepare(int number) override;

  // A proven hole back from the worker; one no longer wanted, or already
  // here, is dropped.
  void arrived(EndlessHole hole);
  bool ready(int number) const { return ready_.contains(number); }

 private:
  std::function<void(int)> ask_;
  std::map<int, EndlessHole> ready_;
  std::set<int> asked_;
  int oldestWanted_ = 1;
};

}  // namespace zembrolt::web
