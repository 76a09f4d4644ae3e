// Libraries that print on standard error by themselves: quietened, so a
// player sees the game's own line about what went wrong, not theirs.
#pragma once

namespace zembrolt {

// SDL's log, ALSA's error printer and the Wayland client's log (each when
// installed: loaded here only to set its handler, as SDL loads them by
// itself). Call before SDL starts.
void quietLibraryMessages();

// The system's own libraries among those: ALSA and Wayland on Linux, none on
// Windows.
void quietSystemLibraries();

}  // namespace zembrolt
