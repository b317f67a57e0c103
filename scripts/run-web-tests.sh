#!/bin/bash
# run-web-tests.sh WEB_DIR CALC_BINARY: the planner page's tests in Debian's
# headless Chromium, driven by the pinned puppeteer-core of web/browser.
# Prints "web: N passed, M failed".
web=$1 calc=$2
browser="$(cd "$(dirname "$0")/../web/browser" && pwd)"
if [ ! -f "$web/index.html" ] || [ ! -x "$calc" ]; then
  echo "run-web-tests: $web/index.html or $calc is missing (make web native)" >&2
  echo "web: 0 passed, 1 failed"
  exit 1
fi
if [ ! -d "$browser/node_modules/puppeteer-core" ]; then
  (cd "$browser" && npm ci --no-audit --no-fund --ignore-scripts >&2) || {
    echo "web: 0 passed, 1 failed"
    exit 1
  }
fi
node "$browser/planner-test.mjs" "$web" "$calc"
