#!/bin/bash
# The main job: installs what is needed, builds everything, then runs the
# built setup.exe /S in a fresh Windows environment under build/ and reports
# what it installed. Usage: tools/main.sh
set -euo pipefail
cd "$(dirname "$0")/.."

tools/bootstrap.sh
for preset in win64 win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
exec /usr/bin/python3 tools/install_report.py --build build/win64
