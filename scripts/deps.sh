#!/usr/bin/env bash
# Installs the Debian packages missing for what is asked, by purpose:
#   play   building and playing the game (./run)
#   test   the tests, sanitizers, fuzzing, benchmarks and the package checks (./test)
#   web    the web build and its browser tests (./run --web, ./test)
# Usage: scripts/deps.sh [play] [test] [web]   (no purpose: all three)
set -euo pipefail
play=(g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libbox2d-dev zlib1g-dev nlohmann-json3-dev
  libicu-dev libfontconfig-dev libdbus-1-dev
  fonts-noto-core fonts-noto-cjk fonts-wqy-microhei)
test=(clang libclang-rt-14-dev clang-format git python3 binutils icu-devtools
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  dpkg-dev file lintian desktop-file-utils man-db dbus-daemon python3-dbus python3-gi xvfb
  python3-pil)
web=(emscripten node-acorn binaryen nodejs brotli gzip python3 python3-fonttools icu-devtools
  chromium firefox-esr xvfb libgl1-mesa-dri)
[ $# -gt 0 ] || set -- play test web
packages=()
for purpose in "$@"; do
  case $purpose in
    play) packages+=("${play[@]}") ;;
    test) packages+=("${test[@]}") ;;
    web) packages+=("${web[@]}") ;;
    *) echo "scripts/deps.sh: unknown purpose $purpose (play, test, web)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
