#!/bin/bash
# measure.sh WIN_BUILD_DIR: the overlay pair's figures under Wine, next to the
# game simulator, on a private virtual display in a prefix of its own. Each
# figure is printed with how it was taken; the summary compares with targets.
# A measurement, not a test: figures vary with the machine's load.
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: measure.sh WIN_BUILD_DIR}" && pwd) || exit 1
. "$here/wine-env.sh"
. "$here/measure-lib.sh"
. "$here/measure-summary.sh"

hidden_seconds=${MEASURE_HIDDEN_SECONDS:-60}
shown_seconds=${MEASURE_SHOWN_SECONDS:-30}
baseline_seconds=${MEASURE_BASELINE_SECONDS:-30}
typing_seconds=${MEASURE_TYPING_SECONDS:-30}
probe="$build/measure/orvask-probe.exe"
programs="$build/programs"

wine_env_init "$build/measure-run/prefix"
trap 'wine_stop; rm -rf "$results"' EXIT
trap 'exit 130' INT TERM
wine_start_display || { echo "Xvfb did not start"; exit 1; }
wine_prepare_prefix
echo "== measuring on display $DISPLAY, Wine prefix $WINEPREFIX"

"$wine" "$build/gamesim/gamesim.exe" --image "$here/../calc/examples/battle.image" --maximized >/dev/null 2>&1 &
wait_for_class gamesim.exe || exit 1
xdotool mousemove 600 450   # the simulator's bare surface stands for the game's map
sleep 1

echo "-- baseline: orvask-baseline.exe, one window and a 100 ms timer doing nothing (the floor of any program under this Wine)"
probe_run start-to-window "$(windows_path "$build/measure/orvask-baseline.exe")" 7 | tee "$results/base-start"
"$wine" "$build/measure/orvask-baseline.exe" 120 >/dev/null 2>&1 &
wait_for_class orvask-baseline.exe || exit 1
sleep 2
base_pid=$(linux_pid_of orvask-baseline.exe)
[ -n "$base_pid" ] || { echo "the baseline's process was not found"; exit 1; }
cpu_share "$base_pid" sleep "$baseline_seconds" | tee "$results/base-cpu"
echo "vmrss-mb orvask-baseline.exe $(vmrss_mb "$base_pid")" | tee "$results/base-rss"
kill "$base_pid" 2>/dev/null

pointer_events=${MEASURE_POINTER_EVENTS:-20}
echo "-- pointer delay without the overlay: $pointer_events real moves over the probe's own window, from starting xdotool to its WM_MOUSEMOVE (the game simulator running)"
probe_run pointer-delay "$pointer_events" | sed 's/^pointer-delay/pointer-none-running/' | tee "$results/pointer-none"

echo "-- hook callback: the probe's own hooks around GlobalMouseHook.dll's, 200 wheel turns (twice: with and without the library)"
probe_run hook-time "$(windows_path "$programs/GlobalMouseHook.dll")" 200 | tee "$results/hook"

echo "-- start to bound panel: the probe starts ORVASK_U.exe until the panel's dialog exists and the overlay's dialog is topmost and answers"
probe_run start-to-bound "$(windows_path "$programs/ORVASK_U.exe")" 7 | tee "$results/start"

"$wine" "$programs/ORVASK_U.exe" >/dev/null 2>&1 &
wait_for_class orvask_um.exe || exit 1
sleep 2
overlay_pid=$(linux_pid_of ORVASK_U.exe)
panel_pid=$(linux_pid_of ORVASK_UM.exe)
[ -n "$overlay_pid" ] && [ -n "$panel_pid" ] || { echo "the overlay pair's processes were not found"; exit 1; }

echo "-- CPU of the overlay's process (utime+stime from /proc/$overlay_pid/stat), hidden, over $hidden_seconds s"
cpu_share "$overlay_pid" sleep "$hidden_seconds" | tee "$results/cpu-hidden"

echo "-- pointer delay, the overlay hidden, the game running"
probe_run pointer-delay "$pointer_events" | sed 's/^pointer-delay/pointer-hidden-running/' | tee "$results/pointer-hidden-running"
xdotool mousemove 600 450; sleep 1

echo "-- CPU while shown, the game pointing at one unit, over 20 s (where the time goes: following the cursor alone)"
xdotool click --repeat 2 --delay 120 1; sleep 1
cpu_share "$overlay_pid" sleep 20 | tee "$results/cpu-shown-still"

echo "-- CPU while shown and following: the game points at another genma every 0.5 s (the probe sends what --to-running sends), over $shown_seconds s"
"$wine" "$probe" point-cycle $((shown_seconds + 4)) 500 >/dev/null 2>&1 &
cycle_pid=$!
sleep 2   # the probe's own start under Wine falls outside the interval
cpu_share "$overlay_pid" sleep "$shown_seconds" | tee "$results/cpu-shown"
wait "$cycle_pid"

