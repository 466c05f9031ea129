#!/usr/bin/env bash
# Runs the browser tests against a built site (scripts/web.sh calls it):
#   web/tests/run.sh <site folder>                the tests, screenshots in <site folder>-test
#   web/tests/run.sh <site folder> bench [loads]  the load-time benchmark
# Playwright comes from npm at the version the lock file pins.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(cd "$1" && pwd)
if [ ! -d "$here/node_modules/playwright-core" ] ||
   ! cmp -s "$here/package-lock.json" "$here/node_modules/.package-lock.json.copy"; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$here/node_modules/.package-lock.json.copy"
fi
if [ "${2:-}" = bench ]; then
  exec node "$here/bench.mjs" "$site" "${3:-10}"
fi
# Beside the site, not in it: a host copies the site folder as it is.
exec node "$here/browser_test.mjs" "$site" "$site-test"
