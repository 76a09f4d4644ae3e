// Audio output with MP3 decoding, as the hosts drive it from the game's
// sound cues: the game window through SDL2_mixer, the headless hosts
// through the silent output, the browser through media elements, tests
// through a recording fake.
#pragma once

#include <memory>
#include <string>

#include "game/catalogue.h"

namespace zembrolt {

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  // Joins the playing set; a playing player goes on undisturbed. A player at
  // its end drops out at once unless rewound first. Does nothing once closed.
  virtual void play() = 0;
  // Back to the start, keeping whether it plays.
  virtual void rewind() = 0;
  virtual bool isPlaying() = 0;
  // Ends the player for good; closing twice is harmless.
  virtual void close() = 0;
};
using AudioPlayerRef = std::shared_ptr<AudioPlayer>;

using AudioKind = SoundKind;

class AudioSystem {
 public:
  virtual ~AudioSystem() = default;
  // One context for the process: stereo, signed 16-bit, at this rate.
  // Answers false with the reason in error.
  virtual bool createContext(int sampleRate, std::string& error) = 0;
  // A player at the start of the MP3 file, not playing; nullptr with the
  // reason in error when it cannot be opened or decoded. Music streams from
  // its file; an effect is decoded once per path and kept.
  virtual AudioPlayerRef newPlayer(const std::string& path, AudioKind kind,
                                   std::string& error) = 0;
  // Whether newPlayer would make a player of this file, without making
  // one: false with the reason in error, as newPlayer would give it.
  virtual bool canPlay(const std::string& path, AudioKind kind,
                       std::string& error) = 0;
};

}  // namespace zembrolt
