#!/usr/bin/env bash
# Makes `apt-get source` work: adds Debian's source index for the release the machine runs when
# no deb-src line is configured. Takes the shared apt lock; uses sudo when not root.
set -euo pipefail
if apt-cache showsrc libsdl2 >/dev/null 2>&1 && [ -n "$(apt-cache showsrc libsdl2 2>/dev/null)" ]; then exit 0; fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
. /etc/os-release
codename=${VERSION_CODENAME:-bookworm}
list=/etc/apt/sources.list.d/wibblo-deb-src.sources
echo "Adding Debian's source packages for $codename ($list)"
$sudo tee "$list" >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
flock /tmp/apt.lock $sudo apt-get update -qq
