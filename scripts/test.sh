#!/usr/bin/env bash
# Builds Zembrolt with its tests (installing what is missing) and runs the
# whole suite (docs/testing.md): the plain build's tests, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, the browser
# version's, the Windows version's under wine, and the Debian package's
# checks (installing and removing it too under CI=true or
# ZEMBROLT_INSTALL_TEST=1).
#
# The builds that do not depend on each other run side by side: the browser
# and Windows versions, the sanitizer build and the package are built in the
# background while the foreground builds or runs tests. Background builds
# run at a lower priority, so they take the processor mostly while the
# tests wait on a real window or on wine. Each writes its log to
# build-logs/; a failing one fails the command and its log is printed.
#   ZEMBROLT_SKIP_SANITIZERS=1  leaves out the sanitizer build and its tests
#   ZEMBROLT_SKIP_WINDOWS=1     leaves out the Windows build and its tests
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=deps.sh
source "$root/scripts/deps.sh"
sanitizers=$([ "${ZEMBROLT_SKIP_SANITIZERS:-0}" = 1 ] && echo 0 || echo 1)
windows=$([ "${ZEMBROLT_SKIP_WINDOWS:-0}" = 1 ] && echo 0 || echo 1)

# Everything is installed here, before any background job starts: two apt
# runs at once would fight over apt's lock.
packages=("${ZEMBROLT_BUILD_PACKAGES[@]}" "${ZEMBROLT_TEST_PACKAGES[@]}"
  "${ZEMBROLT_WEB_PACKAGES[@]}")
[ "$windows" = 1 ] && packages+=("${ZEMBROLT_WINDOWS_PACKAGES[@]}")
command -v npm >/dev/null || packages+=(nodejs npm)
zembrolt_install "${packages[@]}"
jobs=$(nproc)
logs="$root/build-logs"
mkdir -p "$logs"

# --- phases and background jobs ---------------------------------------------

declare -A job_pid
times=()
started=$SECONDS

# took NAME SECONDS: notes how long a step took.
took() { times+=("$(printf '%-28s %5d s' "$1" "$2")"); }

# phase NAME COMMAND...: runs a step in the foreground, timed.
phase() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name =="
  "$@"
  took "$name" $((SECONDS - start))
}

# start_job NAME NICENESS COMMAND...: runs a step (a program or one of the
# functions below) in the background, in a process group of its own (so it
# can be stopped whole), its output in build-logs/NAME.log.
start_job() {
  local name=$1 niceness=$2
  shift 2
  echo "== $name: started in the background (log: build-logs/$name.log) =="
  # The step's own time goes to build-logs/NAME.time when it succeeds.
  # shellcheck disable=SC2016 # expanded by the inner bash
  setsid nice -n "$niceness" bash -c \
    'set -euo pipefail; time_file=$1; shift; "$@"; echo "$SECONDS" >"$time_file"' \
    "$name" "$logs/$name.time" "$@" </dev/null >"$logs/$name.log" 2>&1 &
  job_pid[$name]=$!
}

# finish_job NAME: waits for the step; its failure is the command's.
finish_job() {
  local name=$1 status=0
  wait "${job_pid[$name]}" || status=$?
  unset "job_pid[$name]"
  if [ "$status" != 0 ]; then
    echo "== $name FAILED (status $status); its log, build-logs/$name.log: ==" >&2
    cat "$logs/$name.log" >&2
    echo "== $name FAILED (status $status) ==" >&2
    exit 1
  fi
  took "$name (background)" "$(cat "$logs/$name.time")"
  echo "== $name: done =="
}

# On any exit, the background steps still running are stopped.
stop_jobs() {
  local pid
  for pid in "${job_pid[@]}"; do
    kill -TERM -- "-$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap stop_jobs EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- the steps ----------------------------------------------------------------

# Every part on: a missing package is an error here, not a silent skip.
all_parts=(-DZEMBROLT_BUILD_TESTS=ON -DZEMBROLT_BUILD_BENCH=ON
  -DZEMBROLT_BUILD_ASSETGEN=ON)

build() { # build DIR CMAKE-OPTIONS...
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# One more test than cores: the window tests mostly wait on the clock.
run_tests() { # run_tests DIR CTEST-OPTIONS...
  local dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$((jobs + 1))" \
    --timeout 600 "$@"
}

# -O1, as the sanitizers advise: unoptimised code runs them several times
# slower and finds nothing more; frame pointers keep the reports readable.
# No benchmarks and no asset generator: the generator's output is checked
# byte for byte in the plain build.
build_sanitized() {
  build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" \
    -DZEMBROLT_SANITIZE=ON -DZEMBROLT_BUILD_TESTS=ON \
    -DZEMBROLT_BUILD_BENCH=OFF -DZEMBROLT_BUILD_ASSETGEN=OFF
}
# The build checks (label build) look at how the programs are built, not at
# what they do: the plain build runs them.
run_sanitized_tests() {
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
    run_tests "$root/build-asan" -LE build
}

# The Debian package: the game alone, configured as on a player's machine,
# where none of the test, benchmark and asset generator packages are found;
# this is also the check that the game builds, installs and packages
# without them.
package() {
  local pkg="$root/build-package"
  build "$pkg" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Stb=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Lame=ON \
    -DZEMBROLT_BUILD_SIM=OFF -DZEMBROLT_BUILD_SOAK=OFF
  rm -f "$pkg"/zembrolt_*.deb
  (cd "$pkg" && cpack -G DEB >/dev/null)
  "$root/scripts/check_package.sh" "$pkg"/zembrolt_*_amd64.deb
}

# What the background steps need of this script.
export root jobs
export -f build run_tests build_sanitized package

# The Windows libraries take longest of all and wait on nothing here.
[ "$windows" = 1 ] && start_job windows 10 "$root/scripts/windows.sh"
# The browser version (the plain build's web tests use it) beside the
# plain build: each fills the other's single-threaded links.
start_job browser 0 "$root/scripts/web.sh" --test-driver
phase "plain build" build "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${all_parts[@]}"
finish_job browser

[ "$sanitizers" = 1 ] && start_job sanitizer-build 5 build_sanitized
start_job package 10 package
phase "plain tests" run_tests "$root/build-test" -LE windows
# The Windows tests wait on wine and an X server more than they compute:
# they run while the sanitizer build goes on.
if [ "$windows" = 1 ]; then
  finish_job windows
  phase "Windows tests" run_tests "$root/build-test" -L windows
fi
finish_job package
if [ "$sanitizers" = 1 ]; then
  finish_job sanitizer-build
  phase "sanitizer tests" run_sanitized_tests
fi

# Installing changes the machine: only where that is fine.
if [ "${CI:-}" = true ] || [ "${ZEMBROLT_INSTALL_TEST:-0}" = 1 ]; then
  phase "package install" "$root/scripts/install_test.sh" \
    "$root"/build-package/zembrolt_*_amd64.deb
fi

took "whole command" $((SECONDS - started))
echo "== Times =="
printf '%s\n' "${times[@]}"
