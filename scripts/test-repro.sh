#!/bin/bash
# test-repro.sh [COMMIT]: builds the players' zip twice from the committed tree (COMMIT, HEAD unless given)
# and prints "repro: N passed, M failed". Each build runs `make dist` in a fresh copy of its own, the two
# copies in folders of different names and depths, one after the other: the first in UTC, the second in
# Japan's time zone with its clock a day ahead (faketime). The two zips and their SHA256SUMS must be the
# same byte for byte, SHA256SUMS must check out against the zip and the files in it, and no file in the zip
# may name either build folder. REPRO_JOBS sets the builds' parallel jobs (every core unless given). The
# temporary folders are removed whatever happens.
set -u
here=$(cd "$(dirname "$0")" && pwd)
src=$(dirname "$here")
commit=${1:-HEAD}
jobs=${REPRO_JOBS:-$(nproc)}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvask-repro.XXXXXX") || exit 1
first="$tmp/first/orvask"
second="$tmp/second-build/of/orvask-source"
version=$(cat "$src/VERSION")
zip_name="orvask-$version.zip"

. "$here/suite-report.sh"
cleanup() {
  rm -rf "$tmp"
  echo "repro: $passed passed, $failed failed"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# copy_tree DIR: the committed tree alone, nothing else the working folder holds. A tree without git (a
# copy of the sources) is copied as it is, less its build folder.
copy_tree() {
  mkdir -p "$1"
  if git -C "$src" rev-parse -q --verify "$commit^{commit}" >/dev/null 2>&1; then
    git -C "$src" archive "$commit" | tar -x -C "$1"
  else
    tar -C "$src" --exclude=./build -c . | tar -x -C "$1"
  fi
}

# The builds inherit nothing from a make that runs this suite (its command-line variables, its jobs).
in_utc() { env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL TZ=UTC0 "$@"; }
in_japan_a_day_later() { env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL TZ=JST-9 faketime -f +1d "$@"; }

clocks="$(in_utc date '+%F %z') / $(in_japan_a_day_later date '+%F %z' 2>&1)"
[ "$(in_japan_a_day_later date -u +%F 2>/dev/null)" = "$(date -u -d '+1 day' +%F)" ] &&
  [ "$(in_japan_a_day_later date +%z 2>/dev/null)" = "+0900" ] && [ "$(in_utc date +%z)" = "+0000" ]
report "the second build's clock is a day ahead, in another time zone ($clocks)" $? "$clocks"

# build NAME DIR RUNNER: copies the tree to DIR and runs make dist there through RUNNER.
build() {
  copy_tree "$2" && (cd "$2" && "$3" make dist JOBS="$jobs") >"$2.log" 2>&1
  report "make dist in $2 ($1)" $? "$(tail -20 "$2.log")"
}
build "UTC" "$first" in_utc
build "JST-9, a day later" "$second" in_japan_a_day_later

zip1="$first/build/dist/$zip_name" zip2="$second/build/dist/$zip_name"
sums1="$first/build/dist/SHA256SUMS" sums2="$second/build/dist/SHA256SUMS"
if [ -f "$zip1" ] && [ -f "$zip2" ]; then
  details=$(python3 "$here/compare-dists.py" diff "$zip1" "$zip2" 2>&1)
  report "the two zips are the same byte for byte" $? "$details"
  details=$(python3 "$here/compare-dists.py" paths "$zip1" "$zip2" -- "$first" "$second" 2>&1)
  report "no file in either zip names a build folder" $? "$details"
else
  report "both builds wrote $zip_name" 1 "$(ls -l "$first/build/dist" "$second/build/dist" 2>&1)"
fi

# SHA256SUMS lists the zip, then every file in it under its path in the zip; checked here with the zip
# unpacked beside it.
details=$(cmp "$sums1" "$sums2" 2>&1)
report "the two SHA256SUMS are the same" $? "$details"
check="$tmp/check"
mkdir -p "$check" && cp "$zip1" "$sums1" "$check/" 2>/dev/null
details=$(cd "$check" && python3 -m zipfile -e "$zip_name" . 2>&1 && sha256sum --strict -c SHA256SUMS 2>&1)
ok=$?
lines=$( (wc -l <"$sums1") 2>/dev/null || echo 0)
entries=$(python3 -c 'import sys, zipfile; print(len(zipfile.ZipFile(sys.argv[1]).namelist()))' "$zip1" 2>/dev/null)
[ "$ok" = 0 ] && [ "$lines" = "$((${entries:-0} + 1))" ] && [ "$(head -1 "$sums1" | cut -d' ' -f3-)" = "$zip_name" ]
report "SHA256SUMS checks out against the zip and its $entries files" $? \
  "$details"$'\n'"$lines lines for $entries files"$'\n'"$(head -3 "$sums1" 2>&1)"

[ "$failed" = 0 ]
