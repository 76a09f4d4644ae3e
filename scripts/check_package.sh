#!/usr/bin/env bash
# Checks a built zembrolt .deb without installing it: its contents list
# against packaging/contents.txt, the desktop entry and AppStream metainfo
# with their validators (and the metainfo's screenshots against
# docs/screenshots/), and lintian (no errors allowed; warnings printed).
# Usage: check_package.sh DEB
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Mode and path of every entry; sizes and dates change from build to build.
dpkg-deb -c "$deb" | awk '{ $2 = $3 = $4 = $5 = ""; print }' |
  tr -s ' ' >"$work/contents.txt"
if ! diff -u "$root/packaging/contents.txt" "$work/contents.txt"; then
  echo "FAIL: package contents differ from packaging/contents.txt" >&2
  exit 1
fi

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/zembrolt.desktop"
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml
# The metainfo's screenshots are the ones in docs/screenshots/, published
# under the home page.
grep -o '<image>[^<]*' "$work"/root/usr/share/metainfo/*.metainfo.xml |
  sed 's|.*/||' | while read -r shot; do
  [ -f "$root/docs/screenshots/$shot" ] ||
    { echo "FAIL: metainfo screenshot $shot is not in docs/screenshots/" >&2; exit 1; }
done
status=0
lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.txt" || true
if [ "$status" -ne 0 ]; then
  echo "FAIL: lintian reports errors" >&2
  exit 1
fi
echo "PASS: package $(basename "$deb")"
