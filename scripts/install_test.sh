#!/usr/bin/env bash
# Installs a built zembrolt .deb with apt on this machine, checks it, starts
# the game under Xvfb from an unrelated directory, removes the package and
# checks that every file it installed is gone. Changes the system: run it as
# root on a machine (or container) where that is acceptable.
# Usage: install_test.sh DEB
set -euo pipefail
deb=$(readlink -f "$1")
work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ "$(id -u)" -eq 0 ] || fail "run as root: the test installs a package"
export DEBIAN_FRONTEND=noninteractive

# Every package apt would pull in comes from a Debian archive.
apt-get install -s "$deb" >"$work/plan.txt"
if grep '^Inst ' "$work/plan.txt" | grep -v '^Inst zembrolt ' | grep -v ' Debian'; then
  fail "the packages above would not come from Debian"
fi
for dep in $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*//; s/ //g'); do
  [ -n "$(apt-cache madison "$dep")" ] || fail "$dep is in no apt source"
done

apt-get install -y -qq "$deb" >/dev/null
dpkg-query -L zembrolt >"$work/installed.txt"
desktop-file-validate /usr/share/applications/zembrolt.desktop
appstreamcli validate --no-net /usr/share/metainfo/*zembrolt*.metainfo.xml
want=$(dpkg-deb -f "$deb" Version)
cd "$work"
[ "$(zembrolt --version)" = "zembrolt $want" ] || fail "zembrolt --version"

# The game opens its window from a directory without any of its files,
# runs (music and pictures found) and quits on Escape like for a player.
export SDL_AUDIODRIVER=dummy
# shellcheck disable=SC2016 # the inner script expands its own variables
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  zembrolt >game.out 2>game.err &
  pid=$!
  for _ in $(seq 300); do
    wid=$(xdotool search --onlyvisible --name "^Zembrolt$" 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { kill "$pid"; exit 1; }
  xdotool windowfocus --sync "$wid" key Escape
  wait "$pid"' || {
  cat game.out game.err >&2
  fail "the installed game did not open its window and quit on Escape"
}
grep -qx 'exiting...' game.out || fail "no 'exiting...' from the installed game"
echo "installed game opened its window"

apt-get remove -y -qq zembrolt >/dev/null
left=0
while read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ] || [ -L "$path" ]; then
    echo "left behind: $path" >&2
    left=1
  fi
done <"$work/installed.txt"
[ "$left" -eq 0 ] || fail "apt remove left files behind"
echo "PASS: installed, started and removed $(basename "$deb")"
