# print_summary: the figures of measure.sh's result files against their
# targets. Sourced by measure.sh ($results holds one file per measurement).

# field FILE KEY N: the Nth word after the line beginning with KEY.
field() { awk -v k="$2" -v n="$3" '$1 == k { print $(n + 1); exit }' "$results/$1"; }
# verdict VALUE LIMIT: "met" when VALUE < LIMIT.
# A limit of 0: a figure without a target ("—").
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { if (l == 0) print "—"; else if (v == "") print "not measured"; else print (v < l ? "met" : "NOT met") }'; }

# row NAME VALUE TARGET NUMBER LIMIT [BASELINE]
row() { printf '| %-44s | %-26s | %-8s | %-8s | %s\n' "$1" "$2" "$3" "$(verdict "$4" "$5")" "${6:-}"; }

# pointer_rows: each pointer-delay case against the run without the overlay;
# the target is a median and a maximum within 5 ms of that run's.
pointer_rows() {
  local base_med base_max name key med max missed
  base_med=$(field pointer-none pointer-none-running-ms 2); base_max=$(field pointer-none pointer-none-running-ms 6)
  row "pointer delay without the overlay (ms)" "median $base_med max $base_max" "—" "" 0 "$(field pointer-none pointer-none-running-missed 1) missed"
  for name in hidden-running shown-running hidden-absent shown-absent shown-absent-hung; do
    key="pointer-$name"
    [ -f "$results/$key" ] || continue
    med=$(field "$key" "$key-ms" 2); max=$(field "$key" "$key-ms" 6)
    missed=$(field "$key" "$key-missed" 1)
    row "pointer delay, overlay ${name//-/, } (ms)" "median $med max $max" "+5 of base" \
      "$(awk -v m="$med" -v x="$max" -v bm="$base_med" -v bx="$base_max" -v n="$missed" \
        'BEGIN { if (m == "") print ""; else print ((m <= bm + 5 && x <= bx + 5 && n == 0) ? 0 : 1) }')" 1 \
      "$missed missed"
  done
}

print_summary() {
  local start_med start_max hidden shown lat95 hook_med ws_u ws_um rss_u rss_um base_start base_cpu base_rss
  start_med=$(field start start-to-bound-ms 2); start_max=$(field start start-to-bound-ms 6)
  hidden=$(field cpu-hidden cpu-percent 1); shown=$(field cpu-shown cpu-percent 1)
  lat95=$(field latency event-latency-from-hook-ms 4)
  hook_med=$(field hook hook-library-share-us 2)
  rss_u=$(awk '$2 == "ORVASK_U.exe" { print $3 }' "$results/rss")
  rss_um=$(awk '$2 == "ORVASK_UM.exe" { print $3 }' "$results/rss")
  ws_u=$(awk '$2 == "ORVASK_U.exe" { print $3 }' "$results/ws")
  ws_um=$(awk '$2 == "ORVASK_UM.exe" { print $3 }' "$results/ws")
  base_start=$(field base-start start-to-window-ms 2)
  base_cpu=$(field base-cpu cpu-percent 1)
  base_rss=$(awk '{ print $3 }' "$results/base-rss")
  echo
  echo "== summary (target: the limit each figure must stay under; baseline: orvask-baseline.exe)"
  row "start to bound panel, max of 7 (ms)" "median $start_med max $start_max" "< 500" "$start_max" 500 \
    "one program's start: median $base_start"
  row "overlay CPU hidden (% of one core)" "$hidden" "< 0.05" "$hidden" 0.05
  row "overlay CPU shown and following (%)" "$shown" "< 0.5" "$shown" 0.5 "a 100 ms timer alone: $base_cpu"
  row "wheel event to updated label, p95 (ms)" "$lat95" "< 16" "$lat95" 16
  row "hook callback, median (µs)" "$hook_med" "< 50" "$hook_med" 50
  pointer_rows
  row "overlay CPU hidden, red genma-user pinned (%)" "$(field cpu-hidden-pinned cpu-percent 1)" "< 0.5" \
    "$(field cpu-hidden-pinned cpu-percent 1)" 0.5 "a 100 ms timer alone: $base_cpu; in front: $(field front-pinned foreground 1)"
  row "the same, keys typed into the game (%)" "$(field cpu-hidden-pinned-typing cpu-percent 1)" "< 0.5" \
    "$(field cpu-hidden-pinned-typing cpu-percent 1)" 0.5 "10 key events a second, none TAB"
  row "the same, another program in front (%)" "$(field cpu-hidden-pinned-elsewhere cpu-percent 1)" "< 0.5" \
    "$(field cpu-hidden-pinned-elsewhere cpu-percent 1)" 0.5 "in front: $(field front-elsewhere foreground 1)"
  row "the same, keys typed into that program (%)" "$(field cpu-hidden-pinned-elsewhere-typing cpu-percent 1)" "< 0.5" \
    "$(field cpu-hidden-pinned-elsewhere-typing cpu-percent 1)" 0.5 "10 key events a second, none TAB"
  row "overlay CPU shown, game absent (%)" "$(field cpu-shown-absent cpu-percent 1)" "< 0.5" \
    "$(field cpu-shown-absent cpu-percent 1)" 0.5 "a 100 ms timer alone: $base_cpu"
  row "sent message's wait, game absent, max (ms)" \
    "median $(field answer-absent overlay-answer-ms 2) max $(field answer-absent overlay-answer-ms 6)" "—" "" 0 \
    "with a hung window: median $(field answer-hung overlay-answer-hung-ms 2) max $(field answer-hung overlay-answer-hung-ms 6)"
  row "ORVASK_U working set, VmRSS (MB)" "$rss_u (Windows: $ws_u)" "< 16" "$rss_u" 16 "one window: $base_rss"
  row "ORVASK_UM working set, VmRSS (MB)" "$rss_um (Windows: $ws_um)" "< 16" "$rss_um" 16 "one window: $base_rss"
}
