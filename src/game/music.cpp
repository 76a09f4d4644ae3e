#include "game/music.h"

#include "game/context.h"

namespace zembrolt {

bool audioContext = false;
std::vector<std::string> songPaths;
int selectedSong = 0;
AudioPlayerRef audioPlayerMusic;
AudioPlayerRef audioPlayerClick;
AudioPlayerRef audioPlayerHit;
AudioPlayerRef audioPlayerWin;

namespace {
constexpr int sampleRate = 44100;
const std::string soundFolder = "sounds/";
}  // namespace

AudioPlayerRef newAudioPlayer(const std::string& path, AudioKind kind) {
  std::string error;
  AudioPlayerRef p = audioSystem().newPlayer(path, kind, error);
  if (!p) fatalLog(error.empty() ? path + ": cannot be played" : error);
  return p;
}

// The new track is started right here on the tick rather than from a task
// of its own, so no player is ever touched after a later restart closed it.
void audioPlayMainTrack() {
  if (audioPlayerMusic) audioPlayerMusic->close();
  const std::string path = soundFolder + songPaths[selectedSong];
  audioPlayerMusic = newAudioPlayer(path, AudioKind::Music);
  audioPlayerMusic->rewind();
  audioPlayerMusic->play();
}

void audioNextSong() {
  selectedSong += 1;
  if (selectedSong >= static_cast<int>(songPaths.size())) selectedSong = 0;
  audioPlayMainTrack();
}

void setScreenTrack(const std::string& track) {
  songPaths[0] = track;
  if (selectedSong == 0) audioPlayMainTrack();
}

void playEffect(const AudioPlayerRef& player) {
  if (!player) return;
  player->play();
  player->rewind();
}

void keepMusicPlaying() {
  if (audioPlayerMusic && !audioPlayerMusic->isPlaying()) {
    audioPlayerMusic->rewind();
    audioPlayerMusic->play();
  }
}

void startAudio() {
  std::string error;
  if (!audioSystem().createContext(sampleRate, error)) fatalLog(error);
  audioContext = true;
  songPaths = {"music_1.mp3", "mainSong2.mp3", "mainSong3.mp3"};
  audioPlayerMusic =
      newAudioPlayer(soundFolder + songPaths[0], AudioKind::Music);
  audioPlayerClick = newAudioPlayer(soundFolder + "click.mp3");
  audioPlayerHit = newAudioPlayer(soundFolder + "strike.mp3");
  audioPlayerWin = newAudioPlayer(soundFolder + "win.mp3");
  audioPlayMainTrack();
}

void resetAudio() {
  for (AudioPlayerRef* p : {&audioPlayerMusic, &audioPlayerClick,
                            &audioPlayerHit, &audioPlayerWin}) {
    if (*p) (*p)->close();
    p->reset();
  }
  audioContext = false;
  songPaths.clear();
  selectedSong = 0;
}

}  // namespace zembrolt
