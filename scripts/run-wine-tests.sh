#!/bin/bash
# run-wine-tests.sh WIN_BUILD_DIR [ctest args...]: runs the cross build's test programs under
# Wine on a private virtual display and prints "wine: N passed, M failed".
# The Wine prefix lives inside the build folder and is reused between runs;
# the display and the wineserver are stopped whatever happens.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run-wine-tests.sh WIN_BUILD_DIR}" && pwd) || exit 1
. "$here/wine-env.sh"

wine_env_init "$build/wineprefix"
trap wine_stop EXIT
trap 'exit 130' INT TERM

if ! wine_start_display; then
  echo "Xvfb did not start"
  echo "wine: 0 passed, 1 failed"
  exit 1
fi
wine_prepare_prefix

# GUI tests share one display and keyboard focus: run them one at a time.
# GoogleTest under Wine needs a drive path for its reports: Unix / is Z:.
reports="$build/test-reports"
rm -rf "$reports"; mkdir -p "$reports"
GTEST_OUTPUT="xml:Z:${reports//\//\\}\\" ctest --test-dir "$build" --output-on-failure -j1 --timeout 900 "${@:2}"
rc=$?
python3 "$here/count-gtest.py" wine "$reports" "$rc"
