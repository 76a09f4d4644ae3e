// SDL2_mixer binding of the audio output: MP3 through its mpg123 decoder.
#pragma once

#include <cstddef>
#include <memory>

#include "sound/audio.h"

namespace zembrolt {

class SdlAudio final : public AudioSystem {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool createContext(int sampleRate, std::string& error) override;
  AudioPlayerRef newPlayer(const std::string& path, AudioKind kind,
                           std::string& error) override;
  bool canPlay(const std::string& path, AudioKind kind,
               std::string& error) override;

  // Music and effects silenced, or back, at once and for all that plays
  // later; before the context opens too. Players play on unheard: the
  // game sees no difference.
  void setMuted(bool muted);

  // For tests: how many effect files have been decoded and kept.
  std::size_t decodedEffectCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zembrolt
