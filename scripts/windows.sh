#!/usr/bin/env bash
# Builds Zembrolt for 64-bit Windows on Debian, with Debian's mingw-w64 and
# the Debian sources of SDL2, SDL2_mixer and libpng, and packs
# build-windows/zembrolt-<version>-windows-x64.zip (see docs/windows.md).
#   scripts/windows.sh            build the libraries (once), the game, the zip
#   scripts/windows.sh --libs     only the libraries
# Everything it fetches or builds stays in build-windows/; how long each step
# took goes to build-windows/times.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"

libs_only=0
for arg in "$@"; do
  case $arg in
    --libs) libs_only=1 ;;
    *) echo "windows.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

zembrolt_install "${ZEMBROLT_BUILD_PACKAGES[@]}" "${ZEMBROLT_WINDOWS_PACKAGES[@]}"

out="$root/build-windows"
deps="$out/deps"              # the libraries' DLLs, import libraries, headers
jobs=$(nproc)
mkdir -p "$out/src" "$deps"

# The library sources, pinned: a newer version listed by the archive is not
# always downloadable, and these are the ones the game is tested with.
SDL2_SOURCE=libsdl2=2.26.5+dfsg-1
MIXER_SOURCE=libsdl2-mixer=2.6.2+dfsg-2
PNG_SOURCE=libpng1.6=1.6.39-2+deb12u5

timed() { # timed NAME COMMAND...: runs it, notes the seconds it took
  local step=$1 start=$SECONDS
  shift
  "$@"
  echo "$step: $((SECONDS - start)) s" | tee -a "$out/times.txt"
}

# apt with a configuration of its own in build-windows/apt: source lists,
# package lists and cache there, so the machine's apt set-up is untouched.
private_apt() {
  local apt="$out/apt" key=/usr/share/keyrings/debian-archive-keyring.gpg
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" \
    "$apt/sources.list.d"
  {
    echo "deb-src [signed-by=$key] http://deb.debian.org/debian bookworm main"
    echo "deb-src [signed-by=$key] http://deb.debian.org/debian bookworm-updates main"
    echo "deb-src [signed-by=$key] http://deb.debian.org/debian-security bookworm-security main"
  } >"$apt/sources.list"
  cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
APT::Sandbox::User "$(id -un)";
EOF
  export APT_CONFIG="$apt/apt.conf"
}

# source_dir NAME=VERSION: the unpacked folder of that source package.
source_dir() {
  local name=${1%%=*} version=${1#*=}
  version=${version#*:}
  echo "$out/src/$name-${version%-*}"
}

fetch_sources() {
  local missing=()
  for s in "$SDL2_SOURCE" "$MIXER_SOURCE" "$PNG_SOURCE"; do
    [ -d "$(source_dir "$s")" ] || missing+=("$s")
  done
  [ ${#missing[@]} = 0 ] && return 0
  private_apt
  apt-get update -qq
  (cd "$out/src" && apt-get source -qq "${missing[@]}" >/dev/null)
}

# build_library NAME SOURCE CMAKE-OPTIONS...: configures, builds and
# installs one library into deps/, unless the same source and options were
# built before (a stamp in the build folder says which).
build_library() {
  local name=$1 source=$2
  shift 2
  local build="$out/lib-$name"
  local stamp="$build/zembrolt-built"
  local want="$source $*"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    return 0
  fi
  cmake -S "$(source_dir "$source")" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DZEMBROLT_WINDOWS_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$deps" "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
  cmake --install "$build" >/dev/null
  echo "$want" >"$stamp"
}

# SDL2 with only what the game uses: video (window, OpenGL, the renderers),
# audio, events, gamepads, threads, timers, files. No sensors, power,
# locale, URL opening, Vulkan or OpenGL ES.
build_sdl2() {
  build_library sdl2 "$SDL2_SOURCE" -DSDL_SHARED=ON -DSDL_STATIC=OFF \
    -DSDL_TEST=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF \
    -DSDL_MISC=OFF -DSDL_VULKAN=OFF -DSDL_OPENGLES=OFF -DSDL_OFFSCREEN=OFF
}

# SDL2_mixer with WAV and its built-in MP3 decoder (dr_mp3) only.
build_mixer() {
  build_library mixer "$MIXER_SOURCE" -DBUILD_SHARED_LIBS=ON \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_MP3=ON \
    -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
}

# libpng as a DLL with zlib inside it (one DLL fewer).
build_png() {
  build_library png "$PNG_SOURCE" -DPNG_SHARED=ON -DPNG_STATIC=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a \
    -DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
}

: >"$out/times.txt"
timed "fetch sources" fetch_sources
timed "libpng" build_png
timed "SDL2" build_sdl2
timed "SDL2_mixer" build_mixer
[ "$libs_only" = 1 ] && exit 0

version=$(sed -n 's/^project(zembrolt VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name="zembrolt-$version-windows-x64"
stage="$out/$name"

# The game and the runner; no tests, benchmarks or generator (their
# libraries are not built for Windows).
build_game() {
  cmake -S "$root" -B "$out/game" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DZEMBROLT_WINDOWS_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release \
    -DZEMBROLT_BUILD_TESTS=OFF -DZEMBROLT_BUILD_BENCH=OFF \
    -DZEMBROLT_BUILD_ASSETGEN=OFF -DZEMBROLT_BUILD_SOAK=OFF >/dev/null
  cmake --build "$out/game" -j "$jobs"
}

# licence NAME FILE...: the bundled library's licence texts, one file.
licence() {
  local to="$stage/licences/$1.txt"
  shift
  for f in "$@"; do
    cat "$f"
    echo
  done >"$to"
}

# The folder the zip holds: programs, DLLs, pictures and sounds, licences.
stage_folder() {
  rm -rf "$stage"
  cmake --install "$out/game" --prefix "$stage" --strip >/dev/null
  cp "$deps/bin/SDL2.dll" "$deps/bin/SDL2_mixer.dll" "$deps/bin/libpng16.dll" \
    "$stage/"
  x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.dll
  mkdir -p "$stage/licences"
  local sdl mixer png
  sdl=$(source_dir "$SDL2_SOURCE")
  mixer=$(source_dir "$MIXER_SOURCE")
  png=$(source_dir "$PNG_SOURCE")
  licence SDL2 "$sdl/LICENSE.txt" "$sdl/src/hidapi/LICENSE-bsd.txt" \
    "$sdl/debian/copyright"
  licence SDL2_mixer "$mixer/LICENSE.txt" \
    "$mixer/src/codecs/dr_libs/LICENSE" "$mixer/debian/copyright"
  licence libpng "$png/LICENSE" "$png/debian/copyright"
  licence zlib /usr/share/doc/libz-mingw-w64-dev/copyright
  licence mingw-w64-runtime /usr/share/doc/mingw-w64-common/copyright
  # Text files as Windows' Notepad shows them best.
  for f in "$stage"/LICENSE.txt "$stage"/licences/*.txt; do
    sed -i 's/\r*$/\r/' "$f"
  done
}

make_zip() {
  rm -f "$out/$name.zip"
  (cd "$out" && zip -q -r -X "$name.zip" "$name")
}

# Wine's own files for the tests, made once (the first start takes a while).
wine_prefix() {
  [ -f "$out/wine/system.reg" ] && return 0
  WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
    wineboot --init >/dev/null 2>&1
  WINEPREFIX="$out/wine" wineserver --wait
}

timed "game" build_game
timed "folder" stage_folder
timed "zip" make_zip
timed "wine prefix" wine_prefix
echo "Made $out/$name.zip"
