// The game's music and effects in a browser: each player is a media element
// of the page (sounds/ beside the page), driven through the page's audio
// object. Browsers start sound only after the first click, tap or key; until
// then a player that should play counts as playing and starts then.
#pragma once

#include <string>

#include "sound/audio.h"

namespace zembrolt::web {

class WebAudio final : public AudioSystem {
 public:
  bool createContext(int sampleRate, std::string& error) override;
  AudioPlayerRef newPlayer(const std::string& path, AudioKind kind,
                           std::string& error) override;
  bool canPlay(const std::string& path, AudioKind kind,
               std::string& error) override;
};

}  // namespace zembrolt::web
