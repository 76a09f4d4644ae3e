// Music and sound effects. The state keeps the track list and which track
// plays; the players themselves are the host's, which hears of every start
// and effect through the tick's outcome.
#pragma once

#include <string>
#include <vector>

#include "game/outcome.h"

namespace zembrolt {

struct Tick;

struct MusicState {
  bool audioContext = false;
  // Track file names under "sounds/"; entry 0 is the current screen's track.
  std::vector<std::string> songPaths;
  int selectedSong = 0;
  bool operator==(const MusicState&) const = default;
};

// The effects' files, for the host that plays them.
const char* effectFile(Effect effect);

// Closes the music and starts the selected track from its start; a track
// that cannot be played ends the game through the fatal log.
void audioPlayMainTrack(Tick& t);
void audioNextSong(Tick& t);
// A screen takes the music slot for its track; the track starts over only
// while the player has not picked another one.
void setScreenTrack(Tick& t, const std::string& track);
// Play, then rewind: the effect sounds from its start on every trigger.
void playEffect(Tick& t, Effect effect);
// Keeps the music looping: an ended track starts again.
void keepMusicPlaying(Tick& t);
// Start-up: the track list, the four players' files, the first track.
void startAudio(Tick& t);

}  // namespace zembrolt
