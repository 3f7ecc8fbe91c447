#!/usr/bin/env bash
# Builds the web version: the libraries (scripts/web/deps.sh, cached), then the game with
# emscripten into build-web/game/, the site into build-web/site/ (content-hashed names, Brotli and
# gzip copies). Built for size by default: the program is most of what a phone downloads first.
# Extra arguments go to cmake --build.
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -t prefixes < <(scripts/web/deps.sh)
# Debian's emscripten finds its JavaScript parser through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EM_IGNORE_SANITY=1
cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/WebToolchain.cmake" \
  -DCMAKE_BUILD_TYPE=${WIBBLO_WEB_BUILD_TYPE:-MinSizeRel} -DWIBBLO_WEB_PREFIXES="$(IFS=';'; echo "${prefixes[*]}")" >/dev/null
cmake --build build-web "$@"
# The page, manifest, icons, file list and offline copy around the game.
python3 app/web/make_site.py build-web/game build-web/site
echo "web build: $PWD/build-web/site"
