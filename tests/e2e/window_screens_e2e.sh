#!/usr/bin/env bash
# The window on screens from 800x600 to 7680x4320, windowed and fullscreen:
# whole multiples of 1200x600 where they fill most of the room, sharp
# scaling (nearest neighbour to the next whole multiple, then smoothly down)
# where they would leave more than a quarter of it or not even 1x fits,
# whole pixels only when the settings say so, and clicks through any of
# them. What the window must show is the runner's frame enlarged the same
# way by ImageMagick (to within rounding when smooth).
# Usage: window_screens_e2e.sh GAME_BINARY SIM_BINARY ASSET_DIR
set -uo pipefail
game=$1
sim=$2
assets=$3
source "$(dirname "$0")/x_session.sh"
settings="$work/config/zembrolt/settings"

# --- the runner's main menu, the cursor resting at (5, 5) --------------------
printf '120 cursor=5,5\n' >"$work/menu.txt"
(cd "$assets" && "$sim" --shot "120:$work/sim_menu.png" "$work/menu.txt" \
  >/dev/null 2>&1) || fail "zembrolt-sim could not take the menu's shot"

# The runner's frame as a SWxSH window shows it: enlarged N times by
# nearest neighbour, then, when SMOOTH is 1, bilinearly to WxH, at X,Y on
# black. Written to $work/expected.png.
# expect SWxSH X Y W H N SMOOTH
expect() {
  local scaled=(-sample "$(($6 * 100))%")
  [ "$7" = 1 ] && scaled+=(-interpolate bilinear -interpolative-resize "$4x$5!")
  convert -size "$1" xc:black \( "$work/sim_menu.png" -alpha off "${scaled[@]}" \) \
    -geometry "+$2+$3" -composite "$work/expected.png"
}
# Waits up to $1 seconds for the window to show $work/expected.png, exactly
# or (smooth) to within rounding.
wait_expected() {
  if [ "$2" = 1 ]; then
    poll_window "$1" near_pixels "$work/expected.png"
  else
    wait_shows "$1" "$work/expected.png"
  fi
}
fullscreen() {
  xdotool key f
  wait_for 10 sh -c "[ \"\$(xwininfo -id $wid | awk '/Width:/{w=\$2} /Height:/{h=\$2} END{print w \"x\" h}')\" = $1 ]" ||
    fail "F did not make the window fullscreen at $1 ($(window_size))"
}
# Clicks the play button, whose centre (610, 230) is at (X, Y) in the
# window, and waits for course 1: the menu's title (at 450..750 x 40..160
# of the frame) is then gone from the window's crop $3.
click_play() {
  local title
  title=$(settled_region "$3" 20) || fail "the menu did not show"
  xdotool mousemove --window "$wid" "$1" "$2" click 1
  wait_region_change "$3" "$title" 10 ||
    fail "the click at $1,$2 did not land on the play button"
}
end_game() {
  xdotool key Escape
  wait_game_end 10 Escape
}

# --- 800x600: not even 1x fits; the window opens as large as fits with its
# frame (openbox's border and title bar), the frame scaled down into it ------
start_x 800x600
start_game "$game"
# The window with its frame inside the screen, and no more than a pixel or
# two narrower than that allows.
frame_fits() {
  local extents w h
  extents=$(xprop -id "$wid" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
  [ -n "$extents" ] || return 1
  IFS=, read -r left right top bottom <<<"$extents"
  read -r w h < <(window_size | tr x ' ')
  [ $((w + left + right)) -le 800 ] && [ $((h + top + bottom)) -le 600 ] &&
    [ $((w + left + right)) -ge 798 ]
}
wait_for 10 frame_fits || fail "on 800x600 the window is $(window_size) in its frame"
xdotool mousemove --window "$wid" 3 3
read -r w h < <(window_size | tr x ' ')
if [ $((w)) -le $((2 * h)) ]; then fw=$w fh=$((w / 2)); else fw=$((2 * h)) fh=$h; fi
expect "${w}x$h" $(((w - fw) / 2)) $(((h - fh) / 2)) "$fw" "$fh" 1 1
wait_expected 20 1 || fail "${w}x$h does not show the frame scaled down"
click_play 406 153 200x80+300+27
end_game
stop_x

# --- 1920x1080: 1x windowed; fullscreen is sharp, 1920x960 ---------------------
start_x 1920x1080
start_game "$game"
[ "$(window_size)" = "1200x600" ] || fail "on 1920x1080 the window is $(window_size)"
fullscreen 1920x1080
xdotool mousemove --window "$wid" 8 68
expect 1920x1080 0 60 1920 960 2 1
wait_expected 20 1 || fail "fullscreen 1920x1080 is not the frame sharp-scaled to 1920x960"
click_play 976 428 480x192+720+124
end_game
grep -qx 'fullscreen=1' "$settings" || fail "fullscreen was not remembered"
# Whole pixels only: 1x in the middle of the screen, exactly.
sed -i 's/^whole_pixels=0$/whole_pixels=1/' "$settings"
start_game "$game"
wait_for 10 sh -c "xwininfo -id $wid | grep -q 'Width: 1920'" ||
  fail "the window did not open fullscreen again ($(window_size))"
xdotool mousemove --window "$wid" 365 245
expect 1920x1080 360 240 1200 600 1 0
wait_expected 20 0 || fail "whole pixels only did not show the frame at 1x"
end_game
grep -qx 'whole_pixels=1' "$settings" || fail "whole pixels only was not kept"
stop_x

# --- 3840x2160: 3x windowed and fullscreen, whole pixels -----------------------
start_x 3840x2160
rm -f "$settings"
start_game "$game"
[ "$(window_size)" = "3600x1800" ] || fail "on 3840x2160 the window is $(window_size)"
fullscreen 3840x2160
xdotool mousemove --window "$wid" 136 196
expect 3840x2160 120 180 3600 1800 3 0
wait_expected 30 0 || fail "fullscreen 3840x2160 is not the frame at 3x"
click_play 1950 870 900x360+1470+300
end_game
stop_x

# --- 7680x4320: 6x, windowed and fullscreen (its pixels are the same rule as
# 3x above, and a screenshot this size takes long) ------------------------------
start_x 7680x4320
rm -f "$settings"
start_game "$game"
[ "$(window_size)" = "7200x3600" ] || fail "on 7680x4320 the window is $(window_size)"
fullscreen 7680x4320
wait_for 10 grep -qx 'scale=6' "$settings" || fail "6x was not remembered"
end_game
echo "PASS: window screens end-to-end"
