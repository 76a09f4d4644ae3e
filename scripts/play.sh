#!/usr/bin/env bash
# Builds Zembrolt (installing what is missing) and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
zembrolt_install "${ZEMBROLT_BUILD_PACKAGES[@]}"
build="$root/build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZEMBROLT_BUILD_TESTS=OFF -DZEMBROLT_BUILD_BENCH=OFF \
  -DZEMBROLT_BUILD_ASSETGEN=OFF >/dev/null
cmake --build "$build" --target zembrolt
# The asset folder is the game's working directory.
cd "$root/assets"
exec "$build/zembrolt"
