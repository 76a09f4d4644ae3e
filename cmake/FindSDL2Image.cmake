# Finds SDL2_image (Debian: libsdl2-image-dev) through pkg-config: only the
# tests use it, to check our PNG decoding against SDL's. Sets
# SDL2Image_FOUND and the imported target PkgConfig::SDL2_IMAGE.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(SDL2_IMAGE QUIET IMPORTED_TARGET SDL2_image)
endif()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(SDL2Image REQUIRED_VARS SDL2_IMAGE_LINK_LIBRARIES)
