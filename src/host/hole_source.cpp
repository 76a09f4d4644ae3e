#include "host/hole_source.h"

#include "endless/prove.h"

namespace zembrolt {

const EndlessHole* ProvingHoleSource::hole(int number) {
  auto found = proven_.find(number);
  if (found == proven_.end()) {
    found = proven_.emplace(number, endless::proveHole(number)).first;
  }
  // Holes behind the one before are asked for no more.
  while (proven_.begin()->first < number - 1) proven_.erase(proven_.begin());
  return &found->second;
}

}  // namespace zembrolt
