// SDL2 binding of the platform: a real window for the game, or offscreen
// screens for the tests of the window's drawing. Headless hosts use the
// software screen itself (screen/software_platform.h), without SDL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/input.h"
#include "game/platform.h"
#include "screen/software_platform.h"

namespace zembrolt {

class SdlPlatform final : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // How the window opens, and who hears of its changes.
  struct WindowOptions {
    int width = 1200;  // the game's screen
    int height = 600;
    // The window in whole multiples of the screen, asked for; else the one
    // remembered; else (0, 0) the largest that fits. Never larger than the
    // display's usable area (a scale asked for that is gets one line on
    // standard error).
    int scale = 0;
    int rememberedScale = 0;
    bool fullscreen = false;
    // The picture by whole multiples only (host/picture_fit.h).
    bool wholePixels = false;
    bool muted = false;  // as the window opens: its title says so
    std::string title = "Zembrolt";
    // Told the window's whole multiple (when not fullscreen) and whether it
    // is fullscreen, whenever the player changes either.
    std::function<void(int scale, bool fullscreen)> changed;
    // Told when the player mutes or unmutes (M, or a pad's mute button).
    std::function<void(bool muted)> muteChanged;
  };

  // Opens the window, shows it, calls prepare (the game's start-up, while
  // the first frames are due), then drives a frame step from its loop: tick
  // runs 60 times a second, on the input sampled for its frame, until it or
  // prepare answers false (the game has ended) or the window is closed.
  // Answers "" then, or the error that stopped it.
  std::string run(const std::function<bool()>& prepare,
                  const std::function<bool(const TickInput&)>& tick,
                  const WindowOptions& options);

  // For replays: a copy of the screen as it is now, and putting it back.
  void keepScreen();
  void restoreKeptScreen();

  // Offscreen mode: a software screen of this size, no window.
  bool openOffscreen(int width, int height, std::string& error);
  // Offscreen through an SDL software renderer, drawing with textures and
  // geometry the way an accelerated window does (tests of that path; its
  // pixels are SDL's, not exact).
  bool openOffscreenRenderer(int width, int height, std::string& error);
  // Off: drawing and debug text do nothing (long logic-only runs).
  void setDrawing(bool on);
  // Clears the screen to fully transparent, as before every tick.
  void clearScreen();
  // The same for the window's ticks: only the draws; textures and the
  // target's pictures stay until the screen is shown.
  void clearWindowScreen();
  // Rasterises the software screen's draws now (else that waits until the
  // screen is shown, saved or read).
  void rasteriseScreen();
  Picture& screen();
  // RGBA of one screen pixel (tests).
  Color screenPixel(int x, int y);
  // RGBA rows of the software screen as this tick's draws give it drawn one
  // by one on a cleared screen, nothing kept or left out (tests).
  void redrawScreenInFull(std::vector<std::uint8_t>& rgba);
  // RGBA rows of the screen as it is shown.
  bool readScreen(std::vector<std::uint8_t>& rgba, std::string& error);
  bool saveScreenPng(const std::string& path, std::string& error);
  // Textures made from pictures so far, and those alive now (tests).
  long long texturesCreated() const;
  int texturesAlive() const;

  // Pixels kept for decoded pictures, all paths together, at most: ten
  // times what the game's own pictures take. A picture that would pass it
  // is not decoded (its slot stays empty, as for a damaged file).
  static constexpr std::size_t pictureMemoryBudget =
      SoftwarePlatform::pictureMemoryBudget;
  std::size_t decodedPictureBytes() const;

  // These picture files decode on a thread of their own from the moment
  // run() has made the window, to be taken by decodePicture (the same
  // pictures).
  void decodeAhead(std::vector<std::string> paths);
  const DecodedRef& decodePicture(const std::string& path) override;
  PictureRef newPictureFromDecoded(const DecodedRef& decoded) override;
  PictureRef newBlankPicture(int w, int h) override;
  void fill(Picture& picture, Color color) override;
  void drawPicture(Picture& dst, const Picture& src,
                   const DrawImageOptions& opts) override;
  void debugPrint(Picture& dst, const std::string& text) override;

  // The window; offscreen, the settings are only recorded.
  bool isFullscreen();
  void setFullscreen(bool on);
  void setWindowSize(int width, int height);
  // The answer to the game's fullscreen key: fullscreen on, or back to a
  // window of the screen's own size.
  void toggleFullscreen();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zembrolt
