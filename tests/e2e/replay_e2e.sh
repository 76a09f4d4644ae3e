#!/usr/bin/env bash
# Records a game played with real X events (zembrolt --record), replays the
# recording headless (zembrolt-sim) and in the window (zembrolt --replay),
# and checks that all three show the same thing: the shot count, the final
# state and the frames, pixel for pixel (under Xvfb the window shows the
# game's own software screen, so its pixels are exact).
# Then a recording made from a pad session, PAD_RECORDING when given, is
# replayed both ways too and must end on the same state.
# Usage: replay_e2e.sh GAME_BINARY SIM_BINARY ASSET_DIR [PAD_RECORDING]
set -uo pipefail
game=$1
sim=$2
assets=$3
pad=${4:-}
source "$(dirname "$0")/x_session.sh"
start_x

# Waits up to $1 seconds for the window to stand still (two screenshots
# half a second apart alike) and keeps the still frame as $work/$2.png.
wait_still() {
  local end=$((SECONDS + $1))
  shot "$2"
  while [ $SECONDS -lt $end ]; do
    sleep 0.5
    mv "$work/$2.png" "$work/$2.before.png"
    shot "$2"
    same_pixels "$work/$2.before.png" "$work/$2.png" && return 0
  done
  return 1
}
differs_from() { ! same_pixels "$1" "$2"; }
# Waits up to $1 seconds for the window to differ from $work/$2.png.
wait_change() { poll_window "$1" differs_from "$work/$2.png"; }

# --- record a game played with X events -------------------------------------
start_game "$game" --record "$work/rec.txt"
wait_still 20 menu || fail "the menu did not settle"
xdotool mousemove --window "$wid" 610 230 click 1
wait_change 10 menu || fail "the play button did not start course 1"
wait_still 20 course || fail "course 1 did not settle"
xdotool keydown Left
sleep 0.4 # aiming: the key is held this long
xdotool keyup Left
xdotool key space
wait_change 10 course || fail "the first strike did not move the ball"
wait_still 60 rest1 || fail "the ball did not come to rest"
sleep 1 # the player looks at it: the replay shows this frame a while too
xdotool key space
wait_change 10 rest1 || fail "the second strike did not move the ball"
wait_still 60 rest2 || fail "the ball did not come to rest again"
sleep 1
xdotool key 1
wait_change 10 rest2 || fail "digit 1 did nothing"
wait_still 20 menu2 || fail "the menu did not settle again"
xdotool mousemove --window "$wid" 1150 30
wait_change 10 menu2 || fail "the drop-down menu did not open"
xdotool mousemove --window "$wid" 1090 150 click 1
wait_still 20 levels || fail "the level page did not settle"
same_pixels "$work/levels.png" "$work/menu2.png" && fail "no level page"
xdotool key Escape
wait_game_end 20 Escape
head -1 "$work/rec.txt" | grep -q '^# Zembrolt .* recording, 20' ||
  fail "no header in the recording"
echo "recording: $(wc -c <"$work/rec.txt") bytes"

# --- the same game, headless -------------------------------------------------
total=$(awk '{sub(/#.*/, "")} NF {n += $1} END {print n}' "$work/rec.txt")
# The trace to standard output: stdio is flushed when the game quits.
(cd "$assets" && "$sim" --trace - "$work/rec.txt" >"$work/sim_out.txt" 2>&1) ||
  fail "zembrolt-sim failed on the recording"
grep '^{"tick":' "$work/sim_out.txt" >"$work/trace.jsonl"
grep -o '"shots":-\?[0-9]*' "$work/trace.jsonl" | cut -d: -f2 >"$work/shots"
traced=$(wc -l <"$work/shots")
# The Escape tick ends the process: it has no trace line.
[ "$traced" -eq $((total - 1)) ] || fail "$traced trace lines for $total ticks"
# The last tick of each shot count is the ball at rest before the next key.
last_with() { awk -v s="$1" '$1 == s {t = NR} END {print t}' "$work/shots"; }
t1=$(last_with 1)
t2=$(last_with 2)
[ -n "$t1" ] && [ -n "$t2" ] || fail "the trace has not two shots"
[ "$(sort -n "$work/shots" | tail -1)" -eq 2 ] || fail "not two shots in the trace"
tail -1 "$work/trace.jsonl" | grep -q '"level":0,"shots":-1,' ||
  fail "the trace does not end off the course: $(tail -1 "$work/trace.jsonl")"
