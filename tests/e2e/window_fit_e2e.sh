#!/usr/bin/env bash
# The window on a large screen (2560x1440, as many desktops have): it opens
# at the largest whole multiple of 1200x600 that fits, scales the game's
# frame by whole pixels with black bars where they fill the window well,
# takes clicks through the scaling at any size, and remembers its scale and
# fullscreen between runs.
# Usage: window_fit_e2e.sh GAME_BINARY SIM_BINARY ASSET_DIR
set -uo pipefail
game=$1
sim=$2
assets=$3
source "$(dirname "$0")/x_session.sh"
start_x 2560x1440
settings="$work/config/zembrolt/settings"

resize_to() {
  xdotool windowsize "$wid" "$1" "$2"
  wait_for 10 sh -c "[ \"\$(xwininfo -id $wid | awk '/Width:/{w=\$2} /Height:/{h=\$2} END{print w \"x\" h}')\" = $1x$2 ]" ||
    fail "the window did not take $1x$2 ($(window_size))"
}

# --- the runner's main menu, the cursor resting at (5, 5) --------------------
printf '120 cursor=5,5\n' >"$work/menu.txt"
(cd "$assets" && "$sim" --shot "120:$work/sim_menu.png" "$work/menu.txt" \
  >/dev/null 2>&1) || fail "zembrolt-sim could not take the menu's shot"

# --- first run: no settings file ---------------------------------------------
start_game "$game"
[ "$(window_size)" = "2400x1200" ] || fail "window is $(window_size), not 2400x1200"
# Taller than 2:1: the frame at twice its size, 50 pixels of black above and
# below; the pointer at (5, 5) of the frame.
resize_to 2400 1300
xdotool mousemove --window "$wid" 10 60
convert "$work/sim_menu.png" -alpha off -sample 200% -background black \
  -gravity center -extent 2400x1300 "$work/expected.png"
wait_shows 20 "$work/expected.png" ||
  fail "the window does not show the runner's frame scaled and letterboxed"

# 1500x900: 1x fills four fifths of the width, so the frame stays 1x, with
# 150 pixels of bar all round; the play button's centre (610, 230) is at
# (760, 380).
resize_to 1500 900
xdotool mousemove --window "$wid" 155 155
convert "$work/sim_menu.png" -alpha off -background black -gravity center \
  -extent 1500x900 "$work/expected.png"
wait_shows 20 "$work/expected.png" ||
  fail "the window does not show the runner's frame at 1x in 1500x900"
menu_title=$(settled_region 300x120+600+190 20) || fail "the menu did not show"
xdotool mousemove --window "$wid" 760 380 click 1
wait_region_change 300x120+600+190 "$menu_title" 10 ||
  fail "the click on the play button did not start course 1"
xdotool key f
wait_for 10 sh -c "xwininfo -id $wid | grep -q 'Width: 2560'" ||
  fail "F did not make the window fullscreen ($(window_size))"
wait_for 10 grep -qx 'fullscreen=1' "$settings" ||
  fail "fullscreen was not remembered: $(cat "$settings" 2>&1)"
grep -qx 'scale=1' "$settings" || fail "the 1500x900 window was not remembered as scale 1"
xdotool key Escape
wait_game_end 10 Escape

# --- second run: fullscreen as it was left; F goes back to 1200x600 ----------
start_game "$game"
wait_for 10 sh -c "xwininfo -id $wid | grep -q 'Width: 2560'" ||
  fail "the window did not open fullscreen again ($(window_size))"
xdotool key f
wait_for 10 sh -c "xwininfo -id $wid | grep -q 'Width: 1200'" ||
  fail "F did not return to the remembered 1200x600 ($(window_size))"
wait_for 10 grep -qx 'fullscreen=0' "$settings" || fail "windowed was not remembered"
xdotool key Escape
wait_game_end 10 Escape

# --- third run: a damaged settings file means the defaults -------------------
printf 'scale=banana\nfullscreen=1\n' >"$settings"
start_game "$game"
[ "$(window_size)" = "2400x1200" ] ||
  fail "with damaged settings the window is $(window_size), not 2400x1200"
xdotool key Escape
wait_game_end 10 Escape
[ -s "$work/err.txt" ] && fail "damaged settings gave messages: $(cat "$work/err.txt")"

# --- fourth run: --scale 1 ----------------------------------------------------
start_game "$game" --scale 1
[ "$(window_size)" = "1200x600" ] || fail "--scale 1 gave $(window_size)"
xdotool key Escape
wait_game_end 10 Escape
# --- fifth run: --scale 5 is held to the screen, and says so -----------------
start_game "$game" --scale 5
[ "$(window_size)" = "2400x1200" ] || fail "--scale 5 gave $(window_size)"
xdotool key Escape
wait_game_end 10 Escape
grep -q '^zembrolt: --scale 5 is larger than the screen (2560x1440 usable): the window opens at 2400x1200$' \
  "$work/err.txt" || fail "--scale 5 was not told: $(cat "$work/err.txt")"
echo "PASS: window fit end-to-end"
