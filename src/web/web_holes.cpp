/*
 * Keeps proven holes by number until play passes them, proving on the spot without an `ask_`.
 */
#include "web/web_holes.h"

#include <algorithm>
#include <utility>

#include "endless/prove.h"

namespace zembrolt::web {

const EndlessHole* WebHoles::hole(int number) {
  // Holes behind the one before are asked for no more.
  oldestWanted_ = std::max(oldestWanted_, number - 1);
  // Asking for hole 5 drops those below 4, and pointers returned for them die here.
  std::erase_if(ready_,
                [this](const auto& h) { return h.first < oldestWanted_; });
  std::erase_if(asked_, [this](int n) { return n < oldestWanted_; });
  auto found = ready_.find(number);
  if (found == ready_.end() && !ask_) {
    found = ready_.emplace(number, endless::proveHole(number)).first;
  }
  return found == ready_.end() ? nullptr : &found->second;
}

void WebHoles::prepare(int number) {
  // A failed insert means the number is already asked, so repeats send nothing.
  if (!ask_ || ready_.contains(number) || !asked_.insert(number).second) return;
  ask_(number);
}

void WebHoles::arrived(EndlessHole hole) {
  if (hole.number < oldestWanted_) return;
  ready_.try_emplace(hole.number, std::move(hole));
}

}  // namespace zembrolt::web
