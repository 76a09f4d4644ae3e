#include "outputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "script/line_writes.h"
#include "script/os_files.h"
#include "script/utf8_path.h"

namespace zembrolt::sim {

namespace {

// As stdio would buffer a file: one write for many lines.
constexpr std::size_t traceBufferBytes = 4096;

namespace fs = std::filesystem;

// What a path names: an existing file's identity, or, for a file not made
// yet, its folder's and its name.
struct FileKey {
  bool exists = false;
  os::FileId id;
  std::string name;

  bool operator==(const FileKey&) const = default;
};

FileKey keyOf(const std::string& path) {
  FileKey key;
  if (os::fileId(path, key.id)) {
    key.exists = true;
    return key;
  }
  const fs::path p = utf8Path(path);
  const fs::path folder = p.has_parent_path() ? p.parent_path() : ".";
  key.name = utf8String(p.filename());
  if (!os::fileId(utf8String(folder), key.id)) {
    // Not creatable anyway; later checks say why.
    key.name = utf8String(fs::absolute(p).lexically_normal());
  }
  return key;
}

struct NamedFile {
  std::string label;  // as the command line gave it
  FileKey key;
};

}  // namespace

bool checkOutputsDiffer(const Options& options, std::string& error) {
  std::vector<NamedFile> files;
  if (options.scriptPath != "-") {
    files.push_back(
        {"SCRIPT " + quote(options.scriptPath), keyOf(options.scriptPath)});
  }
  if (options.trace && options.tracePath != "-") {
    files.push_back(
        {"--trace " + quote(options.tracePath), keyOf(options.tracePath)});
  }
  for (const ShotRequest& shot : options.shots) {
    files.push_back(
        {"--shot " + std::to_string(shot.tick) + ":" + quote(shot.path),
         keyOf(shot.path)});
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (files[i].key == files[j].key) {
        error =
            files[i].label + " and " + files[j].label + " are the same file";
        return false;
      }
    }
  }
  return true;
}

bool checkShotsCreatable(const Options& options, std::string& error) {
  for (const ShotRequest& shot : options.shots) {
    const std::string& path = shot.path;
    // Made and removed again when new; opened without truncating when it
    // exists, so an early end of the run leaves the old file as it was.
    int fd = os::openForWriting(path, os::WriteOpen::CreateNew);
    const bool made = fd >= 0;
    if (!made && errno == EEXIST) {
      fd = os::openForWriting(path, os::WriteOpen::Existing);
    }
    if (fd < 0) {
      error = "cannot create shot " + quote(shot.path) + ": " +
              std::strerror(errno);
      return false;
    }
    ::close(fd);
    if (made) ::unlink(path.c_str());
  }
  return true;
}

bool TraceOutput::open(const std::string& path, std::string& error) {
  if (path == "-") {
    file_ = stdout;
    name_ = "to standard output";
    return true;
  }
  name_ = quote(path);
  fd_ = os::openForWriting(path, os::WriteOpen::Truncate);
  if (fd_ < 0) {
    error = "cannot open trace file " + name_ + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

std::string TraceOutput::writeFailure(int reason) const {
  return "cannot write trace " + name_ + ": " + std::strerror(reason);
}

bool TraceOutput::drain(std::string& error) {
  int reason = 0;
  const bool ok = script::appendLines(fd_, buffer_, written_, reason);
  buffer_.clear();
  if (!ok) error = writeFailure(reason);
  return ok;
}

bool TraceOutput::write(const std::string& line, std::string& error) {
  if (failed_) return false;
  if (fd_ >= 0) {
    buffer_ += line;
    if (buffer_.size() < traceBufferBytes || drain(error)) return true;
  } else if (std::fwrite(line.data(), 1, line.size(), file_) == line.size()) {
    return true;
  } else {
    error = writeFailure(errno);
  }
  failed_ = true;
  return false;
}

bool TraceOutput::close(std::string& error) {
  bool ok = true;
  if (fd_ >= 0) {
    ok = failed_ || drain(error);
    if (::close(fd_) != 0 && ok) {
      ok = false;
      error = writeFailure(errno);
    }
    fd_ = -1;
  } else if (file_ != nullptr) {
    ok = std::fflush(file_) == 0 && std::ferror(file_) == 0;
    if (!ok) error = writeFailure(errno);
    file_ = nullptr;
  }
  return ok || failed_;
}

bool flushStandardOutput(std::string& error) {
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return true;
  error = std::string("cannot write standard output: ") + std::strerror(errno);
  return false;
}

}  // namespace zembrolt::sim
