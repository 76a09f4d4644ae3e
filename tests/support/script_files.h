// The scripts under tests/scripts as text, for tests that play them through
// a session of their own; empty when the file cannot be read.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zembrolt::testing {

inline std::string scriptFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZEMBROLT_SOURCE_DIR) / "tests" /
                   "scripts" / name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zembrolt::testing
