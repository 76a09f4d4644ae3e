# Shared by the Windows tests: finds the Windows build (skipping, with one
# line, when it or wine is missing) and runs its programs under wine.
# Source it with the unpacked zip's folder in $win_dir.

if [ ! -f "$win_dir/zembrolt-sim.exe" ] || [ ! -f "$win_dir/zembrolt.exe" ]; then
  echo "skipped: no Windows build in $win_dir (scripts/windows.sh makes it)"
  exit 77
fi
if ! command -v wine >/dev/null; then
  echo "skipped: wine is not installed (scripts/windows.sh installs it)"
  exit 77
fi

# The wine prefix scripts/windows.sh made beside the folder; no prompts
# for wine's .NET and HTML engines, no wine diagnostics in the outputs.
export WINEPREFIX=${ZEMBROLT_WINEPREFIX:-$(dirname "$win_dir")/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

sim_exe() { wine "$win_dir/zembrolt-sim.exe" "$@"; }

# Ends the prefix's wine server and the services it started. The server
# keeps the display its first program saw, so each test starts its own
# (the tests share the prefix one at a time: RESOURCE_LOCK wine).
stop_wine() {
  wineserver -k 2>/dev/null
  wineserver -w
}
