#!/usr/bin/env bash
# After the Windows tests: ends the wine server of their prefix and the
# services it started (the device drivers stay otherwise).
# Usage: stop_wine.sh WINDOWS_FOLDER
win_dir=$(realpath "$1")
source "$(dirname "$0")/wine_env.sh"
stop_wine
echo "wine stopped"
