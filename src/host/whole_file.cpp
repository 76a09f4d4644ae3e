#include "host/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "host/file_kind.h"

namespace zembrolt {

namespace fs = std::filesystem;

namespace {

std::string errnoText() { return std::generic_category().message(errno); }

// A descriptor closed when it goes out of scope (when still open).
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes it now: false when that fails (a write the disk refused late).
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

WholeFile refused(WholeFile::Kind kind, std::string reason) {
  return {.kind = kind, .text = "", .reason = std::move(reason)};
}

// What a failed open says of the file.
WholeFile openFailed() {
  switch (errno) {
    case ENOENT:
    case ENOTDIR:
      return {};
    case ENXIO:  // a socket
      return refused(WholeFile::Kind::Damaged, "a socket");
    case ELOOP:
      return refused(WholeFile::Kind::Damaged, errnoText());
    default:
      return refused(WholeFile::Kind::Unreadable, errnoText());
  }
}

// The file a chain of symlinks ends at (perhaps not there yet); `path`
// itself when it is no link.
bool followLinks(const std::string& path, std::string& target,
                 std::string& error) {
  fs::path at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      target = at.string();
      return true;
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  errno = ELOOP;
  error = errnoText();
  return false;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A new file beside `target` that no other save uses, this process's or
// another's; -1 with errno set when none can be made.
int openTemporary(const std::string& target, std::string& temporary) {
  static std::atomic<unsigned> saves{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + ".new-" + std::to_string(::getpid()) + "-" +
                std::to_string(saves++);
    const int fd = ::open(temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The new file's contents on the disk, under its temporary name; false
// with errno set.
bool fillTemporary(Descriptor& file, const std::string& target,
                   std::string_view text) {
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
      ::fchmod(file.get(), old.st_mode & 07777) != 0) {
    return false;
  }
  return writeAll(file.get(), text) && ::fsync(file.get()) == 0 && file.close();
}

// The rename itself on the disk too; a folder that cannot say so loses
// nothing but that.
void syncFolder(const std::string& target) {
  const std::string folder = fs::path(target).parent_path().string();
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

WholeFile readWholeFile(const std::string& path, std::size_t limit) {
  Descriptor file(
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) return openFailed();
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) {
    return refused(WholeFile::Kind::Unreadable, errnoText());
  }
  if (!S_ISREG(st.st_mode)) {
    return refused(WholeFile::Kind::Damaged, kindInWords(st.st_mode));
  }
  std::string text(limit + 1, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n = ::read(file.get(), text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refused(WholeFile::Kind::Unreadable, errnoText());
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) {
    return refused(WholeFile::Kind::Damaged,
                   "longer than " + std::to_string(limit) + " bytes");
  }
  text.resize(got);
  return {.kind = WholeFile::Kind::Read, .text = text, .reason = ""};
}

bool writeWholeFile(const std::string& path, std::string_view text,
                    std::string& error) {
  std::string target;
  if (!followLinks(path, target, error)) return false;
  const fs::path folder = fs::path(target).parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot make its folder: " + ec.message();
    return false;
  }
  std::string temporary;
  Descriptor file(openTemporary(target, temporary));
  if (file.get() < 0) {
    error = errnoText();
    return false;
  }
  if (!fillTemporary(file, target, text) ||
      ::rename(temporary.c_str(), target.c_str()) != 0) {
    error = errnoText();
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(target);
  return true;
}

}  // namespace zembrolt
