# Sourced by test-all.sh: runs test suites side by side, each with its output
# in a file of its own, and prints each suite's output whole, in the order the
# suites were added, as soon as it and every suite before it have ended; then
# one summary line per suite and a total. Nothing is written to the terminal
# or file by more than one process at a time, so the whole output arrives
# whole wherever it is sent.
#
#   add_suite NAME CORES COMMAND...   CORES: how many cores the suite keeps busy
#   run_suites                        exit status 0 when every suite passed
#
# A suite passes when its command exits 0 and its last line of the form
# "NAME: N passed, M failed" counts no failure; a suite without such a line
# counts as one failure. Suites start in the order added, each when the cores
# the running ones keep busy leave room for it (SUITE_CORES, every core unless
# given), and at once when none is running.

suite_names=()
suite_cores=()
suite_commands=()

add_suite() {  # name, cores, command...
  suite_names+=("$1")
  suite_cores+=("$2")
  suite_commands+=("$(printf '%q ' "${@:3}")")
}

# suite_line NAME OUTPUT_FILE: the suite's closing count line, empty when none.
suite_line() {
  grep -E "^$1: [0-9]+ passed, [0-9]+ failed" "$2" | tail -1
}

# start_suite I DIR: runs suite I in the background; its output goes to DIR/I.out, its process id to
# DIR/I.pid and, once it has ended, its exit status to DIR/I.rc.
start_suite() {
  local i=$1 dir=$2
  (
    eval "exec ${suite_commands[i]}" >"$dir/$i.out" 2>&1 </dev/null &
    echo $! >"$dir/$i.pid"
    wait $!
    echo $? >"$dir/$i.rc.part" && mv "$dir/$i.rc.part" "$dir/$i.rc"
  ) &
}

# stop_suites DIR: ends the suites still running (each suite's own clean-up runs on TERM).
stop_suites() {
  local pidfile
  for pidfile in "$1"/*.pid; do
    [ -f "${pidfile%.pid}.rc" ] || kill -TERM "$(cat "$pidfile")" 2>/dev/null
  done
  wait
}

# suite_result I DIR: the summary line of ended suite I. A suite that exits non-zero although its count
# shows no failure has its exit status counted as one failure.
suite_result() {
  local name=${suite_names[$1]} rc line
  rc=$(cat "$2/$1.rc")
  line=$(suite_line "$name" "$2/$1.out")
  if [ -z "$line" ]; then
    line="$name: 0 passed, 1 failed (no count printed, exit status $rc)"
  elif [ "$rc" != 0 ] && grep -qE "passed, 0 failed" <<<"$line"; then
    line="${line/passed, 0 failed/passed, 1 failed} (the count showed none, but exit status $rc)"
  fi
  echo "$line"
}

run_suites() {
  local dir count=${#suite_names[@]} cores=${SUITE_CORES:-$(nproc)}
  dir=$(mktemp -d "${TMPDIR:-/tmp}/orvask-suites.XXXXXX") || return 1
  # Interrupted: the suites started in the background end too (they ignore the terminal's SIGINT).
  trap 'stop_suites "$dir"; rm -rf "$dir"; exit 130' INT TERM
  local next=0 shown=0 busy=0 i status=0 summary=() ended=()
  while [ "$shown" -lt "$count" ]; do
    while [ "$next" -lt "$count" ] && { [ "$busy" = 0 ] || [ $((busy + suite_cores[next])) -le "$cores" ]; }; do
      start_suite "$next" "$dir"
      busy=$((busy + suite_cores[next])) next=$((next + 1))
    done
    sleep 0.5
    for ((i = 0; i < next; i++)); do
      if [ -z "${ended[i]:-}" ] && [ -f "$dir/$i.rc" ]; then
        ended[i]=1 busy=$((busy - suite_cores[i]))
      fi
    done
    while [ "$shown" -lt "$count" ] && [ -n "${ended[shown]:-}" ]; do
      cat "$dir/$shown.out"
      [ "$(cat "$dir/$shown.rc")" != 0 ] && status=1
      summary+=("$(suite_result "$shown" "$dir")")
      shown=$((shown + 1))
    done
  done
  trap - INT TERM
  wait
  rm -rf "$dir"

  echo
  echo "==== summary ===="
  local l p f passed=0 failed=0
  for l in "${summary[@]}"; do
    echo "$l"
    p=$(sed -E 's/^[^:]*: ([0-9]+) passed.*/\1/' <<<"$l") f=$(sed -E 's/^[^:]*: [0-9]+ passed, ([0-9]+) failed.*/\1/' <<<"$l")
    passed=$((passed + p)) failed=$((failed + f))
  done
  echo "total: $passed passed, $failed failed"
  [ "$failed" != 0 ] && status=1
  return $status
}
