#!/bin/bash
# Installs the Debian packages the build and the tests need (only those
# missing). Usage: tools/bootstrap.sh
set -euo pipefail

packages=(
  cmake ninja-build g++ python3 googletest binutils
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  wine wine64
  liblnk-utils pngcheck xvfb xdotool imagemagick python3-pil fonts-wqy-microhei
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
