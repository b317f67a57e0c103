#!/bin/bash
# demo-live.sh WIN_BUILD_DIR: the overlay pair at work next to the game
# simulator under Wine, driven by real mouse and keyboard input, with
# screenshots in build/demo/. Uses the current display, or a private
# virtual one when there is none.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: demo-live.sh WIN_BUILD_DIR}" && pwd) || exit 1
out="$(cd "$here/.." && pwd)/build/demo"
. "$here/wine-env.sh"

wine_env_init "$build/wineprefix-demo"
trap wine_stop EXIT
trap 'exit 130' INT TERM
if [ -z "$DISPLAY" ] || ! xdotool getmouselocation >/dev/null 2>&1; then
  wine_start_display || { echo "Xvfb did not start"; exit 1; }
fi
echo "== live demo on display $DISPLAY (screenshots in build/demo/)"
wine_prepare_prefix
rm -rf "$out"; mkdir -p "$out"

shot() { import -window root "$out/$1.png"; echo "   $out/$1.png: $2"; }
# choose X Y K: opens the drop-down box at (X, Y) and clicks its item K; a
# list drops 18 pixels below the box's middle, 13 pixels an item.
choose() {
  # The shown overlay follows the cursor at the next refresh: let it move
  # away before each click.
  xdotool mousemove "$1" "$2" sleep 0.3 click 1 sleep 0.4 mousemove "$1" $(($2 + 18 + 13 * $3)) sleep 0.3 click 1
  sleep 0.3
}
# Pointing in the game: the scripted game changes the unit under its cursor
# (the pointed-unit identifier: genma 8 ｽｲｶｸ, the red genma-user, ...).
point_at() {
  "$wine" "$build/gamesim/gamesim.exe" --to-running --set "0xa0eb40=$1" >/dev/null 2>&1
}
genma_suikaku=0x903d58
red_user=0x9070e8
# The bare surface of the simulator stands for the game's map.
on_map() { xdotool mousemove "${1:-600}" "${2:-450}"; }

# The panel sits at the lower right of the screen.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
panel_x=$((screen_w - 695)) panel_y=$((screen_h - 243))

"$wine" "$build/gamesim/gamesim.exe" --image "$here/../calc/examples/battle.image" --maximized >/dev/null 2>&1 &
wait_for_class gamesim.exe || exit 1
"$wine" "$build/programs/ORVASK_U.exe" >/dev/null 2>&1 &
wait_for_class orvask_um.exe || exit 1
sleep 1

echo "-- a double click shows the overlay beside the cursor, with the unit the game points at"
on_map; xdotool click --repeat 2 --delay 120 1; sleep 1
shot 1-overlay "the overlay over the game simulator"

echo "-- pointing at another unit: the overlay follows it"
point_at $genma_suikaku; sleep 1
shot 2-follow "genma ｽｲｶｸ pointed at"

echo "-- wheel toward the player pins the attack side; the red genma-user, wheel away pins the guard side"
xdotool sleep 0.3 click 5; sleep 0.5
point_at $red_user; on_map 620 470; xdotool sleep 0.3 click 4; sleep 1
shot 3-damage "both sides pinned: the damage tables filled"

echo "-- holding the right button shows the panel; a setting changes the figures"
on_map 640 480; xdotool sleep 0.3 mousedown 3 sleep 0.8 mouseup 3; sleep 1
# A first click on the panel's bare surface makes it the active window.
xdotool mousemove $((panel_x + 333)) $((panel_y + 50)) sleep 0.3 click 1 sleep 0.3
choose $((panel_x + 91)) $((panel_y + 12)) 3; sleep 1
shot 4-panel "the panel, brightness set to 薄明"

echo "-- \"終了\" on the panel ends both programs"
xdotool mousemove $((panel_x + 314)) $((panel_y + 17)) sleep 0.3 click 1
for _ in $(seq 100); do
  xdotool search --class orvask_u.exe >/dev/null 2>&1 || xdotool search --class orvask_um.exe >/dev/null 2>&1 || break
  sleep 0.1
done
if xdotool search --class orvask_u.exe >/dev/null 2>&1; then echo "   the overlay is still running"; else echo "   both programs ended"; fi