(cd "$assets" && "$sim" --shot "$t1:$work/sim1.png" --shot "$t2:$work/sim2.png" \
  --shot "$traced:$work/simlast.png" "$work/rec.txt" >/dev/null 2>&1) ||
  fail "zembrolt-sim could not take the shots"
same_pixels "$work/rest1.png" "$work/sim1.png" || fail "first rest differs (tick $t1)"
same_pixels "$work/rest2.png" "$work/sim2.png" || fail "second rest differs (tick $t2)"
same_pixels "$work/levels.png" "$work/simlast.png" || fail "last frame differs"
echo "headless replay: $total ticks, rests at ticks $t1 and $t2 match the window"

# --- the same game, replayed in the window ----------------------------------
start_game "$game" --replay "$work/rec.txt"
limit=$((total / 60 + 60))
wait_shows "$limit" "$work/sim1.png" || fail "the replay never showed the first rest"
wait_shows "$limit" "$work/sim2.png" || fail "the replay never showed the second rest"
# The recording's last tick is the Escape that quit: the game says so.
wait_for "$limit" grep -qx 'exiting...' "$work/out.txt" || fail "the replay did not end"
wait_shows 10 "$work/simlast.png" || fail "the replay did not end on the last frame"
# Held: the watcher's clicks and keys other than Escape change nothing.
xdotool mousemove --window "$wid" 610 230 click 1 key space key 1
wait_still 10 held || fail "the held frame moves"
same_pixels "$work/held.png" "$work/simlast.png" || fail "the held frame changed"
kill -0 "$game_pid" || fail "the replay ended by itself"
xdotool key Escape
wait_game_end 20 "Escape in the replay"
# --- a pad session's recording, headless and in the window -----------------
# A virtual pad drove SDL's own input path into the game's recorder (the
# gamepad test, run with ZEMBROLT_PAD_RECORDING): course 1 started with A,
# the aim and power set with the D-pad and the stick, one strike.
if [ -n "$pad" ]; then
  [ -s "$pad" ] || fail "no pad recording at $pad"
  ticks=$(awk '{sub(/#.*/, "")} NF {n += $1} END {print n}' "$pad")
  (cd "$assets" && "$sim" --trace - "$pad" >"$work/pad_out.txt" 2>&1) ||
    fail "zembrolt-sim failed on the pad recording"
  grep '^{"tick":' "$work/pad_out.txt" >"$work/pad_trace.jsonl"
  [ "$(wc -l <"$work/pad_trace.jsonl")" -eq "$ticks" ] ||
    fail "the pad trace has not $ticks lines"
  tail -1 "$work/pad_trace.jsonl" | grep -q '"level":1,"shots":1,' ||
    fail "the pad replay does not end after one strike on course 1: $(tail -1 "$work/pad_trace.jsonl")"
  (cd "$assets" && "$sim" --shot "$ticks:$work/padlast.png" "$pad" >/dev/null 2>&1) ||
    fail "zembrolt-sim could not take the pad shot"
  start_game "$game" --replay "$pad"
  wait_shows $((ticks / 60 + 60)) "$work/padlast.png" ||
    fail "the pad replay in the window never showed the runner's last frame"
  wait_still 10 padheld || fail "the pad replay's last frame moves"
  same_pixels "$work/padheld.png" "$work/padlast.png" ||
    fail "the pad replay in the window ended elsewhere"
  xdotool key Escape
  wait_game_end 20 "Escape in the pad replay"
  echo "pad recording: $ticks ticks, the window and the runner end alike"
fi
echo "PASS: record and replay end-to-end"
