#!/bin/bash
# Builds and runs the benchmarks under Wine, in a fresh prefix under build/win64.
# Usage: bench/run.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset win64 >/dev/null
cmake --build --preset win64 --target bench
prefix=$(/usr/bin/python3 tools/wine/winehost.py clone build/win64 bench)
export WINEPREFIX=$prefix WINEDEBUG=-all
/usr/lib/wine/wine64 build/win64/bench/extract_bench.exe 'C:\bench' "${1:-7}"
/usr/lib/wine/wineserver -k || true
