#include "host/proving_ahead.h"

#include <exception>

namespace zembrolt {

ProvingAheadHoleSource::ProvingAheadHoleSource(Prove prove)
    : prove_(std::move(prove)), thread_([this] { work(); }) {}

ProvingAheadHoleSource::~ProvingAheadHoleSource() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

const EndlessHole* ProvingAheadHoleSource::hole(int number) {
  std::lock_guard lock(mutex_);
  // Holes behind the one before are asked for no more.
  while (!ready_.empty() && ready_.begin()->first < number - 1) {
    ready_.erase(ready_.begin());
  }
  auto found = ready_.find(number);
  if (found != ready_.end()) return found->second.get();
  want(number);
  return nullptr;
}

void ProvingAheadHoleSource::prepare(int number) {
  std::lock_guard lock(mutex_);
  if (!ready_.count(number)) want(number);
}

void ProvingAheadHoleSource::want(int number) {
  if (number == proving_ || !wanted_.insert(number).second) return;
  wake_.notify_all();
}

std::optional<int> ProvingAheadHoleSource::nextToProve() {
  if (wanted_.empty()) return std::nullopt;
  const int number = *wanted_.begin();  // the nearest hole first
  wanted_.erase(wanted_.begin());
  return number;
}

void ProvingAheadHoleSource::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !wanted_.empty(); });
    if (stopping_) return;
    const int number = *nextToProve();
    proving_ = number;
    lock.unlock();
    std::unique_ptr<EndlessHole> made;
    try {
      made = std::make_unique<EndlessHole>(prove_(number));
    } catch (const std::exception&) {
      // A hole with no proof among all its candidates: none of the first
      // thousands is one. It stays not ready, as it would everywhere.
    }
    lock.lock();
    if (made) ready_[number] = std::move(made);
    proving_ = 0;
  }
}

}  // namespace zembrolt
