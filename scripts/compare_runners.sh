#!/usr/bin/env bash
# A maintainer's check that a change keeps the game exact: runs two builds
# of zembrolt-sim (say, the last release's and the work tree's) over the
# golden scripts, the screenshot tour and seeded random scripts, and
# compares their traces, printed lines, error lines, exit statuses and
# screenshots byte for byte.
#
#   scripts/compare_runners.sh OLD_SIM NEW_SIM [RANDOM_SCRIPTS [TICKS]]
#
# RANDOM_SCRIPTS (default 8) scripts of TICKS (default 30000) ticks each;
# every other one is run with --draw-every-tick. Prints one line per run
# and a summary; exit status 1 when anything differs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
old=$(realpath "$1")
new=$(realpath "$2")
count=${3:-8}
ticks=${4:-30000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same seeded input as the browser tests' random scripts: clicks near
# the menus' buttons and tiles, keys held for a while, now and then Escape.
random_script() {
  python3 - "$1" "$2" <<'PY'
import sys
seed, ticks = int(sys.argv[1]), int(sys.argv[2])
state = seed & 0xFFFFFFFF or 1
def rnd():
    global state
    state ^= (state << 13) & 0xFFFFFFFF
    state ^= state >> 17
    state ^= (state << 5) & 0xFFFFFFFF
    return state / 4294967296
def pick(xs):
    return xs[int(rnd() * len(xs))]
targets = [(610, 230), (1150, 30), (1090, 90), (1090, 150), (1090, 210),
           (160, 280), (400, 280), (640, 280), (880, 280), (1040, 280)]
keys = ["left", "right", "up", "down", "space", "backslash", "1", "f"]
x, y, t, out = 600, 300, 0, []
while t < ticks:
    n = min(pick([1, 1, 2, 3, 5, 10, 20, 60, 120, 300]), ticks - t)
    if rnd() < 0.3:
        x, y = [v + int(rnd() * 17) - 8 for v in pick(targets)]
    tokens = [f"cursor={x},{y}"]
    if rnd() < 0.12:
        tokens.append("mouse")
    for k in keys:
        if rnd() < (0.004 if k in ("1", "f") else 0.08):
            tokens.append(k)
    if rnd() < 0.0005:
        tokens.append("escape")
    out.append(f"{n} {' '.join(tokens)}")
    t += n
print("\n".join(out))
PY
}

# One run of one build: stdout (trace and printed lines), stderr, status,
# and the screenshots asked for.
run_one() {
  local sim=$1 out=$2 script=$3
  shift 3
  mkdir -p "$out"
  local status=0
  (cd "$root/assets" && "$sim" --trace - "$@" "$script" >"$out/stdout" \
    2>"$out/stderr") || status=$?
  echo "$status" >"$out/status"
}

# Shots at these ticks of a script of `total` ticks, as --shot arguments.
shot_args() {
  local dir=$1 total=$2
  local t
  for t in 1 2 10 60 $((total / 2)) "$total"; do
    [ "$t" -ge 1 ] && [ "$t" -le "$total" ] && echo "--shot" "$t:$dir/shot$t.png"
  done | sort -u
}

script_ticks() {
  awk '!/^[[:space:]]*(#|$)/ { t += $1 } END { print t + 0 }' "$1"
}

differ=0
runs=0
lines=0
compare() {
  local name=$1 script=$2
  shift 2
  local total
  total=$(script_ticks "$script")
  local a="$work/$name/old" b="$work/$name/new"
  mkdir -p "$a" "$b"
  # shellcheck disable=SC2046
  run_one "$old" "$a" "$script" "$@" $(shot_args "$a" "$total")
  # shellcheck disable=SC2046
  run_one "$new" "$b" "$script" "$@" $(shot_args "$b" "$total")
  runs=$((runs + 1))
  lines=$((lines + $(grep -c '^{"tick"' "$a/stdout" || true)))
  local verdict=same f
  for f in stdout stderr status; do
    cmp -s "$a/$f" "$b/$f" || verdict="DIFFERS ($f)"
  done
  for f in "$a"/shot*.png; do
    [ -e "$f" ] || continue
    cmp -s "$f" "$b/$(basename "$f")" || verdict="DIFFERS ($(basename "$f"))"
  done
  [ "$verdict" = same ] || differ=$((differ + 1))
  printf '%-28s %8s ticks  %s\n' "$name" "$total" "$verdict"
}

for s in "$root"/tests/scripts/*.txt; do
  compare "$(basename "$s" .txt)" "$s"
done
compare tour "$root/docs/screenshots/tour.txt"
for ((seed = 1; seed <= count; seed++)); do
  random_script "$seed" "$ticks" >"$work/random$seed.txt"
  if ((seed % 2 == 0)); then
    compare "random$seed-drawn" "$work/random$seed.txt" --draw-every-tick
  else
    compare "random$seed" "$work/random$seed.txt"
  fi
done
echo "$runs runs, $lines trace lines, $differ differing"
[ "$differ" -eq 0 ]
