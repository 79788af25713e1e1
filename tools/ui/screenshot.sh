#!/bin/bash
# Shows every skinned control on a page painted with the skin background, on
# a virtual screen of its own, and saves a screenshot of the page.
# Usage: tools/ui/screenshot.sh [BUILD]   (BUILD: a win64 build folder, default build/win64)
# Writes BUILD/ui-screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/win64}
python=/usr/bin/python3

cmake --build "$build" --target ui_showcase >/dev/null
$python tools/ui/display.py setup "$build"
trap '$python tools/ui/display.py teardown "$build"' EXIT
display=$(cut -d' ' -f1 "$build/ui-display")

$python tools/ui/display.py run "$build" -- tools/wine/wine-run "$build/ui_showcase.exe" 8000 &
DISPLAY=$display xdotool search --sync --name '^Pellar showcase$' >/dev/null
sleep 1  # let the page and its controls paint
DISPLAY=$display import -window root -crop 550x400+0+0 +repage "$build/ui-screenshot.png"
wait
echo "$build/ui-screenshot.png"
