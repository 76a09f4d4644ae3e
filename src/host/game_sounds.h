// The game's sounds on the host's audio output: the music player and the
// three effect players, driven by the sound cues each tick answers.
#pragma once

#include <array>
#include <string>

#include "game/outcome.h"
#include "sound/audio.h"

namespace zembrolt {

class GameSounds {
 public:
  explicit GameSounds(AudioSystem& audio) : audio_(audio) {}
  ~GameSounds();
  GameSounds(const GameSounds&) = delete;
  GameSounds& operator=(const GameSounds&) = delete;

  // The effect players, made once for the whole game; false with the
  // reason when one cannot be made.
  bool openEffects(std::string& error);
  // Follows one cue; false with the reason when a player cannot be made.
  bool play(const SoundCue& cue, std::string& error);
  bool musicPlaying() const;
  // Every player closed, as when the game is over.
  void closeAll();

 private:
  AudioSystem& audio_;
  AudioPlayerRef music_;
  std::array<AudioPlayerRef, 3> effects_;
};

}  // namespace zembrolt
