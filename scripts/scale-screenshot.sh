#!/bin/bash
# scale-screenshot.sh WIN_BUILD_DIR OUT.png: the overlay at 100 % (96 DPI) and
# at 150 % (144 DPI), side by side in one picture, each taken over the game
# simulator in a Wine prefix of its own set to that DPI, on a private display.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: scale-screenshot.sh WIN_BUILD_DIR OUT.png}" && pwd) || exit 1
out=${2:?usage: scale-screenshot.sh WIN_BUILD_DIR OUT.png}
. "$here/wine-env.sh"

wine_env_init "$build/wineprefix-scale"
work=$(mktemp -d)
trap 'wine_stop; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
wine_start_display || { echo "Xvfb did not start"; exit 1; }
wine_prepare_prefix

point_at() { "$wine" "$build/gamesim/gamesim.exe" --to-running --set "0xa0eb40=$1" >/dev/null 2>&1; }
genma_suikaku=0x903d58
red_user=0x9070e8

for dpi in 96 144; do
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
  "$wine" "$build/gamesim/gamesim.exe" --image "$here/../calc/examples/battle.image" --maximized >/dev/null 2>&1 &
  wait_for_class gamesim.exe || exit 1
  "$wine" "$build/programs/ORVASK_U.exe" >/dev/null 2>&1 &
  wait_for_class orvask_um.exe || exit 1
  sleep 1
  # As in the demo: ｽｲｶｸ pinned as attack side against the red genma-user.
  xdotool mousemove 400 100 sleep 0.3 click --repeat 2 --delay 120 1; sleep 1
  point_at $genma_suikaku; sleep 1
  xdotool sleep 0.3 click 5; sleep 0.5
  point_at $red_user; xdotool mousemove 410 110 sleep 0.3 click 4; sleep 1.5
  # The overlay hangs centred 40 pixels (scaled) under the cursor.
  s100=$((dpi * 100 / 96))
  w=$((310 * s100 / 100)) h=$((212 * s100 / 100))
  x=$((410 - w / 2)) y=$((110 + 34 * s100 / 100))
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/$dpi.png"
  wineserver -k; wineserver -w
done
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
convert "$work/96.png" -size 16x1 xc:white "$work/144.png" -background white -gravity north +append "$out" &&
  echo "$out"
