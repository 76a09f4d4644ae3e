// What the game may learn from the world outside while a tick runs, handed
// to the step by the host and only read: whether a picture file decodes
// (and its size), whether a sound file can be played, whether the music
// still plays, and the endless holes proven so far. Everything else the
// step knows is in the state and the tick's input.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/endless_holes.h"
#include "game/pictures.h"

namespace zembrolt {

struct PictureInfo {
  int width = 0;
  int height = 0;
  // Every pixel fully opaque or fully clear.
  bool opaqueOrClear = false;
  bool operator==(const PictureInfo&) const = default;
};

enum class SoundKind { Effect, Music };

// The pictures' part: the screen that decodes the files answers it.
class PictureCatalogue {
 public:
  virtual ~PictureCatalogue() = default;
  // Nothing when the file cannot be opened or decoded.
  virtual std::optional<PictureInfo> picture(PictureId id) const = 0;
};

class Catalogue : public PictureCatalogue {
 public:
  // Whether the sound file can be played; else the reason, naming the file.
  virtual bool sound(const std::string& path, SoundKind kind,
                     std::string& error) const = 0;
  // Whether the music started last is still playing.
  virtual bool musicPlaying() const = 0;
  // Endless hole `number`, proven, or nothing while it is not ready (the
  // tick that asks then waits for it: TickOutcome::waitingForHole). The
  // hole stays valid until the tick ends. None by default.
  virtual const EndlessHole* endlessHole(int number) const;
};

// A catalogue for running the game away from its host (a search on copies
// of the state, perhaps on a thread of its own): what another catalogue
// says of every picture, read once; every sound can be played; the music
// never ends. It never changes, so any thread may read it.
class FrozenCatalogue final : public Catalogue {
 public:
  explicit FrozenCatalogue(const PictureCatalogue& pictures);
  std::optional<PictureInfo> picture(PictureId id) const override;
  bool sound(const std::string& path, SoundKind kind,
             std::string& error) const override;
  bool musicPlaying() const override { return true; }

 private:
  std::array<std::optional<PictureInfo>, pictureFiles.size()> pictures_;
};

}  // namespace zembrolt
