#include "sdl/library_messages.h"

namespace zembrolt {

// The libraries SDL loads on Windows print nothing on standard error.
void quietSystemLibraries() {}

}  // namespace zembrolt
