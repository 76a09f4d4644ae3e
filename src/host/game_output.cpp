#include "host/game_output.h"

#include <cstdio>
#include <ctime>

#include "host/clock.h"

namespace zembrolt {

namespace {
class StdioOutput final : public GameOutput {
 public:
  void print(std::string_view text) override {
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  // The game's own lines come first, as they were written.
  void printError(std::string_view text) override {
    std::fflush(stdout);
    std::fwrite(text.data(), 1, text.size(), stderr);
  }
};
}  // namespace

GameOutput& stdioOutput() {
  static StdioOutput stdio;
  return stdio;
}

std::string fatalLine(const std::string& error) {
  const std::tm local = localTime(std::time(nullptr));
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S ", &local);
  return stamp + error + "\n";
}

}  // namespace zembrolt
