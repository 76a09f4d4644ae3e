// Paths in this program are UTF-8 strings (Windows hands them over so, its
// code page set to UTF-8 by the program's manifest). std::filesystem reads a
// plain string in the C library's locale on Windows, not as UTF-8: these two
// say which. On POSIX systems both keep the bytes as they are.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

namespace zembrolt {

inline std::filesystem::path utf8Path(std::string_view text) {
  using Native = std::filesystem::path::value_type;
  if constexpr (std::is_same_v<Native, char>) {
    return std::filesystem::path(text);
  } else {
    return std::filesystem::path(std::u8string_view(
        reinterpret_cast<const char8_t*>(text.data()), text.size()));
  }
}

inline std::string utf8String(const std::filesystem::path& path) {
  using Native = std::filesystem::path::value_type;
  if constexpr (std::is_same_v<Native, char>) {
    return path.string();
  } else {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
  }
}

}  // namespace zembrolt
