#!/bin/bash
# test-launcher.sh WIN_BUILD_DIR: tests the players' scripts, the Linux
# launcher (dist/orvask-wine.sh) and the snapshot batch file
# (dist/スナップショット保存.bat), and prints "launcher: N passed, M failed".
# Argument handling and the Steam library search run against stand-in wine
# commands that only print what they were asked to run; the live check runs
# orvask-calc.exe and the batch file under real Wine next to the game
# simulator, in a prefix of
# its own inside the build folder (kept between runs) on a private display.
# That prefix's wineserver and the display are stopped whatever happens.
set -u
here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
build=$(cd "${1:?usage: test-launcher.sh WIN_BUILD_DIR}" && pwd) || exit 1

# Debian's wine64 package keeps wineserver in /usr/lib/wine.
export PATH="$PATH:/usr/lib/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono/Gecko install prompts
prefix="$build/launcher-test/prefix"
tmp="$build/launcher-test/run"
rm -rf "$tmp" && mkdir -p "$tmp"

. "$here/suite-report.sh"
xvfb_pid=""
display_file="$tmp/display"
cleanup() {
  WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  echo "launcher: $passed passed, $failed failed"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# expect NAME EXIT_CODE TEXT COMMAND...: the command exits with EXIT_CODE and
# prints TEXT (stdout or stderr).
expect() {
  local name=$1 want=$2 text=$3 out rc
  shift 3
  out=$("$@" 2>&1); rc=$?
  [ "$rc" = "$want" ] && grep -qF -- "$text" <<<"$out"
  report "$name" $? "exit code $rc (expected $want), expected text: $text"$'\n'"$out"
}

# --- Players' folders: one complete (a space in its name), one bare ---
player="$tmp/player folder"
bare="$tmp/bare"
mkdir -p "$player" "$bare"
cp "$src/dist/orvask-wine.sh" "$src/dist/スナップショット保存.bat" "$build/calc/orvask-calc.exe" "$player/"
: >"$player/ORVASK_U.exe"   # never started by a real Wine here
cp "$src/dist/orvask-wine.sh" "$bare/"
# A private HOME: the default Steam folders are the test's own, not the user's.
launch() { HOME="$tmp/home" timeout 120 "$player/orvask-wine.sh" "$@"; }

# --- Stand-in wine commands and Steam folders ---
stand_in() {  # path, label: a wine that prints what it would run
  mkdir -p "$(dirname "$1")"
  printf '#!/bin/sh\necho "%s|$WINEPREFIX|$*"\n' "$2" >"$1"
  chmod +x "$1"
}
stand_in "$tmp/bin/wine" path-wine
mkdir -p "$tmp/fake prefix" "$tmp/empty"
: >"$tmp/fake prefix/system.reg"

# App 456 in the default Steam folder, with the Proton named in config_info.
home_steam="$tmp/home/.local/share/Steam"
proton="$home_steam/steamapps/common/Proton 9.0"
stand_in "$proton/files/bin/wine" proton-wine
mkdir -p "$home_steam/steamapps/compatdata/456/pfx"
: >"$home_steam/steamapps/compatdata/456/pfx/system.reg"
printf '9.0-100\n%s/files/share/fonts/\n' "$proton" >"$home_steam/steamapps/compatdata/456/config_info"

# App 123 in a second library listed by --steam-root's libraryfolders.vdf; its
# pfx is the real test prefix. A "path" that would run a command if evaluated.
steam_root="$tmp/steam root"
library="$tmp/second library"
mkdir -p "$steam_root/steamapps" "$library/steamapps/compatdata/123"
ln -s "$prefix" "$library/steamapps/compatdata/123/pfx"
cat >"$steam_root/steamapps/libraryfolders.vdf" <<EOF
"libraryfolders"
{
	"0"
	{
		"path"		"$steam_root"
	}
	"1"
	{
		"path"		"\$(touch '$tmp/evaluated')"
	}
	"2"
	{
		"path"		"$library"
		"apps"
		{
			"123"		"0"
		}
	}
}
EOF

# --- The real prefix (first start ~10 s) ---
mkdir -p "$prefix"
[ -f "$prefix/system.reg" ] || WINEPREFIX="$prefix" wine wineboot -i >/dev/null 2>&1
WINEPREFIX="$prefix" wineserver -w

# --- Arguments and library search, with the stand-in wine on PATH ---
with_stand_in() { PATH="$tmp/bin:$PATH" "$@"; }
expect "--prefix starts the overlay from the script's folder" 0 \
  "path-wine|$tmp/fake prefix|$player/ORVASK_U.exe" with_stand_in launch --prefix "$tmp/fake prefix"
expect "--check runs the live decode" 0 \
  "path-wine|$tmp/fake prefix|$player/orvask-calc.exe decode --live" \
  with_stand_in launch --check --prefix "$tmp/fake prefix"
expect "--snapshot saves a new file named by the time in the script's folder" 0 \
  "path-wine|$tmp/fake prefix|$player/orvask-calc.exe decode --live --save snapshot-2" \
  with_stand_in launch --snapshot --prefix "$tmp/fake prefix"
expect "--proton finds a default Steam folder and its Proton's wine" 0 \
  "proton-wine|$home_steam/steamapps/compatdata/456/pfx|$player/ORVASK_U.exe" with_stand_in launch --proton 456
expect "--proton finds a library listed in libraryfolders.vdf" 0 \
  "path-wine|$library/steamapps/compatdata/123/pfx|" with_stand_in launch --proton 123 --steam-root "$steam_root"
[ ! -e "$tmp/evaluated" ]
report "libraryfolders.vdf paths are never evaluated" $? "a vdf path ran a command"

# --- Refused: exit code 2 and a message ---
expect "--help" 0 "Usage: orvask-wine.sh" launch --help
expect "no arguments" 2 "exactly one of" launch
expect "both --prefix and --proton" 2 "exactly one of" launch --prefix "$tmp/fake prefix" --proton 456
expect "unknown option" 2 "unknown argument: --bogus" launch --bogus
expect "both --check and --snapshot" 2 "at most one of" launch --check --snapshot --prefix "$tmp/fake prefix"
expect "option without its value" 2 "--prefix needs a value" launch --prefix
expect "app id with a letter" 2 "digits only: 12a" launch --proton 12a
expect "app id with a path in it" 2 "digits only" launch --proton "../123"
expect "prefix folder missing" 2 "no such prefix folder" launch --prefix "$tmp/nowhere"
expect "prefix without system.reg" 2 "no system.reg" launch --prefix "$tmp/empty"
expect "app id in no library" 2 "compatdata/999/pfx" launch --proton 999 --steam-root "$steam_root"
expect "overlay missing beside the script" 2 "ORVASK_U.exe is missing" \
  "$bare/orvask-wine.sh" --prefix "$tmp/fake prefix"
expect "calculator missing beside the script" 2 "orvask-calc.exe is missing" \
  "$bare/orvask-wine.sh" --check --prefix "$tmp/fake prefix"

# A host path as Windows programs under Wine see it (drive Z: is /).
winepath_w() { printf 'Z:%s' "${1//\//\\}"; }

# --- Live check under real Wine next to the simulator ---
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
if [ ! -s "$display_file" ]; then
  report "private display" 1 "Xvfb did not start"
  exit 1
fi
export DISPLAY=":$(head -1 "$display_file")"

expect "--check without the game passes exit code 3 on" 3 "no visible window" launch --check --prefix "$prefix"
expect "--snapshot without the game saves nothing" 3 "no snapshot saved" launch --snapshot --prefix "$prefix"
snapshots() { find "$player" -maxdepth 1 -name 'snapshot-*.image' | sort; }
[ -z "$(snapshots)" ]
report "no snapshot file without the game" $? "$(snapshots)"

# The batch file under Wine's cmd, its input from a pipe kept open until the
# test presses a key. Windows' cmd reads each line of a batch file in the
# console's code page of that moment, which the batch file switches to UTF-8;
# Wine's cmd reads batch files in the OEM code page whatever chcp says, so
# here the batch file's own Japanese lines come out garbled. Checked here:
# what Wine can show, the calculator's Japanese output, the file and its
# path, and the wait for a key; the lines' encoding is checked in the zip
# (check-dist.py).
# run_batch OUTPUT_FILE: starts it; sets batch_pid.
keys="$tmp/keys"
run_batch() {
  rm -f "$keys"; mkfifo "$keys"
  (cd "$player" && LC_ALL=C.UTF-8 WINEPREFIX="$prefix" exec timeout 120 wine cmd /c 'スナップショット保存.bat' \
    <"$keys" >"$1" 2>&1) &
  batch_pid=$!
  exec 4>"$keys"   # the writing end: cmd waits in pause until a key comes
}
# press_key: gives the waiting batch file its key; true when it then ends.
press_key() {
  printf 'x\r\n' >&4; exec 4>&-
  for _ in $(seq 100); do kill -0 "$batch_pid" 2>/dev/null || { wait "$batch_pid"; return 0; }; sleep 0.2; done
  return 1
}
# wait_for_text FILE TEXT: polls up to 60 s for TEXT in FILE.
wait_for_text() {
  for _ in $(seq 300); do grep -qF -- "$2" "$1" 2>/dev/null && return 0; sleep 0.2; done
  return 1
}

pause_prompt="Press any key"   # Wine's own text for pause
run_batch "$tmp/batch-no-game.txt"
wait_for_text "$tmp/batch-no-game.txt" "$pause_prompt" && grep -qF "no visible window" "$tmp/batch-no-game.txt"
report "the batch file without the game says why nothing was saved" $? "$(cat "$tmp/batch-no-game.txt")"
kill -0 "$batch_pid" 2>/dev/null && press_key
report "the batch file waits for a key and then ends" $? "$(cat "$tmp/batch-no-game.txt")"
[ -z "$(snapshots)" ]
report "the batch file without the game saves no file" $? "$(snapshots)"

WINEPREFIX="$prefix" wine "$build/gamesim/gamesim.exe" --image "$src/calc/examples/battle.image" >/dev/null 2>&1 &
# Ready when the calculator, run directly, reads it.
for _ in $(seq 30); do
  WINEPREFIX="$prefix" wine "$build/calc/orvask-calc.exe" decode --live >/dev/null 2>&1 && break
  sleep 1
done
expect "--check through --prefix sees the simulator" 0 "Game: process" launch --check --prefix "$prefix"
expect "--check through --proton sees the simulator" 0 "Game: process" \
  launch --check --proton 123 --steam-root "$steam_root"

expect "--snapshot saves what the overlay reads" 0 "snapshot saved to $player/snapshot-" \
  launch --snapshot --prefix "$prefix"
saved=$(snapshots | head -1)
live=$(cd "$player" && WINEPREFIX="$prefix" wine orvask-calc.exe decode --live --json 2>&1)
replayed=$(cd "$player" && WINEPREFIX="$prefix" wine orvask-calc.exe decode --json "$(basename "$saved")" 2>&1)
[ -n "$saved" ] && [ "$replayed" = "$live" ]
report "decode of the saved snapshot prints what decode --live prints" $? "live: $live"$'\n'"saved: $replayed"
rm -f "$player"/snapshot-*.image

run_batch "$tmp/batch.txt"
wait_for_text "$tmp/batch.txt" "$pause_prompt"
report "the batch file runs to its pause" $? "$(cat "$tmp/batch.txt")"
saved=$(snapshots | head -1)
for text in "カーソルのユニット: 読み取り成功" "幻魔 ﾃﾞｱﾙﾏ (番号 1)、レベル 3" \
  "\"$(winepath_w "$player")\\$(basename "$saved")\""; do
  grep -qF -- "$text" "$tmp/batch.txt"
  report "the batch file's output holds: $text" $? "$(cat "$tmp/batch.txt")"
done
kill -0 "$batch_pid" 2>/dev/null
report "the batch file waits for a key when done" $? "$(cat "$tmp/batch.txt")"
press_key
report "a key ends it" $? "$(cat "$tmp/batch.txt")"
[[ $(basename "$saved") =~ ^snapshot-[0-9]{8}-[0-9]{6}\.image$ ]] &&
  cmp -s <(WINEPREFIX="$prefix" wine "$build/calc/orvask-calc.exe" decode --json "$(winepath_w "$saved")" 2>&1) <(echo "$live")
report "the batch file's snapshot decodes as the game does" $? "$saved"

[ "$failed" = 0 ]
