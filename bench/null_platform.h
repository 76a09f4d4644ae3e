// A screen and audio output that do nothing, so benchmarks measure the
// game's own work.
#pragma once

#include <memory>
#include <string>

#include "game/catalogue.h"
#include "game/screen.h"
#include "sound/audio.h"

namespace zembrolt::bench {

// Every picture file but the empty path holds a 100x100 opaque picture;
// nothing is drawn.
class NullScreen final : public Screen, public PictureCatalogue {
 public:
  std::optional<PictureInfo> picture(PictureId id) const override {
    if (id == noPicture) return std::nullopt;
    return PictureInfo{100, 100, true};
  }
  void drawPicture(PictureId, const GeoM&) override {}
  void drawSolid(int, int, Color, const GeoM&) override {}
  void print(const std::string&) override {}
};

class NullPlayer final : public AudioPlayer {
 public:
  void play() override {}
  void rewind() override {}
  bool isPlaying() override { return true; }
  void close() override {}
};

class NullAudio final : public AudioSystem {
 public:
  bool createContext(int, std::string&) override { return true; }
  AudioPlayerRef newPlayer(const std::string&, AudioKind,
                           std::string&) override {
    return std::make_shared<NullPlayer>();
  }
  bool canPlay(const std::string&, AudioKind, std::string&) override {
    return true;
  }
};

}  // namespace zembrolt::bench
