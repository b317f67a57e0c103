#!/bin/sh
# Installs the Debian packages the build and the tests need, or, when not run
# as root, prints the one apt-get line that would.
set -e
PKGS="cmake make g++ python3 googletest libgtest-dev libgmock-dev libbenchmark-dev
clang clang-format libclang-rt-14-dev
g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
wine wine64 xvfb xdotool imagemagick fonts-ipafont-gothic fonts-ipafont-mincho
emscripten nodejs chromium faketime"

missing=""
# npm comes with some builds of nodejs and is a package of its own in Debian's.
command -v npm >/dev/null 2>&1 || missing=" npm"
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" = 0 ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends$missing"
  exit 1
fi
