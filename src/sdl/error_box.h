// The game's last words where the player can see them. Started from a
// desktop menu or Explorer, standard error goes nowhere a player looks (it
// is not a terminal or console): an error that ends the game is then also shown
// in a message box with the same text, when a display answers. The line on
// standard error and the exit status stay as they are.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "host/game_output.h"

namespace zembrolt {

// Whether an error written to `fd` is also shown in a box: `fd` is not a
// terminal, and the video driver asked for (SDL_VIDEODRIVER, nullptr when
// unset) is one that shows things.
bool errorBoxWanted(int fd, const char* videoDriver);

// Shows `text`, its line end dropped, in a message box when
// errorBoxWanted(2, $SDL_VIDEODRIVER); waits until the player closes it,
// or until SIGINT or SIGTERM: the game then ends as it would after a
// click, with the same status and files.
void showErrorBox(std::string_view text);

// Runs `wait` (something that waits for the player) on a thread of its
// own, and returns when it does or when SIGINT or SIGTERM arrives, the
// signal then taken. A `wait` still running then is left to the end of
// the process, which is near: this is for an error that ends the game.
void waitUnlessStopped(const std::function<void()>& wait);

// The game's output on stdio, its fatal log also passed to `show`.
class ErrorBoxOutput final : public GameOutput {
 public:
  explicit ErrorBoxOutput(
      std::function<void(std::string_view)> show = showErrorBox)
      : show_(std::move(show)) {}
  void print(std::string_view text) override;
  void printError(std::string_view text) override;

 private:
  std::function<void(std::string_view)> show_;
};

}  // namespace zembrolt
