# Sourced by the shell test suites: counts their checks for the closing line
# "NAME: N passed, M failed" that each prints on exit.
passed=0 failed=0

report() {  # name, ok (0/1), details shown on failure
  if [ "$2" = 0 ]; then
    passed=$((passed + 1)); echo "ok   $1"
  else
    failed=$((failed + 1)); echo "FAIL $1"; sed 's/^/     /' <<<"$3"
  fi
}
