#!/usr/bin/env bash
# zembrolt.exe under wine in a real X window (Xvfb, openbox), unpacked in a
# folder with a non-ASCII name and started from elsewhere, so its pictures
# and sounds come from beside the executable: the main menu shows the
# native runner's pixels, F keeps the settings under %APPDATA%\zembrolt,
# a recording made in the window to a non-ASCII path is locked against a
# second game but not against readers and replays in the runner, a replay
# ends on the runner's last frame, and Escape ends each run with status 0.
# Sound goes to SDL's dummy driver: wine here has no sound device.
# Usage: window_windows.sh NATIVE_SIM WINDOWS_FOLDER SOURCE_DIR
set -uo pipefail
native=$(realpath "$1")
win_dir=$(realpath "$2")
source_dir=$(realpath "$3")
source "$(dirname "$0")/wine_env.sh"
source "$source_dir/tests/e2e/x_session.sh"
start_x 1280x720
# A wine server of this display's own.
stop_wine

# The unpacked zip under a name Windows' old code pages cannot spell.
game_dir="$work/Zembrolt ü 日本"
cp -r "$win_dir" "$game_dir"
mkdir -p "$work/elsewhere"
settings="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/zembrolt/settings"
rm -f "$settings"

# As start_game, through wine, from a folder without the game's files.
start_windows_game() {
  (cd "$work/elsewhere" && SDL_AUDIODRIVER=dummy \
    exec wine "$game_dir/zembrolt.exe" "$@" >"$work/out.txt" 2>"$work/err.txt") &
  game_pid=$!
  pids+=("$game_pid")
  wait_for 90 xdotool search --onlyvisible --name '^Zembrolt$' ||
    fail "no window titled Zembrolt"
  wid=$(xdotool search --onlyvisible --name '^Zembrolt$' | head -1)
  # The pointer away from the window: no hover on the menu.
  xdotool mousemove 1279 719
}

# The native runner's frame of TICK of SCRIPT, as $work/NAME.png.
native_shot() { # script tick name
  (cd "$source_dir/assets" && "$native" --shot "$2:$work/$3.png" "$1" \
    >/dev/null) || fail "native runner on $1"
}
# Pixels of the window that differ from $work/NAME.png (1200x600).
differing() {
  import -silent -window "$wid" "$work/window.png" 2>/dev/null || echo 720000
  compare -metric AE "$work/window.png" "$work/$1.png" null: 2>&1 | cut -d' ' -f1
}
# Polls until the window shows $work/NAME.png exactly, for up to SECONDS.
wait_like() { # name seconds
  local end=$((SECONDS + $2))
  while [ $SECONDS -lt $end ]; do
    [ "$(differing "$1")" = 0 ] && return 0
    sleep 0.2
  done
  return 1
}

# --- the main menu, F and the settings --------------------------------------
printf '1\n' >"$work/one.txt"
native_shot "$work/one.txt" 1 menu
start_windows_game
wait_like menu 60 || fail "the menu differs from the runner's in $(differing menu) pixels"
xdotool key f
wait_for 20 test -f "$settings" || fail "F kept no settings in %APPDATA%\\zembrolt"
xdotool key f
wait_for 20 grep -qx 'fullscreen=0' "$settings" || fail "F again: $(cat "$settings")"
xdotool key Escape
wait_game_end 30 Escape

# --- a recording to a non-ASCII path ----------------------------------------
recording="$work/partie enregistrée ü.txt"
start_windows_game --record "$recording"
wait_like menu 60 || fail "the recording game's menu differs"
xdotool mousemove --window "$wid" 610 230 click 1
xdotool key Left Left space
first_pid=$game_pid
# Taken while being written, even with --force; readable all the while.
(cd "$work/elsewhere" && SDL_AUDIODRIVER=dummy wine "$game_dir/zembrolt.exe" \
  --record "$recording" --force >/dev/null 2>"$work/second.txt")
status=$?
[ "$status" = 2 ] || fail "a second recorder ended with $status"
grep -q 'is being written by another game' "$work/second.txt" ||
  fail "second recorder: $(cat "$work/second.txt")"
wait_for 20 grep -q '^1 ' "$recording" || fail "the recording holds no tick yet"
(cd "$game_dir" && sim_exe "$recording" >/dev/null) ||
  fail "the runner could not read the recording being written"
game_pid=$first_pid
xdotool key --window "$wid" Escape
wait_game_end 30 "Escape while recording"
head -1 "$recording" | grep -q '^# Zembrolt [0-9.]* recording, 20' || fail "recording header: $(head -1 "$recording")"
(cd "$source_dir/assets" && "$native" "$recording" >/dev/null) ||
  fail "the native runner refused the Windows recording"

# --- a replay from a non-ASCII path ends on the runner's last frame --------
replay="$work/parcours ü.txt"
cp "$source_dir/tests/scripts/course1_sink.txt" "$replay"
last=$(awk '!/^#/ && NF {n += $1} END {print n}' "$replay")
native_shot "$replay" "$last" replay_end
start_windows_game --replay "$replay"
wait_like replay_end 120 ||
  fail "the replay's last frame differs in $(differing replay_end) pixels"
xdotool key Escape
wait_game_end 30 "Escape after the replay"
stop_wine
echo "PASS: the Windows game under wine"
