// Fakes of the world the game's step and draw pass talk to: a catalogue of
// pictures and sounds that exist or not, a screen that records what it is
// asked to draw, an audio output that records what it is asked to play.
// No SDL, no files, no window.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/catalogue.h"
#include "game/outcome.h"
#include "game/screen.h"
#include "sound/audio.h"

namespace zembrolt::testing {

// Thrown by the fixtures when the game ends, so a test can see it.
struct ProcessExit {
  int status;
};

class FakeCatalogue final : public Catalogue {
 public:
  // Every picture file decodes to a picture of this size unless listed in
  // `missing` or given its own size in `sizes`; those in `opaque` have only
  // fully opaque or clear pixels.
  int defaultWidth = 100;
  int defaultHeight = 100;
  std::map<std::string, std::pair<int, int>> sizes;
  std::set<std::string> missing;
  std::set<std::string> opaque;
  // Sound files that cannot be played.
  std::set<std::string> missingSounds;
  // Whether the music started last still plays.
  bool music = true;
  // Every picture asked for, by path, in order.
  mutable std::vector<std::string> looked;

  std::optional<PictureInfo> picture(PictureId id) const override;
  bool sound(const std::string& path, SoundKind kind,
             std::string& error) const override;
  bool musicPlaying() const override { return music; }
  // The endless holes ready, by number; any other is not ready yet.
  std::map<int, EndlessHole> holes;
  const EndlessHole* endlessHole(int number) const override {
    const auto found = holes.find(number);
    return found == holes.end() ? nullptr : &found->second;
  }
};

// One drawing: what was drawn ("solid" for a rectangle of one colour, else
// the picture's file), its size and transform.
struct DrawCall {
  std::string source;
  int width, height;
  GeoM geoM;
  Color color{0, 0, 0, 0};  // of a rectangle
};

class FakeScreen final : public Screen {
 public:
  // Pictures' sizes come from the catalogue.
  explicit FakeScreen(const PictureCatalogue& pictures) : pictures_(pictures) {}

  std::vector<DrawCall> draws;
  std::vector<std::string> printed;
  // Drawings and debug text in one sequence: "draw <source>", "print <text>".
  std::vector<std::string> sequence;

  void drawPicture(PictureId picture, const GeoM& transform) override;
  void drawSolid(int w, int h, Color color, const GeoM& transform) override;
  void print(const std::string& text) override;
  void forget();

 private:
  const PictureCatalogue& pictures_;
};

// Records every audio call as "<verb> <path>".
class FakeAudio final : public AudioSystem {
 public:
  std::vector<std::string> events;
  std::set<std::string> missing;  // paths that cannot be opened
  bool contextFails = false;

  bool createContext(int sampleRate, std::string& error) override;
  AudioPlayerRef newPlayer(const std::string& path, AudioKind kind,
                           std::string& error) override;
  bool canPlay(const std::string& path, AudioKind kind,
               std::string& error) override;
  // Makes every open player report that its track has ended.
  void endAll();

 private:
  std::vector<std::weak_ptr<AudioPlayer>> players_;
};

// The sound cues of an outcome as text: "effect click", "music PATH",
// "restart music".
std::vector<std::string> cueNames(const TickOutcome& outcome);

}  // namespace zembrolt::testing
