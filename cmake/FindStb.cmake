# Finds the stb single-header libraries (Debian: libstb-dev).
# Sets Stb_FOUND and Stb_INCLUDE_DIR.
find_path(Stb_INCLUDE_DIR stb/stb_image_write.h)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Stb REQUIRED_VARS Stb_INCLUDE_DIR)
mark_as_advanced(Stb_INCLUDE_DIR)
