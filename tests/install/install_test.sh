#!/usr/bin/env bash
# Installs the built game into a scratch prefix, moves it, and plays it headless from there; then
# makes the .deb, unpacks it into a scratch root and plays that copy too.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Plays five frames of the copy at $1 (the executable), extra arguments after it.
play() {
  local exe=$1; shift
  "$exe" --headless --frames 5 --data-dir "$scratch/data" --state-out "$scratch/state.json" "$@" >"$scratch/out.txt" 2>&1
}

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"  # relocatable: nothing points back at where it was installed
prefix=$scratch/moved
for f in bin/wibblo share/wibblo/assets/scenes/build.json share/applications/wibblo.desktop \
         share/icons/hicolor/48x48/apps/wibblo.png share/icons/hicolor/256x256/apps/wibblo.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
[ ! -e "$prefix/share/wibblo/assets/tools" ] || fail "the asset scripts are installed"
grep -qx 'Exec=wibblo' "$prefix/share/applications/wibblo.desktop" || fail "the desktop entry does not start wibblo"
grep -qx 'Icon=wibblo' "$prefix/share/applications/wibblo.desktop" || fail "the desktop entry names no icon"

play "$prefix/bin/wibblo" || { cat "$scratch/out.txt"; fail "the installed game did not run"; }
grep -q '"game_state": *"menu"' "$scratch/state.json" || fail "the installed game shows no menu"

# Without its assets it says so, and --assets points it at a folder of them.
mv "$prefix/share/wibblo/assets" "$scratch/assets"
if play "$prefix/bin/wibblo"; then fail "the game ran without assets"; fi
grep -q -- '--assets' "$scratch/out.txt" || { cat "$scratch/out.txt"; fail "no word of --assets"; }
play "$prefix/bin/wibblo" --assets "$scratch/assets" || { cat "$scratch/out.txt"; fail "--assets was not used"; }

# The package: a .deb that unpacks into a scratch root and plays from there.
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.txt" 2>&1) || { cat "$scratch/cpack.txt"; fail "cpack"; }
deb=$(ls "$scratch"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) fail "the package depends on no SDL2 library: $depends" ;; esac
dpkg-deb -x "$deb" "$scratch/root"
play "$scratch/root/usr/bin/wibblo" || { cat "$scratch/out.txt"; fail "the packaged game did not run"; }
[ -e "$scratch/root/usr/share/applications/wibblo.desktop" ] || fail "the package has no desktop entry"
echo "installed, moved and packaged copies all play"
