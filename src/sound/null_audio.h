// Audio output without a sound card, for headless hosts: nothing is heard,
// but everything the game asks answers as SDL2_mixer on its dummy driver
// would. Files are refused on the same grounds with the same reasons, a
// player plays as long as its file's frames last on the clock, a newer
// music player cuts off the one before, and an effect file is looked at
// once per path.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sound/audio.h"

namespace zembrolt {

class NullAudio final : public AudioSystem {
 public:
  // Seconds from any fixed point; the steady clock when none is given.
  explicit NullAudio(std::function<double()> clock = {});
  ~NullAudio() override;
  NullAudio(const NullAudio&) = delete;
  NullAudio& operator=(const NullAudio&) = delete;

  bool createContext(int sampleRate, std::string& error) override;
  AudioPlayerRef newPlayer(const std::string& path, AudioKind kind,
                           std::string& error) override;
  bool canPlay(const std::string& path, AudioKind kind,
               std::string& error) override;

  // Effect files looked at and kept, as SdlAudio's decodedEffectCount.
  std::size_t decodedEffectCount() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace zembrolt