echo "-- wheel turn to updated attack label: 50 events, each pinning the other of two genma (label read every 1 ms); then 50 side swaps sent as messages (the overlay's redisplay alone)"
probe_run event-latency 50 | tee "$results/latency"

echo "-- pointer delay, the overlay shown, the game running"
probe_run pointer-delay "$pointer_events" | sed 's/^pointer-delay/pointer-shown-running/' | tee "$results/pointer-shown-running"
xdotool mousemove 600 450; sleep 1

sim_pid=$(linux_pid_of gamesim.exe)
kill "$sim_pid" 2>/dev/null
sleep 2
echo "-- the game absent, the overlay shown: pointer delay; CPU over 20 s; how long a message sent to the overlay waits (its ticks' length), every 37 ms over 10 s"
probe_run pointer-delay "$pointer_events" | sed 's/^pointer-delay/pointer-shown-absent/' | tee "$results/pointer-shown-absent"
cpu_share "$overlay_pid" sleep 20 | tee "$results/cpu-shown-absent"
probe_run overlay-answer 10 | tee "$results/answer-absent"

echo "-- the same with one window on the desktop that never takes a message"
"$wine" "$probe" hung-window 600 >/dev/null 2>&1 &
hung_job=$!
sleep 3
probe_run pointer-delay "$pointer_events" | sed 's/^pointer-delay/pointer-shown-absent-hung/' | tee "$results/pointer-shown-absent-hung"
probe_run overlay-answer 10 | sed 's/^overlay-answer/overlay-answer-hung/' | tee "$results/answer-hung"
kill "$(linux_pid_of "orvask-probe.exe hung-window")" 2>/dev/null; kill "$hung_job" 2>/dev/null

echo "-- the game back and in front, the overlay hidden with the red genma-user pinned as attack side (TAB may cycle his techniques, so the overlay takes the keyboard's key events; no timer beyond its 100 ms ticks while no key is held): CPU over $hidden_seconds s"
"$wine" "$build/gamesim/gamesim.exe" --image "$here/../calc/examples/battle.image" --maximized >/dev/null 2>&1 &
wait_for_class gamesim.exe || exit 1
sleep 2
xdotool mousemove 600 450 click --repeat 2 --delay 120 1; sleep 1
probe_run point-at red-user
xdotool click 5; sleep 1
probe_run foreground game | tee "$results/front-pinned"
cpu_share "$overlay_pid" sleep "$hidden_seconds" | tee "$results/cpu-hidden-pinned"
echo "-- the same while keys are typed into the game, 10 a second (Shift, never TAB: each comes to the overlay as a key event it drops at once): CPU over $typing_seconds s"
xdotool key --repeat $((typing_seconds * 10 + 20)) --delay 100 Shift_L &
typing_pid=$!
cpu_share "$overlay_pid" sleep "$typing_seconds" | tee "$results/cpu-hidden-pinned-typing"
kill "$typing_pid" 2>/dev/null; wait "$typing_pid" 2>/dev/null

echo "-- the same with another program's window in front (TAB is not the game's: the 100 ms ticks only): CPU over $hidden_seconds s"
"$wine" "$build/measure/orvask-baseline.exe" $((hidden_seconds + typing_seconds + 10)) >/dev/null 2>&1 &
wait_for_class orvask-baseline.exe || exit 1
sleep 2
probe_run foreground | tee "$results/front-elsewhere"
cpu_share "$overlay_pid" sleep "$hidden_seconds" | tee "$results/cpu-hidden-pinned-elsewhere"
echo "-- the same while keys are typed into that program, 10 a second (Shift: a key event the overlay may take and drops at once): CPU over $typing_seconds s"
xdotool key --repeat $((typing_seconds * 10 + 20)) --delay 100 Shift_L &
typing_pid=$!
cpu_share "$overlay_pid" sleep "$typing_seconds" | tee "$results/cpu-hidden-pinned-elsewhere-typing"
kill "$typing_pid" 2>/dev/null; wait "$typing_pid" 2>/dev/null
kill "$(linux_pid_of orvask-baseline.exe)" 2>/dev/null

sim_pid=$(linux_pid_of gamesim.exe)
kill "$sim_pid" 2>/dev/null
sleep 2
echo "-- the game absent, the overlay hidden: pointer delay"
probe_run pointer-delay "$pointer_events" | sed 's/^pointer-delay/pointer-hidden-absent/' | tee "$results/pointer-hidden-absent"

echo "-- working set after more than a minute of use"
for name in ORVASK_U.exe ORVASK_UM.exe; do
  pid=$(linux_pid_of "$name")
  echo "vmrss-mb $name $(vmrss_mb "$pid")"
done | tee "$results/rss"
probe_run working-set ORVASK_U.exe ORVASK_UM.exe | tee "$results/ws"

print_summary
