#!/bin/bash
# run-wine-tests.sh WIN_BUILD_DIR [ctest args...]: runs the cross build's test programs under
# Wine on a private virtual display and prints "wine: N passed, M failed".
# The Wine prefix lives inside the build folder and is reused between runs;
# the display and the wineserver are stopped whatever happens.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run-wine-tests.sh WIN_BUILD_DIR}" && pwd) || exit 1

# Debian's wine64 package keeps wine64 and wineserver in /usr/lib/wine.
export PATH="$PATH:/usr/lib/wine"
wine=$(command -v wine || command -v wine64)
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono/Gecko install prompts

xvfb_pid=""
cleanup() {
  wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -f "$display_file"
}
display_file=$(mktemp)
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display number itself and writes it to the given fd.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
if [ ! -s "$display_file" ]; then
  echo "Xvfb did not start"
  echo "wine: 0 passed, 1 failed"
  exit 1
fi
export DISPLAY=":$(head -1 "$display_file")"

# Fresh prefix on first use; the font replacements are (re)written every run
# because `wine reg add` is cheap and keeps an old prefix correct too.
mkdir -p "$WINEPREFIX"
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot -i >/dev/null 2>&1
for face in 'ＭＳ Ｐ明朝:IPAPMincho' 'MS UI Gothic:IPAPGothic' 'MS Shell Dlg:IPAPGothic'; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%:*}" /d "${face##*:}" /f >/dev/null 2>&1
done
# No window manager runs on the virtual display: windows that Wine hands to
# one wait up to 2 s for it on every unmap, so Wine manages them all itself.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wineserver -w

# GUI tests share one display and keyboard focus: run them one at a time.
# GoogleTest under Wine needs a drive path for its reports: Unix / is Z:.
reports="$build/test-reports"
rm -rf "$reports"; mkdir -p "$reports"
GTEST_OUTPUT="xml:Z:${reports//\//\\}\\" ctest --test-dir "$build" --output-on-failure -j1 --timeout 300 "${@:2}"
rc=$?
python3 "$here/count-gtest.py" wine "$reports" "$rc"
