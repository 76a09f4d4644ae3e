#include <dlfcn.h>

#include <cstdarg>

#include "sdl/library_messages.h"

namespace zembrolt {

namespace {

// snd_lib_error_handler_t.
extern "C" void dropAlsaError(const char*, int, const char*, int, const char*,
                              ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int,
                                  const char*, ...);

// wl_log_func_t.
extern "C" void dropWaylandLog(const char*, va_list) {}

using WaylandLogHandler = void (*)(const char*, va_list);

// The library's function that sets its message handler, or nullptr. The
// library is never closed: SDL opens the very same one, which keeps the
// handler.
void* handlerSetter(const char* library, const char* function) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  return handle != nullptr ? dlsym(handle, function) : nullptr;
}

void quietAlsa() {
  auto set = reinterpret_cast<int (*)(AlsaErrorHandler)>(
      handlerSetter("libasound.so.2", "snd_lib_error_set_handler"));
  if (set != nullptr) set(dropAlsaError);
}

// Without a Wayland compositor the client library says so itself.
void quietWayland() {
  auto set = reinterpret_cast<void (*)(WaylandLogHandler)>(
      handlerSetter("libwayland-client.so.0", "wl_log_set_handler_client"));
  if (set != nullptr) set(dropWaylandLog);
}

}  // namespace

void quietSystemLibraries() {
  quietAlsa();
  quietWayland();
}

}  // namespace zembrolt
