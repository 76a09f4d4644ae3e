#include "sdl/error_box.h"

namespace zembrolt {

// Windows sends a windowed program no SIGINT or SIGTERM: closing the box
// is the way on.
void waitUnlessStopped(const std::function<void()>& wait) { wait(); }

}  // namespace zembrolt
