#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need,
# only those that are missing. Sourced by play.sh and test.sh.
set -euo pipefail

# What the game itself needs to build.
ZEMBROLT_BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libpng-dev
)
# The tests, benchmarks, asset generator and the tools the tests drive.
ZEMBROLT_TEST_PACKAGES=(
  libsdl2-image-dev libgtest-dev libmpfr-dev libbenchmark-dev libstb-dev libmp3lame-dev
  xvfb openbox xdotool x11-utils wmctrl imagemagick valgrind
  file dpkg-dev desktop-file-utils appstream lintian
)
# The browser version (scripts/web.sh) and its tests: the compiler, the
# picture decoder's header, the browser the tests drive, a web server
# (node and npm come with the machine's node, else from Debian: web.sh).
ZEMBROLT_WEB_PACKAGES=(emscripten libstb-dev esbuild chromium python3)
# The Windows version (scripts/windows.sh) and its tests: the mingw-w64
# cross compiler and zlib, dpkg-source to unpack the libraries' Debian
# sources, icotool for the program's icon, zip, and wine to run it.
ZEMBROLT_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev libz-mingw-w64-dev
  dpkg-dev icoutils zip wine wine64 xvfb openbox xdotool
)

zembrolt_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

zembrolt_install() {
  local missing
  missing=$(zembrolt_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}
