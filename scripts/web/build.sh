#!/usr/bin/env bash
# Builds the web version: the libraries (scripts/web/deps.sh, cached), then the game with
# emscripten into build-web/, the site into build-web/site/. Extra arguments go to cmake --build.
set -euo pipefail
cd "$(dirname "$0")/../.."
mapfile -t prefixes < <(scripts/web/deps.sh)
# Debian's emscripten finds its JavaScript parser through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EM_IGNORE_SANITY=1
cmake -S . -B build-web -G Ninja -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/WebToolchain.cmake" \
  -DCMAKE_BUILD_TYPE=${WIBBLO_WEB_BUILD_TYPE:-Release} -DWIBBLO_WEB_PREFIXES="$(IFS=';'; echo "${prefixes[*]}")" >/dev/null
cmake --build build-web "$@"
# The page around the game (app/web/make_site.py); without it, a bare page that runs it.
if [ -f app/web/make_site.py ]; then
  python3 app/web/make_site.py build-web/site
else
  cat >build-web/site/index.html <<'PAGE'
<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1, user-scalable=no">
<title>Wibblo</title>
<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}canvas{display:block;width:100vw;height:100vh;touch-action:none}</style>
</head><body><canvas id="canvas"></canvas>
<script>var Module = { canvas: document.getElementById('canvas'), onFirstFrame: function () { window.wibblo.firstFrameAt = performance.now(); } };</script>
<script src="wibblo.js"></script></body></html>
PAGE
fi
echo "web build: $PWD/build-web/site"
