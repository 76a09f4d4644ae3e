# Shared by the real-window tests: a private X server with a window
# manager, polling helpers and clean-up. Source it; it runs the calling
# script again in a fresh server when the first attempt fails.

# A real X server and window manager run on wall-clock time; on a machine
# loaded by other work a step can miss its time-out. One more attempt in a
# fresh server tells such a stall from a real fault.
if [ -z "${ZEMBROLT_E2E_INNER:-}" ]; then
  for attempt in 1 2; do
    ZEMBROLT_E2E_INNER=1 bash "$0" "$@" && exit 0
    echo "attempt $attempt failed"
  done
  exit 1
fi

work=$(mktemp -d)
pids=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  # ZEMBROLT_E2E_KEEP=1 keeps the pictures and files for a look afterwards.
  if [ -n "${ZEMBROLT_E2E_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  [ -f "$work/out.txt" ] && { echo "--- game output"; tail -20 "$work/out.txt"; }
  [ -f "$work/err.txt" ] && { echo "--- game errors"; tail -20 "$work/err.txt"; }
  exit 1
}

# Polls a command for up to $1 seconds.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.1
  done
}

# Xvfb picks a free display number itself and tells it through a pipe.
# $1: the screen's size, 1600x900 unless given.
start_x() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1600x900}x24" -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
  x_pids=($!)
  wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
  wait_for 20 xdpyinfo || fail "Xvfb did not start"
  openbox >/dev/null 2>&1 &
  x_pids+=($!)
  pids+=("${x_pids[@]}")
  wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' ||
    fail "openbox did not start"
}
# Ends the X server start_x started, for another of another size.
stop_x() {
  kill "${x_pids[@]}" 2>/dev/null
  wait "${x_pids[@]}" 2>/dev/null
}

# Starts "$@" (the game and its options) in the asset folder $assets, its
# sound to a file, its window settings in $work/config (never the user's),
# and waits for its window: sets game_pid and wid.
start_game() {
  (cd "$assets" && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
    XDG_CONFIG_HOME="$work/config" SDL_VIDEODRIVER=x11 \
    exec "$@" >"$work/out.txt" 2>"$work/err.txt") &
  game_pid=$!
  pids+=("$game_pid")
  wait_for 60 xdotool search --onlyvisible --name "$game_title" ||
    fail "no window titled Zembrolt"
  wid=$(xdotool search --onlyvisible --name "$game_title" | head -1)
}
# The game window's title, muted or not (a message box is "Zembrolt" too,
# but comes only when the game ends).
game_title='^Zembrolt( \(muted\))?$'

# Waits up to $1 seconds for the game to end, with exit status 0; $2 says
# what ended it.
wait_game_end() {
  wait_for "$1" sh -c "! kill -0 $game_pid" || fail "$2 did not end the game"
  wait "$game_pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "exit status $status after $2"
}

# Looking at the window $wid.
window_size() { xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }

# Mean colour of a window region, as "r g b" in 0..255.
region() {
  import -silent -window "$wid" -crop "$1" +repage -resize 1x1! \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
shot() { import -silent -window "$wid" "$work/$1.png"; }
# The RGB pixels of a picture (alpha dropped: the window has none).
pixels() { convert "$1" -alpha off -depth 8 ppm:- | md5sum; }
same_pixels() { [ "$(pixels "$1")" = "$(pixels "$2")" ]; }
# Alike but for rounding: no channel of any pixel off by more than 2.
near_pixels() {
  local told
  told=$(compare -metric PAE "$1" "$2" null: 2>&1)
  [[ $told =~ ^[0-9.e+-]+\ \(([0-9.e+-]+)\)$ ]] || return 1
  awk -v p="${BASH_REMATCH[1]}" 'BEGIN { exit !(p * 255 <= 2.5) }'
}
# Polls up to $1 seconds, a screenshot at a time, until "${@:2}" holds for
# the screenshot.
poll_window() {
  local end=$((SECONDS + $1))
  while [ $SECONDS -lt $end ]; do
    shot now
    "${@:2}" "$work/now.png" && return 0
    sleep 0.1
  done
  return 1
}
# Waits up to $1 seconds for the window to show exactly picture $2.
wait_shows() { poll_window "$1" same_pixels "$2"; }
differs() { # region before after: any channel differs by more than 12
  local a=($1) b=($2)
  for i in 0 1 2; do
    local d=$((a[i] - b[i]))
    [ ${d#-} -gt 12 ] && return 0
  done
  return 1
}
wait_region_change() { # crop reference seconds
  local end=$((SECONDS + $3))
  while [ $SECONDS -lt $end ]; do
    differs "$2" "$(region "$1")" && return 0
    sleep 0.2
  done
  return 1
}
wait_region_like() { # crop reference seconds
  local end=$((SECONDS + $3))
  while [ $SECONDS -lt $end ]; do
    differs "$2" "$(region "$1")" || return 0
    sleep 0.2
  done
  return 1
}
# Prints a region's colour once it has something drawn and stays the same
# over two looks; waits up to $2 seconds.
settled_region() { # crop seconds
  local end=$((SECONDS + $2)) before="" now
  while [ $SECONDS -lt $end ]; do
    now=$(region "$1")
    if [ "$now" = "$before" ] && [ "$now" != "0 0 0" ]; then
      echo "$now"
      return 0
    fi
    before=$now
    sleep 0.2
  done
  return 1
}
