# Sourced by the scripts that drive the game in a real X window: a private
# Xvfb (it picks a free display itself) with openbox, ended on exit. The
# sourcing script sets `work` (a scratch folder) and defines `fail`.
pids=()

cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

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

# Starts Xvfb and openbox and exports DISPLAY.
start_x_session() {
  # Xvfb tells the display number it chose through a pipe.
  Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" \
    >/dev/null 2>&1 &
  pids+=($!)
  wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
  wait_for 20 xdpyinfo || fail "Xvfb did not start"
  openbox >/dev/null 2>&1 &
  pids+=($!)
  wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' ||
    fail "openbox did not start"
}
