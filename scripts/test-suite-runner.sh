#!/bin/bash
# test-suite-runner.sh: tests how make test runs its suites (suite-runner.sh) with stand-in suites, small
# scripts that print, wait for each other or fail on cue, and prints "runner: N passed, M failed".
set -u
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvask-runner-test.XXXXXX") || exit 1

. "$here/suite-report.sh"
cleanup() {
  rm -rf "$tmp"
  echo "runner: $passed passed, $failed failed"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# stand_in NAME BODY: a suite script $tmp/NAME running BODY.
stand_in() {
  printf '#!/bin/bash\n%s\n' "$2" >"$tmp/$1"
  chmod +x "$tmp/$1"
}
# run_with OUT SUITE_CORES (add_suite arguments ;)...: runs the runner in a shell of its own on the given
# suites, its standard output and error both to OUT (as `make test > OUT 2>&1` does); sets rc.
run_with() {
  local out=$1 cores=$2
  shift 2
  (
    . "$here/suite-runner.sh"
    args=()
    for a in "$@"; do
      if [ "$a" = ";" ]; then add_suite "${args[@]}"; args=(); else args+=("$a"); fi
    done
    SUITE_CORES=$cores run_suites
  ) >"$out" 2>&1
  rc=$?
}
# wait_for FILE: polls up to 20 s for FILE to exist.
wait_for() {
  for _ in $(seq 200); do [ -e "$1" ] && return 0; sleep 0.1; done
  return 1
}

# --- Exit status: a suite that fails after a clean count fails the run ---
stand_in clean-then-exit-1 'echo "one: 3 passed, 0 failed"; exit 1'
stand_in clean 'echo "two: 2 passed, 0 failed"'
stand_in no-count 'echo "nothing counted"'
run_with "$tmp/exit.log" 4 one 1 "$tmp/clean-then-exit-1" ";" two 1 "$tmp/clean" ";"
[ "$rc" != 0 ] && grep -qx "one: 3 passed, 1 failed (the count showed none, but exit status 1)" "$tmp/exit.log" &&
  grep -qx "total: 5 passed, 1 failed" "$tmp/exit.log"
report "a suite that exits 1 after a clean count fails the run" $? "exit status $rc"$'\n'"$(cat "$tmp/exit.log")"
run_with "$tmp/no-count.log" 4 two 1 "$tmp/clean" ";" three 1 "$tmp/no-count" ";"
[ "$rc" != 0 ] && grep -qx "three: 0 passed, 1 failed (no count printed, exit status 0)" "$tmp/no-count.log"
report "a suite that prints no count fails the run" $? "exit status $rc"$'\n'"$(cat "$tmp/no-count.log")"
run_with "$tmp/pass.log" 4 two 1 "$tmp/clean" ";" two 1 "$tmp/clean" ";"
[ "$rc" = 0 ] && grep -qx "total: 4 passed, 0 failed" "$tmp/pass.log"
report "suites that pass pass the run" $? "exit status $rc"$'\n'"$(cat "$tmp/pass.log")"

# --- Output to a file: every suite's lines, each suite whole and in order, and the summary ---
# The two suites write at the same time, on standard output and error, and the second ends first.
stand_in slow 'for i in 1 2 3 4 5; do echo "slow out $i"; echo "slow err $i" >&2; sleep 0.2; done; echo "slow: 5 passed, 0 failed"'
stand_in quick 'for i in 1 2 3; do echo "quick out $i"; echo "quick err $i" >&2; sleep 0.1; done; echo "quick: 3 passed, 0 failed"'
run_with "$tmp/whole.log" 4 slow 1 "$tmp/slow" ";" quick 1 "$tmp/quick" ";"
expected=$(
  for i in 1 2 3 4 5; do echo "slow out $i"; echo "slow err $i"; done; echo "slow: 5 passed, 0 failed"
  for i in 1 2 3; do echo "quick out $i"; echo "quick err $i"; done; echo "quick: 3 passed, 0 failed"
  printf '\n==== summary ====\nslow: 5 passed, 0 failed\nquick: 3 passed, 0 failed\ntotal: 8 passed, 0 failed\n'
)
[ "$rc" = 0 ] && [ "$(cat "$tmp/whole.log")" = "$expected" ]
report "output sent to a file holds every suite's lines whole and in order, then the summary" $? \
  "$(diff <(echo "$expected") "$tmp/whole.log")"

# --- Side by side as far as the cores go ---
# Each suite waits for the other's start: both pass only when they run at the same time.
stand_in meet-a "touch '$tmp/a-started'; for _ in \$(seq 200); do [ -e '$tmp/b-started' ] && break; sleep 0.1; done
[ -e '$tmp/b-started' ] && echo 'a: 1 passed, 0 failed' || echo 'a: 0 passed, 1 failed'"
stand_in meet-b "touch '$tmp/b-started'; for _ in \$(seq 200); do [ -e '$tmp/a-started' ] && break; sleep 0.1; done
[ -e '$tmp/a-started' ] && echo 'b: 1 passed, 0 failed' || echo 'b: 0 passed, 1 failed'"
run_with "$tmp/side.log" 2 a 1 "$tmp/meet-a" ";" b 1 "$tmp/meet-b" ";"
[ "$rc" = 0 ]
report "suites that fit in the cores run side by side" $? "$(cat "$tmp/side.log")"
# With room for one, the second starts only after the first has ended.
stand_in first "sleep 0.5; touch '$tmp/first-ended'; echo 'first: 1 passed, 0 failed'"
stand_in second "[ -e '$tmp/first-ended' ] && echo 'second: 1 passed, 0 failed' || echo 'second: 0 passed, 1 failed'"
run_with "$tmp/one.log" 1 first 1 "$tmp/first" ";" second 1 "$tmp/second" ";"
[ "$rc" = 0 ]
report "a suite waits while the running ones keep the cores busy" $? "$(cat "$tmp/one.log")"

# --- Interrupted: the running suites end, with their own clean-up ---
stand_in long "trap 'touch \"$tmp/cleaned-up\"; exit 130' TERM; touch '$tmp/long-started'; while :; do sleep 0.1; done"
(
  . "$here/suite-runner.sh"
  add_suite long 1 "$tmp/long"
  run_suites
) >"$tmp/stopped.log" 2>&1 &
runner=$!
wait_for "$tmp/long-started" && kill -TERM "$runner" && wait_for "$tmp/cleaned-up"
report "a stopped run ends its running suites, which clean up" $? "$(cat "$tmp/stopped.log")"
wait "$runner" 2>/dev/null

[ "$failed" = 0 ]
