// Where the game's printed lines go: its lines on standard output ("GG",
// "exiting...", the slope lines, warnings) and the fatal log on standard
// error. Hosts may bind another output to silence or capture them.
#pragma once

#include <string>
#include <string_view>

namespace zembrolt {

class GameOutput {
 public:
  virtual ~GameOutput() = default;
  // Text as the game wrote it, line ends included.
  virtual void print(std::string_view text) = 0;
  // The fatal log's line, line end included.
  virtual void printError(std::string_view text) = 0;
};

// Standard output and standard error through stdio, in order with anything
// else the process writes there.
GameOutput& stdioOutput();

// The fatal log's line: the local date and time, then the error.
std::string fatalLine(const std::string& error);

}  // namespace zembrolt
