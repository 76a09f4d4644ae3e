/*
 * Reads a file whole into memory through Win32 handles, and saves one by filling a temporary file
 * and moving it over the target. A save first resolves symlinks, since the temporary must lie
 * beside the final file, then makes the folder, writes, flushes, closes and moves, each step only
 * if the one before succeeded. Failures reach the caller as text taken from the thread's last
 * error, so that text must be fetched before another system call replaces it.
 */
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "host/whole_file.h"
#include "script/utf8_path.h"

namespace zembrolt {

namespace fs = std::filesystem;

namespace {

std::string lastErrorText() {
  return std::system_category().message(static_cast<int>(GetLastError()));
}

// A handle closed when it goes out of scope (when still open).
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  ~Handle() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return h_; }
  // Closes it now: false when that fails (a write the disk refused late).
  bool close() {
    // The member is emptied before closing, so the destructor cannot close the same handle twice;
    // a second call finds nothing open and returns true.
    const HANDLE h = std::exchange(h_, INVALID_HANDLE_VALUE);
    return h == INVALID_HANDLE_VALUE || CloseHandle(h);
  }

 private:
  HANDLE h_;
};

WholeFile refused(WholeFile::Kind kind, std::string reason) {
  return {.kind = kind, .text = "", .reason = std::move(reason)};
}

// Without FILE_SHARE_DELETE, a handle open for reading would keep others from renaming or deleting
// the file meanwhile.
constexpr DWORD shareAll =
    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The file a chain of symlinks ends at (perhaps not there yet); `path`
// itself when it is no link.
bool followLinks(const std::string& path, fs::path& target,
                 std::string& error) {
  fs::path at = utf8Path(path);
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    // A path that does not exist is no symlink either, so it ends the walk as the target and a
    // first save can create it.
    if (!fs::is_symlink(fs::symlink_status(at, ec))) {
      target = at;
      return true;
    }
    const fs::path next = fs::read_symlink(at, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    // A relative link counts from the folder holding the link: "b" read from saves/a leads to
    // saves/b.
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  error = "too many levels of symbolic links";
  return false;
}

bool writeAll(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    DWORD wrote = 0;
    // WriteFile takes a 32-bit count, so longer text goes in pieces of at most 1 GiB.
    const DWORD chunk =
        static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
    if (!WriteFile(file, text.data(), chunk, &wrote, nullptr) || wrote == 0) {
      return false;
    }
    text.remove_prefix(wrote);
  }
  return true;
}

// A new file beside `target` that no other save uses, this process's or
// another's; INVALID_HANDLE_VALUE when none can be made.
HANDLE openTemporary(const fs::path& target, fs::path& temporary) {
  static std::atomic<unsigned> saves{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target;
    // += extends the file name itself, so process 1234's first save of "x" tries "x.new-1234-0",
    // in the same folder.
    temporary += ".new-" + std::to_string(GetCurrentProcessId()) + "-" +
                 std::to_string(saves++);
    const HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // Only a name already taken is worth another number; other errors go straight back, with the
    // last error still set for the caller.
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
      return file;
    }
  }
  return INVALID_HANDLE_VALUE;
}

}  // namespace

WholeFile readWholeFile(const std::string& path, std::size_t limit) {
  std::error_code ec;
  const fs::file_status status = fs::status(utf8Path(path), ec);
  // Checked before opening, because CreateFileW refuses a folder opened this way, and that would
  // come out as Unreadable.
  if (fs::is_directory(status)) {
    return refused(WholeFile::Kind::Damaged, "a folder");
  }
  Handle file(CreateFileW(utf8Path(path).c_str(), GENERIC_READ, shareAll,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      return {};
    }
    return refused(WholeFile::Kind::Unreadable, lastErrorText());
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    return refused(WholeFile::Kind::Damaged, "a device");
  }
  // The spare byte tells a full file from one too long: with limit 100, a 100-byte file stops at
  // 100, a longer one reaches 101 and is refused.
  std::string text(limit + 1, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    DWORD n = 0;
    const DWORD want =
        static_cast<DWORD>(std::min<std::size_t>(text.size() - got, 1u << 30));
    if (!ReadFile(file.get(), text.data() + got, want, &n, nullptr)) {
      return refused(WholeFile::Kind::Unreadable, lastErrorText());
    }
    if (n == 0) break;
    got += n;
  }
  if (got > limit) {
    return refused(WholeFile::Kind::Damaged,
                   "longer than " + std::to_string(limit) + " bytes");
  }
  text.resize(got);
  return {.kind = WholeFile::Kind::Read, .text = text, .reason = ""};
}

// Windows keeps no permission bits to carry over: a new file takes its
// folder's.
bool writeWholeFile(const std::string& path, std::string_view text,
                    std::string& error) {
  fs::path target;
  if (!followLinks(path, target, error)) return false;
  std::error_code ec;
  if (!target.parent_path().empty()) {
    fs::create_directories(target.parent_path(), ec);
  }
  if (ec) {
    error = "cannot make its folder: " + ec.message();
    return false;
  }
  fs::path temporary;
  Handle file(openTemporary(target, temporary));
  if (file.get() == INVALID_HANDLE_VALUE) {
    error = lastErrorText();
    return false;
  }
  // The temporary was opened with no sharing, so it must be closed before it can be moved.
  const bool saved =
      writeAll(file.get(), text) && FlushFileBuffers(file.get()) &&
      file.close() &&
      MoveFileExW(temporary.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (saved) return true;
  // Taken before the cleanup calls, which may change the last error.
  error = lastErrorText();
  file.close();
  DeleteFileW(temporary.c_str());
  return false;
}

}  // namespace zembrolt
