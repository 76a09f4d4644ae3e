#include "script/recorder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "script/line_writes.h"
#include "script/os_files.h"
#include "script/script.h"

namespace zembrolt::script {

namespace {

// Creates PATH, or with `overwrite` opens the file already there. Never
// truncates: that waits for the lock.
int openRecording(const std::string& path, bool overwrite, bool& created) {
  int fd = os::openForWriting(path, os::WriteOpen::CreateNew);
  created = fd >= 0;
  if (fd < 0 && errno == EEXIST && overwrite) {
    fd = os::openForWriting(path, os::WriteOpen::Existing);
  }
  return fd;
}

std::string openError(const std::string& path, int reason) {
  if (reason == EEXIST) {
    return "recording " + quote(path) +
           " already exists (give --force to overwrite it)";
  }
  if (reason == EWOULDBLOCK) {
    return "recording " + quote(path) + " is being written by another game";
  }
  return "cannot create recording " + quote(path) + ": " +
         std::strerror(reason);
}

}  // namespace

Recorder::~Recorder() {
  std::string ignored;
  finish(ignored);
}

bool Recorder::open(const std::string& path, bool overwrite,
                    const std::string& header, std::string& error) {
  headerFailed_ = false;
  int fd = openRecording(path, overwrite, created_);
  // The lock comes before the file is cut: a game that is refused leaves
  // the recording another game is writing as it was.
  if (fd >= 0 && !os::lockForWriting(fd)) {
    ::close(fd);
    fd = -1;
    errno = EWOULDBLOCK;
  }
  if (fd < 0) {
    error = openError(path, errno);
    return false;
  }
  if (!created_ && os::isPlainFile(fd)) os::truncateFile(fd, 0);
  fd_ = fd;
  path_ = path;
  written_ = 0;
  writeError_.clear();
  failed_ = false;
  stopping_ = false;
  if (!writeOut(header)) {
    headerFailed_ = true;
    error = writeError_;
    abandon();
    return false;
  }
  thread_ = std::thread([this] { writeLoop(); });
  return true;
}

void Recorder::add(const TickInput& input) {
  if (fd_ < 0) return;  // not recording: keep nothing
  std::lock_guard lock(mutex_);
  if (!failed_) writer_.add(input);
}

void Recorder::writeLoop() {
  std::unique_lock lock(mutex_);
  while (!stopping_ && !failed_) {
    wake_.wait_for(lock, flushEvery, [this] { return stopping_; });
    if (stopping_) break;
    std::string text = writer_.take(true);
    lock.unlock();
    if (!writeOut(text)) tellFailure();
    lock.lock();
  }
}

bool Recorder::writeOut(const std::string& text) {
  if (failed_) return false;
  int reason = 0;
  if (appendLines(fd_, text, written_, reason)) return true;
  fail(reason);
  return false;
}

void Recorder::fail(int reason) {
  writeError_ =
      "cannot write recording " + quote(path_) + ": " + std::strerror(reason);
  std::lock_guard lock(mutex_);
  failed_ = true;
  writer_ = ScriptWriter{};
}

void Recorder::tellFailure() {
  if (report_) report_(writeError_ + "; recording stopped");
}

void Recorder::stopThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    wake_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
}

bool Recorder::finish(std::string& error) {
  if (fd_ < 0) return true;
  stopThread();
  std::string rest;
  {
    std::lock_guard lock(mutex_);
    rest = writer_.take(true);
  }
  if (!rest.empty() && !writeOut(rest)) tellFailure();
  const bool closed = ::close(fd_) == 0;
  fd_ = -1;
  if (!closed && !failed_) {
    fail(errno);
    tellFailure();
  }
  error = writeError_;
  return error.empty();
}

void Recorder::abandon() {
  if (fd_ < 0) return;
  stopThread();
  // Removed while still locked, so no other game took it over meanwhile.
  if (created_) ::unlink(path_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace zembrolt::script
