#!/bin/bash
# run-fuzz.sh BUILD_DIR: runs each libFuzzer target for a short, bounded time.
build=$1
seconds=${FUZZ_SECONDS:-20}
passed=0 failed=0
for f in "$build"/fuzz/fuzz-*; do
  [ -x "$f" ] || continue
  corpus="$build/corpus/$(basename "$f")"; mkdir -p "$corpus"
  if "$f" -max_total_time="$seconds" -print_final_stats=0 "$corpus" >"$build/$(basename "$f").log" 2>&1; then
    echo "$(basename "$f"): ok"; passed=$((passed + 1))
  else
    tail -40 "$build/$(basename "$f").log"; failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" = 0 ]
