# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads).
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#         -DZEMBROLT_WINDOWS_DEPS=<folder with the libraries built for Windows>
# scripts/windows.sh builds those libraries and passes the folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

# try_compile projects see the same folders.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZEMBROLT_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${ZEMBROLT_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers for Windows, never for this machine.
if(ZEMBROLT_WINDOWS_DEPS)
  set(ENV{PKG_CONFIG_LIBDIR}
      "${ZEMBROLT_WINDOWS_DEPS}/lib/pkgconfig:/usr/${triple}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

# GCC's own run-time libraries, and the threads under std::thread, go
# inside each program and DLL, so the folder holds only the libraries'
# DLLs. A program links everything it can statically; the libraries' DLLs
# still come in, through the import libraries named by their full paths.
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
