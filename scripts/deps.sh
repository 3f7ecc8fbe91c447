#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the game need, only those missing.
set -euo pipefail
packages=(g++ clang libclang-rt-14-dev cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libbox2d-dev zlib1g-dev nlohmann-json3-dev
  libicu-dev icu-devtools libfontconfig-dev python3 binutils
  libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  fonts-noto-core fonts-wqy-microhei
  chromium firefox-esr xvfb libgl1-mesa-dri nodejs emscripten node-acorn binaryen brotli gzip python3-fonttools dpkg-dev file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
