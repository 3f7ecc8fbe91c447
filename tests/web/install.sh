#!/usr/bin/env bash
# Installs the npm packages of a folder's package-lock.json from the npm registry into
# ~/.cache/wibblo/npm/<folder>-<hash of the lock file>/, outside the checkout, and links them in
# as its node_modules. A second run with the same lock file installs nothing.
#   tests/web/install.sh              the web tests' and benchmarks' browser driver (tests/web/)
#   tests/web/install.sh bench/web    the web audit tool of bench/web/audit.mjs
set -euo pipefail
here=$(cd "${1:-$(dirname "$0")}" && pwd)
cache=${WIBBLO_NPM_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/wibblo/npm}
key=$(cat "$here/package.json" "$here/package-lock.json" | sha1sum | cut -c1-12)
name=web-tests
[ "$here" = "$(cd "$(dirname "$0")" && pwd)" ] || name=$(basename "$(dirname "$here")")-$(basename "$here")
dir=$cache/$name-$key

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
