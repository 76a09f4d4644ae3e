// Writes a game's input to a recording while it is played. The tick only
// hands its input over in memory; a thread of its own writes and flushes
// the file twice a second, so a crash or a kill loses at most the last
// half second and a slow disk never holds up a tick.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "script/script_writer.h"

namespace zembrolt::script {

class Recorder {
 public:
  static constexpr std::chrono::milliseconds flushEvery{500};

  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Creates FILE and writes `header` to it. An existing FILE is refused
  // unless `overwrite`.
  bool open(const std::string& path, bool overwrite, const std::string& header,
            std::string& error);
  bool isOpen() const { return file_ != nullptr; }
  // One tick's input, as the tick saw it. Memory only; nothing before
  // open() or after finish().
  void add(const TickInput& input);
  // Writes all that is left and closes FILE; false with `error` when any
  // write failed.
  bool finish(std::string& error);

 private:
  void writeLoop();
  // Writes and flushes, outside the lock. Only the writer thread, or
  // finish() once it has stopped.
  void writeOut(const std::string& text);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::string writeError_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  ScriptWriter writer_;
  std::thread thread_;
};

}  // namespace zembrolt::script
