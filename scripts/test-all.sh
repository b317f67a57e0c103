#!/bin/bash
# Runs every suite (native, fuzz, Wine, the Linux launcher, the planner page, the test runner's own, the
# players' zip built twice) side by side as far as the machine's cores go, each suite's output printed whole
# in turn, then one summary line per suite and a total (scripts/suite-runner.sh). Exits non-zero when any
# suite failed, by its count or by its exit status.
NATIVE=$1 FUZZB=$2 WIN=$3 WEB=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/suite-runner.sh"

# The suites share no folder they write, and each Wine suite has a display and a prefix of its own. The
# second number is how many cores a suite keeps busy: ctest runs two programs at a time, the Wine suites one
# program beside its server and display. The zip's two builds take the cores the others leave, or every
# core, after the others, on a machine with few.
cores=${SUITE_CORES:-$(nproc)}
repro_jobs=${REPRO_JOBS:-$((cores > 12 ? cores - 10 : cores))}
add_suite native 2 "$here/run-ctest-suite.sh" native "$NATIVE"
add_suite fuzz 1 "$here/run-fuzz.sh" "$FUZZB"
add_suite wine 2 "$here/run-wine-tests.sh" "$WIN"
add_suite launcher 2 "$here/test-launcher.sh" "$WIN"
add_suite web 2 "$here/run-web-tests.sh" "$WEB" "$NATIVE/calc/orvask-calc"
add_suite runner 1 "$here/test-suite-runner.sh"
add_suite repro "$repro_jobs" env REPRO_JOBS="$repro_jobs" "$here/test-repro.sh"
SUITE_CORES=$cores run_suites
