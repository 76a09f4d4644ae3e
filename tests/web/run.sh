#!/usr/bin/env bash
# run.sh TEST.mjs: one of the browser build's node tests. Skips (status 77)
# only where emscripten or chromium is missing; with both, a missing build
# or test driver is a failure (scripts/web.sh --test-driver makes them).
# page_rules.test.mjs (the page's scale, layout and switches) needs node
# alone.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
run() { exec node --test "$here/$1"; }
[ "$1" = page_rules.test.mjs ] && run "$1"
if ! command -v em++ >/dev/null; then
  echo "SKIP: no emscripten on this machine (scripts/web.sh installs it)"
  exit 77
fi
if [ "$1" != node_runner.test.mjs ] && [ ! -x "${ZEMBROLT_CHROMIUM:-/usr/bin/chromium}" ]; then
  echo "SKIP: no chromium on this machine (scripts/web.sh installs it)"
  exit 77
fi
for f in "$ZEMBROLT_WEB_BUILD/zembrolt-sim.mjs" "$ZEMBROLT_WEB_BUILD/site/zembrolt.wasm"; do
  [ -f "$f" ] || { echo "missing $f: run scripts/web.sh" >&2; exit 1; }
done
if [ ! -d "$here/node_modules/puppeteer-core" ]; then
  echo "missing the test driver: run scripts/web.sh --test-driver" >&2
  exit 1
fi
run "$1"
