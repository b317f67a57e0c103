#!/bin/bash
# Runs every suite (native, fuzz, Wine, the Linux launcher, the planner page, the players' zip built twice),
# then prints one summary line per suite and a total. Exits non-zero when any suite failed.
NATIVE=$1 FUZZB=$2 WIN=$3 WEB=$4
here=$(cd "$(dirname "$0")" && pwd)
status=0
summary=()

run_suite() {  # name, command...
  local name=$1; shift
  local line
  line=$("$@" | tee /dev/stderr | grep -E "^$name: [0-9]+ passed, [0-9]+ failed" | tail -1)
  local rc=${PIPESTATUS[0]}
  [ -z "$line" ] && line="$name: 0 passed, 1 failed"
  [ "$rc" != 0 ] && status=1
  summary+=("$line")
}

run_suite native "$here/run-ctest-suite.sh" native "$NATIVE"
run_suite fuzz "$here/run-fuzz.sh" "$FUZZB"
if [ -x "$here/run-wine-tests.sh" ]; then
  run_suite wine "$here/run-wine-tests.sh" "$WIN"
fi
run_suite launcher "$here/test-launcher.sh" "$WIN"
run_suite web "$here/run-web-tests.sh" "$WEB" "$NATIVE/calc/orvask-calc"
run_suite repro "$here/test-repro.sh"

echo
echo "==== summary ===="
passed=0 failed=0
for l in "${summary[@]}"; do
  echo "$l"
  p=$(sed -E 's/.*: ([0-9]+) passed.*/\1/' <<<"$l"); f=$(sed -E 's/.*passed, ([0-9]+) failed.*/\1/' <<<"$l")
  passed=$((passed + p)); failed=$((failed + f))
done
echo "total: $passed passed, $failed failed"
[ "$failed" != 0 ] && status=1
exit $status
