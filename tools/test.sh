#!/bin/bash
# Installs what the tests need, builds every preset and runs every test
# suite: the portable logic natively, the Windows side under Wine, and the
# checks of the shipped 32-bit image. Usage: tools/test.sh
set -uo pipefail
cd "$(dirname "$0")/.."

tools/bootstrap.sh || exit 1
failed=()
for preset in native win64 win32; do
  echo "=== $preset"
  if cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset"; then
    ctest --preset "$preset" || failed+=("$preset")
  else
    failed+=("$preset (build)")
  fi
done
if ((${#failed[@]})); then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "All test suites passed."
