#!/usr/bin/env bash
# Plays Zembrolt in a real X window the way a player would: real pointer and
# key events through Xvfb, openbox and xdotool, screenshots of the window.
# Usage: window_e2e.sh GAME_BINARY ASSET_DIR [MENU_CPU_LIMIT_PERCENT]
set -uo pipefail
game=$1
assets=$2
# The menu's CPU budget holds for optimised builds; sanitizer builds pass a
# looser one.
cpu_limit=${3:-15}
source "$(dirname "$0")/x_session.sh"
start_x

# --- first run: menus, a shot, fullscreen, keys, Escape -------------------
start_game "$game"
[ "$(window_size)" = "1200x600" ] || fail "window is $(window_size), not 1200x600"
menu_title=$(settled_region 300x120+450+40 20) || fail "the menu did not show"

# CPU use at the menu over 3 seconds, in percent of one core.
ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
t0=$(ticks)
sleep 3
t1=$(ticks)
cpu=$(( (t1 - t0) * 100 / $(getconf CLK_TCK) / 3 ))
echo "menu CPU: ${cpu}% of one core"
[ "$cpu" -lt "$cpu_limit" ] || fail "menu uses ${cpu}% of a core"

# The menu music reaches the sound output within the first second.
wait_for 10 test -s "$work/audio.raw" || fail "no audio output"
loud=$(head -c 176400 "$work/audio.raw" | tr -d '\000' | wc -c)
[ "$loud" -gt 10000 ] || fail "the first second of audio is silent"

xdotool mousemove --window "$wid" 610 230 click 1
wait_region_change 300x120+450+40 "$menu_title" 5 ||
  fail "the play button did not start course 1"
start_spot=$(settled_region 28x28+100+72 20) || fail "course 1 did not settle"

xdotool keydown Left
sleep 0.4
xdotool keyup Left
xdotool key space
wait_region_change 28x28+100+72 "$start_spot" 5 || fail "the ball did not leave its start"

xdotool key f
wait_for 10 sh -c "xwininfo -id $wid | grep -q 'Width: 1600'" ||
  fail "F did not make the window fullscreen ($(window_size))"
# Back to the menu, then click play through the letterboxed fullscreen:
# 1200x600 fills three quarters of 1600x900, so it stays 1x with 200 pixels
# of border left and 150 above; the title sits at 300x120+650+190.
xdotool key 1
wait_region_like 300x120+650+190 "$menu_title" 10 ||
  fail "digit 1 did not return to the main menu in fullscreen"
xdotool mousemove --window "$wid" 810 380 click 1
wait_region_change 300x120+650+190 "$menu_title" 10 ||
  fail "the click in fullscreen did not land on the play button"
xdotool key f
wait_for 10 sh -c "xwininfo -id $wid | grep -q 'Width: 1200'" ||
  fail "F again did not return to 1200x600 ($(window_size))"
[ "$(window_size)" = "1200x600" ] || fail "window is $(window_size) after fullscreen"
# Back in the window, still on the course.
wait_region_change 300x120+450+40 "$menu_title" 10 ||
  fail "leaving fullscreen lost the course"

xdotool key backslash key 1
wait_region_like 300x120+450+40 "$menu_title" 10 ||
  fail "digit 1 did not return to the main menu"

xdotool key Escape
wait_game_end 10 Escape
grep -qx 'exiting...' "$work/out.txt" || fail "no 'exiting...' line"

# --- second run: closed through the window manager -------------------------
start_game "$game"
settled_region 300x120+450+40 20 >/dev/null || fail "the menu did not show"
wmctrl -c Zembrolt || xdotool windowclose "$wid"
wait_game_end 10 "closing the window"
echo "PASS: window end-to-end"
