// The game's music and sound effects as finished stereo buffers.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace ag::audio {

struct Track {
  std::string file;  // name inside the sounds folder
  Buffer pcm;
};

// Names of every track, in a fixed order; renderTrack(i) makes track i.
std::vector<std::string> trackNames();
Track renderTrack(size_t index);

}  // namespace ag::audio
