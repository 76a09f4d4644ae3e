#!/usr/bin/env bash
# zembrolt-sim.exe under wine against the native runner: the golden traces,
# the screenshot tour, bad command lines and scripts, outputs that cannot
# be written, the same-file checks and non-ASCII paths, each with the same
# bytes on standard output and error, the same files and the same status.
# Then zembrolt.exe's command line against the native game's: what it
# refuses before a window opens.
# Usage: runner_windows.sh NATIVE_SIM NATIVE_GAME WINDOWS_FOLDER SOURCE_DIR
set -uo pipefail
native=$(realpath "$1")
native_game=$(realpath "$2")
win_dir=$(realpath "$3")
source_dir=$(realpath "$4")
source "$(dirname "$0")/wine_env.sh"
stop_wine

work=$(mktemp -d)
trap 'rm -rf "$work"; stop_wine' EXIT
# Each check counts once, however many of its parts fail.
failures=0
checks=0
current=""
check() {
  checks=$((checks + 1))
  current=$1
}
fail() {
  echo "FAIL: $current: $*"
  [ "$current" = "${failed:-}" ] || failures=$((failures + 1))
  failed=$current
}

# same_run NAME DIR STDIN ARGS...: runs both runners in DIR with the same
# arguments and standard input; their status, output and error must match.
same_run() {
  local dir=$2 input=$3
  check "$1"
  shift 3
  (cd "$dir" && "$native" "$@" <"$input" >"$work/n.out" 2>"$work/n.err")
  local want=$?
  (cd "$dir" && sim_exe "$@" <"$input" >"$work/w.out" 2>"$work/w.err")
  same_ends "$want" $?
}
# The last two runs' status, output and error against each other.
same_ends() { # native-status windows-status
  [ "$2" = "$1" ] || fail "status $2, native $1"
  cmp -s "$work/n.out" "$work/w.out" || fail "standard output differs"
  cmp -s "$work/n.err" "$work/w.err" ||
    fail "standard error: $(head -c 300 "$work/w.err") / native: $(head -c 300 "$work/n.err")"
}

assets="$source_dir/assets"

