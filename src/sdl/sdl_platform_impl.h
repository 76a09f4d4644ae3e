// Internals of the SDL platform, shared by its files: sdl_platform.cpp (the
// screen and drawing on it), sdl_pictures.cpp (textures),
// sdl_input.cpp (input latching), sdl_window.cpp (window and present).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/input_latch.h"
#include "host/picture_fit.h"
#include "screen/draw_list.h"
#include "screen/raster.h"
#include "screen/sharp_scale.h"
#include "screen/software_platform.h"
#include "sdl/gamepad.h"
#include "sdl/sdl_platform.h"

namespace zembrolt::sdl {

SDL_Surface* newRgbaSurface(int w, int h);

}  // namespace zembrolt::sdl

namespace zembrolt {

struct SdlPlatform::Impl {
  // Pictures, the tick's draws and, without a GPU, the exact screen they
  // are drawn on. With a GPU its lists are drawn here, through SDL.
  SoftwarePlatform software;
  // The exact screen's pixels as an SDL surface, for showing in a window.
  SDL_Surface* canvasSurface = nullptr;
  // SDL renderer and what it draws on.
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* rendererSurface = nullptr;  // offscreen renderer's pixels
  SDL_Texture* target = nullptr;           // the screen, when drawn through SDL
  // Sharp scaling (host/picture_fit.h): the target enlarged by whole
  // pixels, then drawn smoothly; on the canvas, the scaled picture.
  SDL_Texture* sharpTarget = nullptr;
  SharpScale sharp;
  SDL_Surface* sharpSurface = nullptr;  // sharp's pixels
  PictureFit shownFit;                  // as the window shows it now
  raster::DrawList onTarget;            // what the target shows
  bool targetStale = false;             // unless this is set

  bool videoStarted = false;
  TickInput input;  // sampled for the next ticks
  InputLatch latch;
  // The game's own account of fullscreen, which SDL's window flags only
  // follow late.
  bool fullscreenWanted = false;
  bool wholePixelsOnly = false;
  bool muted = false;
  std::string title;
  bool canvasWanted = false;  // the window shows the canvas, not a target
  std::vector<std::uint8_t> keptScreen;  // RGBA, see keepScreen()
  int windowW = 0;
  int windowH = 0;
  int screenW = 0;  // the game's screen, once the window is open
  int screenH = 0;
  // Whole multiple of the screen the window holds, when not fullscreen; 0
  // when smaller (then it is as large as fits).
  int windowScale = 1;
  std::function<void(int, bool)> windowChanged;
  std::function<void(bool)> muteChanged;
  // Open while the window is (its own SDL subsystem).
  std::unique_ptr<Gamepads> gamepads;
  bool gamepadsTried = false;
  // Pictures to decode on a thread of their own once the window is made.
  std::vector<std::string> picturesAhead;

  DecodedRef fontAtlas;

  // One texture per decoded picture, however many pictures are made of it.
  // The weak pointer tells when the decoded picture is gone (its address may
  // then come back for another one).
  struct CachedTexture {
    std::weak_ptr<const DecodedPicture> owner;
    SDL_Texture* texture = nullptr;
  };
  std::unordered_map<const DecodedPicture*, CachedTexture> textures;
  long long texturesCreated = 0;

  // The screen and drawing on it (sdl_platform.cpp).
  ~Impl();
  void release();
  bool makeCanvas(int w, int h, std::string& error);
  bool makeTarget(int w, int h, std::string& error);
  void drawGeometry(const raster::Affine& m, int w, int h, SDL_Texture* texture,
                    SDL_Color color);
  void drawText(const std::string& text);
  void clearTarget();
  void forgetLonePictures();
  void drawTarget(raster::DrawList& drawn);
  bool readScreen(std::vector<std::uint8_t>& rgba, std::string& error);
  void writeScreen(const std::vector<std::uint8_t>& rgba);

  // Textures of pictures (sdl_pictures.cpp).
  void dropTextures();
  void dropDeadTextures();
  SDL_Texture* textureFor(const DecodedRef& picture);

  // Input latching (sdl_input.cpp).
  void notePress(const SDL_Event& event);
  void forgetTaps();
  void sampleInput();

  // Window and present (sdl_window.cpp).
  bool startVideo(std::string& error);
  void outputSize(int& w, int& h);
  // Everything when the window lost what it showed, else what changed.
  void present(bool everything);
  // Where the screen goes in the window's drawable pixels.
  PictureFit pictureFit(int outW, int outH);
  SDL_Texture* sharpTexture(const PictureFit& fit);
  void presentCanvas(int outW, int outH, bool everything);
  SDL_Rect showPart(SDL_Surface* out, const PictureFit& fit,
                    const raster::Rect& part);
  bool setUpSharp(const PictureFit& fit);
  bool openWindow(const WindowOptions& options, bool& vsync, double& refreshHz,
                  std::string& error);
  bool chooseScreen(bool& vsync, std::string& error);
  void showBlank();
  bool settleScreen(std::string& error);
  bool usableArea(int& w, int& h);
  // The window's size out of fullscreen: its whole multiple, held to the
  // screen.
  void windowedSize(int& w, int& h);
  bool keepFrameOnScreen(const WindowOptions& options);
  void noteWindowSize();
  std::string windowTitle() const;
  void toggleMute();
  void startGamepads();
};

}  // namespace zembrolt
