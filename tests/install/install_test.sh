#!/usr/bin/env bash
# Installs the built game into a scratch prefix and starts it as its desktop entry says, from
# another folder; moves it and plays it headless from there; then makes the .deb, checks it with
# lintian, unpacks it into a scratch root and plays that copy too.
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
# The desktop entry is valid and names the installed game by its full path: it starts from any
# folder, though this prefix is on nobody's PATH.
entry=$scratch/first/share/applications/wibblo.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "$scratch/first/games/wibblo" ] || fail "the desktop entry starts \"$exec_line\""
(cd / && env PATH=/usr/bin:/bin $exec_line --headless --frames 5 --data-dir "$scratch/data" >"$scratch/out.txt" 2>&1) ||
  { cat "$scratch/out.txt"; fail "the desktop entry's Exec line did not start the game"; }
mv "$scratch/first" "$scratch/moved"  # relocatable: nothing points back at where it was installed
prefix=$scratch/moved
for f in games/wibblo share/wibblo/assets/scenes/build.json share/applications/wibblo.desktop \
         share/man/man6/wibblo.6.gz share/doc/wibblo/copyright share/doc/wibblo/changelog.gz \
         share/icons/hicolor/48x48/apps/wibblo.png share/icons/hicolor/256x256/apps/wibblo.png; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
[ ! -e "$prefix/share/wibblo/assets/tools" ] || fail "the asset scripts are installed"
grep -qx 'Icon=wibblo' "$prefix/share/applications/wibblo.desktop" || fail "the desktop entry names no icon"

play "$prefix/games/wibblo" || { cat "$scratch/out.txt"; fail "the installed game did not run"; }
# The manual page is the help's, and man reads it without a complaint.
man_warnings=$(zcat "$prefix/share/man/man6/wibblo.6.gz" | LC_ALL=C.UTF-8 man -l --warnings -Tutf8 - 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man complains of the manual page: $man_warnings"
zcat "$prefix/share/man/man6/wibblo.6.gz" | grep -qxF '\fB\-\-reminder\-delay\fR \fIS\fR' || fail "the manual page lacks an option of --help"
grep -q '"game_state": *"menu"' "$scratch/state.json" || fail "the installed game shows no menu"

# Without its assets it says so, and --assets points it at a folder of them.
mv "$prefix/share/wibblo/assets" "$scratch/assets"
if play "$prefix/games/wibblo"; then fail "the game ran without assets"; fi
grep -q -- '--assets' "$scratch/out.txt" || { cat "$scratch/out.txt"; fail "no word of --assets"; }
play "$prefix/games/wibblo" --assets "$scratch/assets" || { cat "$scratch/out.txt"; fail "--assets was not used"; }

# The package: a .deb that unpacks into a scratch root and plays from there.
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.txt" 2>&1) || { cat "$scratch/cpack.txt"; fail "cpack"; }
deb=$(ls "$scratch"/package/*.deb)
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.txt" 2>&1 ||
  { cat "$scratch/lintian.txt"; fail "lintian finds errors or warnings in the package"; }
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libsdl2*) ;; *) fail "the package depends on no SDL2 library: $depends" ;; esac
# The mixer is opened when audio starts, out of dpkg-shlibdeps' sight: named by hand.
case "$depends" in *libsdl2-mixer-2.0-0*) ;; *) fail "the package does not depend on the mixer it opens: $depends" ;; esac
case "$depends" in *fonts-noto-core*fonts-wqy-microhei*) ;; *) fail "the package does not depend on its fonts: $depends" ;; esac
dpkg-deb -x "$deb" "$scratch/root"
play "$scratch/root/usr/games/wibblo" || { cat "$scratch/out.txt"; fail "the packaged game did not run"; }
[ -e "$scratch/root/usr/share/applications/wibblo.desktop" ] || fail "the package has no desktop entry"
echo "installed, moved and packaged copies all play"
