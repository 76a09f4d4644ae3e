#include "script/recorder.h"

#include <cerrno>
#include <cstring>

#include "script/script.h"

namespace zembrolt::script {

Recorder::~Recorder() {
  std::string ignored;
  finish(ignored);
}

bool Recorder::open(const std::string& path, bool overwrite,
                    const std::string& header, std::string& error) {
  // "x": create only, so an existing recording is never truncated by
  // mistake, not even by a race.
  file_ = std::fopen(path.c_str(), overwrite ? "w" : "wx");
  if (file_ == nullptr) {
    error = errno == EEXIST
                ? "recording " + quote(path) +
                      " already exists (give --force to overwrite it)"
                : "cannot create recording " + quote(path) + ": " +
                      std::strerror(errno);
    return false;
  }
  path_ = path;
  stopping_ = false;
  writeOut(header);
  thread_ = std::thread([this] { writeLoop(); });
  return true;
}

void Recorder::add(const TickInput& input) {
  if (file_ == nullptr) return;  // not recording: keep nothing
  std::lock_guard lock(mutex_);
  writer_.add(input);
}

void Recorder::writeLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, flushEvery, [this] { return stopping_; });
    if (stopping_) break;
    std::string text = writer_.take(true);
    lock.unlock();
    writeOut(text);
    lock.lock();
  }
}

void Recorder::writeOut(const std::string& text) {
  if (!writeError_.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
      std::fflush(file_) != 0) {
    writeError_ =
        "cannot write recording " + quote(path_) + ": " + std::strerror(errno);
  }
}

bool Recorder::finish(std::string& error) {
  if (file_ == nullptr) return true;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
  writeOut(writer_.take(true));
  if (std::fclose(file_) != 0 && writeError_.empty()) {
    writeError_ =
        "cannot write recording " + quote(path_) + ": " + std::strerror(errno);
  }
  file_ = nullptr;
  error = writeError_;
  return error.empty();
}

}  // namespace zembrolt::script