# --- golden traces -------------------------------------------------------
for script in "$source_dir"/tests/scripts/*.txt; do
  same_run "trace of $(basename "$script")" "$assets" /dev/null \
    --trace - "$script"
done

# --- the screenshot tour ---------------------------------------------------
tour="$source_dir/docs/screenshots/tour.txt"
ticks=$(awk '!/^#/ && NF {n += $1} END {print n}' "$tour")
shots=()
for tick in 1 2 6 10 20 $((ticks / 2)) "$ticks"; do
  shots+=(--shot "$tick:shot$tick.png")
done
mkdir -p "$work/native" "$work/windows"
check "the screenshot tour"
(cd "$assets" && "$native" --trace "$work/native/trace" \
  "${shots[@]/:/:$work/native/}" "$tour" >/dev/null) || fail "native run"
(cd "$assets" && sim_exe --trace "$work/windows/trace" \
  "${shots[@]/:/:$work/windows/}" "$tour" >/dev/null) || fail "status $?"
for f in "$work"/native/*; do
  cmp -s "$f" "$work/windows/$(basename "$f")" || fail "$(basename "$f") differs"
done

# --- the command line, bad scripts, outputs, the same file -----------------
cases="$work/cases"
mkdir -p "$cases/sub"
for d in images balls sounds; do ln -s "$assets/$d" "$cases/$d"; done
printf '3\n1 cursor=610,230\n' >"$cases/script.txt"
printf '3\n1 space left\n' >"$cases/keys.txt"
printf '3\nten ticks\n' >"$cases/bad.txt"
printf '1 escape\n' >"$cases/escape.txt"
printf 'old\n' >"$cases/existing.txt"
printf '2\n' >"$cases/stdin.txt"
while IFS='|' read -r name args; do
  [ -z "$name" ] && continue
  # shellcheck disable=SC2086  # the table's arguments are plain words
  same_run "$name" "$cases" "$cases/stdin.txt" $args
done <<'TABLE'
no arguments|
help|--help
unknown option|--bogus script.txt
option without its value|script.txt --trace
bad shot tick|--shot zero:a.png script.txt
shot past the end|--shot 99:a.png script.txt
missing script|missing.txt
bad script line|bad.txt
script from standard input|--trace - -
keys and a trace|--trace - keys.txt
escape ends the run|--trace - escape.txt
trace is the script|--trace script.txt script.txt
trace is the script, spelt apart|--trace ./sub/../script.txt script.txt
trace and shot are one new file|--trace new.png --shot 2:new.png script.txt
two shots, one file|--shot 1:a.png --shot 2:./a.png script.txt
trace beside its script|--trace existing.txt script.txt
trace in a missing folder|--trace nowhere/t.txt script.txt
shot in a missing folder|--shot 2:nowhere/s.png script.txt
TABLE
check "the trace beside its script"
[ "$(cat "$cases/existing.txt")" != "old" ] || fail "not written"

# --- non-ASCII paths: the data folder, the script, the trace, a shot -------
data="$work/données ü 日本"
mkdir -p "$data"
cp -r "$assets"/images "$assets"/balls "$assets"/sounds "$data/"
cp "$source_dir/tests/scripts/course1_sink.txt" "$data/partie é.txt"
check "non-ASCII paths"
(cd "$assets" && "$native" --trace "$work/native.trace" \
  --shot 40:"$work/native.png" "$data/partie é.txt" >/dev/null) ||
  fail "native run"
(cd "$data" && sim_exe --trace "trace ü.txt" --shot 40:"$data/vue ü.png" \
  "partie é.txt" >/dev/null) || fail "status $?"
cmp -s "$work/native.trace" "$data/trace ü.txt" || fail "trace differs"
cmp -s "$work/native.png" "$data/vue ü.png" || fail "shot differs"

# --- the game's command line ---------------------------------------------------
# Refused before any window: the same lines and status as the native game.
# Sound and video drivers that open nothing, in case one is not refused.
game_run() { # name args...: the same bytes and status as the native game
  check "game: $1"
  shift
  (cd "$cases" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$native_game" "$@" >"$work/n.out" 2>"$work/n.err" </dev/null)
  local want=$?
  (cd "$cases" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    wine "$win_dir/zembrolt.exe" "$@" >"$work/w.out" 2>"$work/w.err" </dev/null)
  local got=$?
  # The game writes its lines as Windows text, "\r\n" at the end (only the
  # runner's outputs are bytes that must match).
  sed -i 's/\r$//' "$work/w.out" "$work/w.err"
  same_ends "$want" "$got"
}
while IFS='|' read -r name args; do
  [ -z "$name" ] && continue
  # shellcheck disable=SC2086
  game_run "$name" $args
done <<'TABLE'
help|--help
version|--version
unknown option|--bogus
unexpected argument|play
scale out of range|--scale 17
force without record|--force
record and replay|--record a.txt --replay b.txt
TABLE
# With paths: the Windows game names them as Windows does (Z:\...).
game_refuses() { # name status words args...
  check "game: $1"
  local status=$2 words=$3
  shift 3
  (cd "$cases" && wine "$win_dir/zembrolt.exe" "$@" >/dev/null \
    2>"$work/w.err" </dev/null)
  local got=$?
  [ "$got" = "$status" ] || fail "status $got, not $status"
  grep -q "$words" "$work/w.err" || fail "standard error: $(cat "$work/w.err")"
}
game_refuses "record over a file" 2 "already exists (give --force" \
  --record existing.txt
game_refuses "record into a folder" 2 "it is a folder" --record sub
game_refuses "replay a missing file" 2 "missing.txt" --replay missing.txt
game_refuses "replay a bad recording" 2 "recording line 2: bad tick count" \
  --replay bad.txt

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" = 0 ]
