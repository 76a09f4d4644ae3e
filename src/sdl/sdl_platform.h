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
#include "game/outcome.h"
#include "game/catalogue.h"
#include "game/screen.h"
#include "screen/software_platform.h"

namespace zembrolt {

class SdlPlatform final : public Screen, public PictureCatalogue {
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

  // The game a window shows.
  class WindowGame {
   public:
    virtual ~WindowGame() = default;
    // The game's start-up, while the first frames are due; false when the
    // game ended in it.
    virtual bool start() = 0;
    // One tick on the input sampled for its frame; false when the game has
    // ended.
    virtual bool tick(const TickInput& input) = 0;
    // What the last tick asked: the pads' rumble, the menu's targets.
    virtual const TickOutcome& outcome() const = 0;
  };

  // Opens the window, shows it, starts the game, then drives a frame step
  // from its loop: 60 ticks a second, until the game ends or the window is
  // closed. Answers "" then, or the error that stopped it.
  std::string run(WindowGame& game, const WindowOptions& options);

  // For replays: a copy of the screen as it is now, and putting it back.
  void keepScreen();
  void restoreKeptScreen();

  // Offscreen mode: a software screen of this size, no window.
  bool openOffscreen(int width, int height, std::string& error);
  // Offscreen through an SDL software renderer, drawing with textures and
  // geometry the way an accelerated window does (tests of that path; its
  // pixels are SDL's, not exact).
  bool openOffscreenRenderer(int width, int height, std::string& error);
  // The game's screen's size.
  int width() const;
  int height() const;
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
  const DecodedRef& decodePicture(const std::string& path);
  std::optional<PictureInfo> picture(PictureId id) const override;

  // A decoded picture through the transform (tests of the drawing).
  void drawDecoded(const DecodedRef& picture, const GeoM& transform);

  // The game's screen.
  void drawPicture(PictureId picture, const GeoM& transform) override;
  void drawSolid(int w, int h, Color color, const GeoM& transform) override;
  void print(const std::string& text) override;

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
