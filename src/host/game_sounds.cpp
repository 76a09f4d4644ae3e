#include "host/game_sounds.h"

#include "game/music.h"

namespace zembrolt {

namespace {
constexpr Effect allEffects[] = {Effect::Click, Effect::Strike, Effect::Win};
}  // namespace

GameSounds::~GameSounds() { closeAll(); }

bool GameSounds::openEffects(std::string& error) {
  for (Effect e : allEffects) {
    AudioPlayerRef& p = effects_[static_cast<std::size_t>(e)];
    if (!p) p = audio_.newPlayer(effectFile(e), AudioKind::Effect, error);
    if (!p) return false;
  }
  return true;
}

// Play, then rewind: an effect sounds from its start on every trigger.
bool GameSounds::play(const SoundCue& cue, std::string& error) {
  switch (cue.kind) {
    case SoundCue::Kind::Effect:
      if (const AudioPlayerRef& p = effects_[static_cast<std::size_t>(cue.effect)]) {
        p->play();
        p->rewind();
      }
      return true;
    case SoundCue::Kind::Music:
      if (music_) music_->close();
      music_ = audio_.newPlayer(cue.track, AudioKind::Music, error);
      if (!music_) return false;
      music_->rewind();
      music_->play();
      return true;
    case SoundCue::Kind::RestartMusic:
      if (music_) {
        music_->rewind();
        music_->play();
      }
      return true;
  }
  return true;
}

bool GameSounds::musicPlaying() const { return music_ && music_->isPlaying(); }

void GameSounds::closeAll() {
  if (music_) music_->close();
  for (const AudioPlayerRef& p : effects_) {
    if (p) p->close();
  }
}

}  // namespace zembrolt
