// The one door between the game and the machine. Game code includes this
// header, never SDL: the game binary binds it to an SDL window, the headless
// runner and the tests to an offscreen screen and scripted input.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_options.h"

namespace zembrolt {

struct Color {
  std::uint8_t r, g, b, a;
};

// A picture decoded from a file: RGBA8, row after row, no padding.
struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};
using DecodedRef = std::shared_ptr<const DecodedPicture>;

// A picture the platform can draw. Made from a decoded picture or blank.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};
using PictureRef = std::shared_ptr<Picture>;

enum class Key { Left, Right, Up, Down, Space, F, Backslash, Digit1, Escape };
constexpr int keyCount = 9;

enum class MouseButton { Left };

class Platform {
 public:
  virtual ~Platform() = default;

  // Pictures. decodePicture answers nullptr when the file cannot be opened or
  // decoded (the empty path included); it may cache by path.
  virtual DecodedRef decodePicture(const std::string& path) = 0;
  // nullptr when no picture can be made from it.
  virtual PictureRef newPictureFromDecoded(const DecodedRef& decoded) = 0;
  // Fully transparent; nullptr unless w >= 1 and h >= 1.
  virtual PictureRef newBlankPicture(int w, int h) = 0;
  virtual void fill(Picture& picture, Color color) = 0;
  // Draws src onto dst (the screen) through the options' transform,
  // nearest-neighbour, source-over.
  virtual void drawPicture(Picture& dst, const Picture& src,
                           const DrawImageOptions& opts) = 0;
  // Text at the top-left corner of dst, 6x16 cells, one-pixel shadow.
  virtual void debugPrint(Picture& dst, const std::string& text) = 0;

  // Input, sampled once per displayed frame, reported as held.
  virtual bool isKeyPressed(Key key) = 0;
  virtual bool isMouseButtonPressed(MouseButton button) = 0;
  virtual void cursorPosition(int& x, int& y) = 0;

  // Window.
  virtual bool isFullscreen() = 0;
  virtual void setFullscreen(bool on) = 0;
  virtual void setWindowSize(int width, int height) = 0;

  // Ends the process with this status (Escape, quit, fatal log). Tests bind
  // it to something that throws instead.
  [[noreturn]] virtual void exitProcess(int status) = 0;
};

}  // namespace zembrolt
