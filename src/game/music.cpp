#include "game/music.h"

#include "game/tick.h"

namespace zembrolt {

namespace {
const std::string soundFolder = "sounds/";

// Whether the file can be played; else the fatal log ends the game.
bool playable(Tick& t, const std::string& path, SoundKind kind) {
  std::string error;
  if (t.catalogue.sound(path, kind, error)) return true;
  t.fatal(error.empty() ? path + ": cannot be played" : error);
  return false;
}
}  // namespace

const char* effectFile(Effect effect) {
  switch (effect) {
    case Effect::Click:
      return "sounds/click.mp3";
    case Effect::Strike:
      return "sounds/strike.mp3";
    case Effect::Win:
      return "sounds/win.mp3";
  }
  return "";
}

// The new track starts right here on the tick: the host closes the old
// player, opens the new one and plays it from its start.
void audioPlayMainTrack(Tick& t) {
  MusicState& m = t.state.music;
  const std::string path = soundFolder + m.songPaths[m.selectedSong];
  if (!playable(t, path, SoundKind::Music)) return;
  t.sound(SoundCue::music(path));
}

void audioNextSong(Tick& t) {
  MusicState& m = t.state.music;
  m.selectedSong += 1;
  if (m.selectedSong >= static_cast<int>(m.songPaths.size())) {
    m.selectedSong = 0;
  }
  audioPlayMainTrack(t);
}

void setScreenTrack(Tick& t, const std::string& track) {
  t.state.music.songPaths[0] = track;
  if (t.state.music.selectedSong == 0) audioPlayMainTrack(t);
}

void playEffect(Tick& t, Effect effect) {
  t.sound(SoundCue::play(effect));
}

// A track started earlier in this tick plays; otherwise the host says.
void keepMusicPlaying(Tick& t) {
  if (!t.state.music.audioContext) return;
  for (const SoundCue& cue : t.outcome.sounds) {
    if (cue.kind == SoundCue::Kind::Music) return;
  }
  if (!t.catalogue.musicPlaying()) {
    t.sound(SoundCue::restartMusic());
  }
}

// The audio context is the host's, made before start-up.
void startAudio(Tick& t) {
  MusicState& m = t.state.music;
  m.audioContext = true;
  m.songPaths = {"music_1.mp3", "mainSong2.mp3", "mainSong3.mp3"};
  if (!playable(t, soundFolder + m.songPaths[0], SoundKind::Music)) return;
  for (Effect e : {Effect::Click, Effect::Strike, Effect::Win}) {
    if (!playable(t, effectFile(e), SoundKind::Effect)) return;
  }
  audioPlayMainTrack(t);
}

}  // namespace zembrolt
