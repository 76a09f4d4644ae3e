// A disk of a few kilobytes mounted on a folder for a test, to see what
// a full disk does (root only: elsewhere mounted() is false and the test
// is skipped).
#pragma once

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace zembrolt::testing {

class SmallDisk {
 public:
  static constexpr std::size_t bytes = 16 << 10;

  // Mounts the disk on `folder`, made when missing.
  explicit SmallDisk(std::filesystem::path folder)
      : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=16k") == 0) {
      mounted_ = true;
    } else {
      why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const std::filesystem::path& folder() const { return folder_; }

  // Empties the disk, then fills it up to `freeBytes`.
  void leaveFree(std::size_t freeBytes) const {
    for (const auto& e : std::filesystem::directory_iterator(folder_)) {
      std::filesystem::remove_all(e.path());
    }
    std::ofstream(folder_ / "filler", std::ios::binary)
        << std::string(bytes - freeBytes, 'x');
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string why_;
};

}  // namespace zembrolt::testing
