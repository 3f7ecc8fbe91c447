#!/usr/bin/env bash
# Builds the web version and plays it in headless Chromium and in Firefox (tests/web/*.test.mjs;
# Firefox in a virtual display that its test file starts itself). playwright-core and
# puppeteer-core come from the npm registry, installed once per lock file under ~/.cache/wibblo/npm
# and linked in as tests/web/node_modules. WIBBLO_NATIVE: the desktop binary to compare scores
# with; WIBBLO_CHROMIUM and WIBBLO_FIREFOX: other browsers than Debian's chromium and firefox-esr.
# Usage: tests/web/run.sh [--no-build] [extra arguments for node --test]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
build=1
if [ "${1:-}" = --no-build ]; then
  build=0
  shift
fi

if [ ! -x "$checkout/scripts/web/build.sh" ]; then
  echo "web tests: SKIPPED, this checkout has no web build (scripts/web/build.sh)" >&2
  exit 0
fi

"$here/install.sh"

if [ "$build" = 1 ]; then
  start=$(date +%s)
  "$checkout/scripts/web/build.sh"
  echo "web tests: the web build took $(($(date +%s) - start)) s" >&2
fi

export WIBBLO_NATIVE=${WIBBLO_NATIVE:-$checkout/build-test/app/wibblo}
[ -x "$WIBBLO_NATIVE" ] || { echo "web tests: no desktop binary at $WIBBLO_NATIVE (build build-test first)" >&2; exit 1; }
start=$(date +%s)
# One file at a time: each one starts browsers of its own, and the machine may have two cores.
node --test --test-concurrency=1 "$@" "$here"/*.test.mjs
echo "web tests: the browser tests took $(($(date +%s) - start)) s" >&2
