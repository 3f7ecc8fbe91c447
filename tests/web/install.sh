#!/usr/bin/env bash
# Installs the npm packages of tests/web/ and bench/web/ (package-lock.json) from the npm registry
# into ~/.cache/wibblo/npm/<hash of the lock file>/, outside the checkout, and links them in as
# tests/web/node_modules. A second run with the same lock file installs nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${WIBBLO_NPM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wibblo/npm}
key=$(cat "$here/package.json" "$here/package-lock.json" | sha1sum | cut -c1-12)
dir=$cache/web-tests-$key

if [ ! -f "$dir/done" ]; then
  command -v npm >/dev/null || { echo "web tests: npm is missing (scripts/deps.sh installs nodejs)" >&2; exit 1; }
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$here/package.json" "$here/package-lock.json" "$dir/"
  # The browsers are Debian's: puppeteer must not fetch one of its own.
  (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  touch "$dir/done"
fi

link=$here/node_modules
if [ -L "$link" ] || [ ! -e "$link" ]; then
  ln -sfn "$dir/node_modules" "$link"
fi
