# Finds the LAME MP3 encoder (Debian: libmp3lame-dev).
# Sets Lame_FOUND, Lame_INCLUDE_DIR and Lame_LIBRARY.
find_path(Lame_INCLUDE_DIR lame/lame.h)
find_library(Lame_LIBRARY mp3lame)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Lame REQUIRED_VARS Lame_LIBRARY Lame_INCLUDE_DIR)
mark_as_advanced(Lame_INCLUDE_DIR Lame_LIBRARY)
