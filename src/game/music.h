// Music and sound effects.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"

namespace zembrolt {

extern bool audioContext;
// Track file names under "sounds/"; entry 0 is the current screen's track.
extern std::vector<std::string> songPaths;
extern int selectedSong;
extern AudioPlayerRef audioPlayerMusic;
extern AudioPlayerRef audioPlayerClick;
extern AudioPlayerRef audioPlayerHit;
extern AudioPlayerRef audioPlayerWin;

// A player at the start of the file; a file that cannot be played ends the
// program through the fatal log.
AudioPlayerRef newAudioPlayer(const std::string& path,
                              AudioKind kind = AudioKind::Effect);
void audioPlayMainTrack();
void audioNextSong();
// A screen takes the music slot for its track; the track starts over only
// while the player has not picked another one.
void setScreenTrack(const std::string& track);
// Play, then rewind: the effect sounds from its start on every trigger.
void playEffect(const AudioPlayerRef& player);
// Keeps the music looping: an ended track starts again.
void keepMusicPlaying();
// Start-up: the context, the track list, the four players, the first track.
void startAudio();
void resetAudio();

}  // namespace zembrolt
