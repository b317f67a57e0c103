#!/bin/bash
# run-ctest-suite.sh NAME BUILD_DIR: runs the build's ctest programs, each
# leaving a GoogleTest XML report, and prints "NAME: N passed, M failed"
# counted over the individual test cases.
name=$1 build=$2
reports="$build/test-reports"
rm -rf "$reports"; mkdir -p "$reports"
GTEST_OUTPUT="xml:$(cd "$reports" && pwd)/" ctest --test-dir "$build" --output-on-failure -j2 "${@:3}"
rc=$?
python3 "$(dirname "$0")/count-gtest.py" "$name" "$reports" "$rc"
