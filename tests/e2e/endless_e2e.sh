#!/usr/bin/env bash
# Endless in a real X window: the saved progress read at the start (hole 7
# shows, as the runner shows it from the same file), the fourth option
# hovered and clicked with the real pointer, and a damaged progress file
# told in one line, endless then starting at hole 1.
# Usage: endless_e2e.sh GAME_BINARY SIM_BINARY ASSET_DIR
set -uo pipefail
game=$1
sim=$2
assets=$3
source "$(dirname "$0")/x_session.sh"
progress="$work/config/zembrolt/endless"
mkdir -p "$(dirname "$progress")"

# Opens the drop-down menu, goes down to Endless and clicks it: the same
# moves as the runner's script below.
enter_endless() {
  settled_region 1200x600+0+0 20 >/dev/null || fail "the menu did not settle"
  xdotool mousemove --window "$wid" 1155 30
  wait_drop_down 1000x60+1000+0
  xdotool mousemove --window "$wid" 1095 270 click 1
}
# Waits until the drop-down menu has opened (its area changes).
wait_drop_down() {
  local before
  before=$(region "$1")
  wait_region_change "$1" "$before" 10 || true
}

# --- the runner's frame of hole 7 from the same progress ---------------------
printf 'zembrolt-endless 1 first=7 hole=7 strokes=0 par=0 card=\n' >"$work/p7"
printf '1 cursor=1155,30\n1 cursor=1095,270\n1 mouse cursor=1095,270\n600 cursor=1095,270\n' \
  >"$work/enter.txt"
cp "$work/p7" "$work/sim_progress"
(cd "$assets" && "$sim" --progress "$work/sim_progress" \
  --shot "603:$work/hole7.png" "$work/enter.txt" >/dev/null 2>&1) ||
  fail "zembrolt-sim could not show hole 7"

start_x 1600x900
cp "$work/p7" "$progress"
start_game "$game"
enter_endless
wait_shows 60 "$work/hole7.png" || fail "the window did not show hole 7 as the runner does"
xdotool key Escape
wait_game_end 10 Escape
[ -s "$work/err.txt" ] && fail "lines on standard error: $(cat "$work/err.txt")"
cmp -s "$work/p7" "$progress" || fail "the progress file changed with no hole sunk"

# --- a damaged progress file: one line, then hole 1 --------------------------
printf 'zembrolt-endless 1 hole=x\n' >"$progress"
(cd "$assets" && "$sim" --endless-hole 1 --shot "603:$work/hole1.png" \
  "$work/enter.txt" >/dev/null 2>&1) || fail "zembrolt-sim could not show hole 1"
start_game "$game"
enter_endless
wait_shows 60 "$work/hole1.png" || fail "a damaged file did not start at hole 1"
xdotool key Escape
wait_game_end 10 Escape
[ "$(wc -l <"$work/err.txt")" = 1 ] && grep -q 'endless starts at hole 1$' "$work/err.txt" ||
  fail "not one line for the damaged file: $(cat "$work/err.txt")"
echo "PASS: endless end-to-end"
