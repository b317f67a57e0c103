#!/bin/bash
# measure-web.sh WEB_DIR [RUNS]: the planner page's size, first render and
# recalculation time in Debian's headless Chromium (web/browser/measure-web.mjs).
web=$1
browser="$(cd "$(dirname "$0")/../web/browser" && pwd)"
[ -f "$web/index.html" ] || { echo "measure-web: $web/index.html is missing (make web)" >&2; exit 2; }
if [ ! -d "$browser/node_modules/puppeteer-core" ]; then
  (cd "$browser" && npm ci --no-audit --no-fund --ignore-scripts >&2) || exit 2
fi
echo "planner page, $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
node "$browser/measure-web.mjs" "$@"
