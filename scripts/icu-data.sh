#!/usr/bin/env bash
# The ICU data the text drawing needs, and nothing else: the root line-breaking rules, the Thai
# dictionary and the character boundaries (about 170 KB, where the whole data is 30 MB). The web
# build carries it; the rest of ICU's data (locales, collation, converters) is never used.
#
#   scripts/icu-data.sh --dat OUT.dat   the data as an ICU package, for udata_setCommonData
#   scripts/icu-data.sh --c OUT.c       the same as C source defining icudt<N>_dat, to link in
#                                       place of ICU's data library
#   scripts/icu-data.sh --stub DIR      DIR/libicudata.so.<N> built from it: run a program with
#                                       LD_LIBRARY_PATH=DIR to check that the data is enough
#
# The data comes from the system's libicudata (Debian's libicu72); another package file can be
# given as a second argument (the source package's icu4c/source/data/in/icudt<N>l.dat).
set -euo pipefail

items=(
  brkitr/res_index.res
  brkitr/root.res
  brkitr/char.brk
  brkitr/line.brk
  brkitr/thaidict.dict
)

mode=${1:-}
out=${2:-}
source=${3:-}
case "$mode" in --dat | --c | --stub) ;; *) sed -n '2,13p' "$0" >&2; exit 2 ;; esac
[ -n "$out" ] || { echo "icu-data.sh: $mode needs a destination" >&2; exit 2; }

major=$(pkg-config --modversion icu-uc | cut -d. -f1)
name="icudt${major}l"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -z "$source" ]; then
  # The data library holds the package as one symbol, icudt<N>_dat.
  library="$(pkg-config --variable=libdir icu-uc)/libicudata.so.$major"
  python3 - "$library" "icudt${major}_dat" "$work/$name.dat" <<'PY'
import subprocess, sys
library, symbol, out = sys.argv[1:]
table = subprocess.run(["nm", "-D", "-S", "--defined-only", library], capture_output=True, text=True, check=True).stdout
address, size = next((int(f[0], 16), int(f[1], 16)) for f in map(str.split, table.splitlines()) if f[-1] == symbol)
sections = subprocess.run(["readelf", "-SW", library], capture_output=True, text=True, check=True).stdout
with open(library, "rb") as f:
    data = f.read()
# The symbol's file offset: its section's offset plus its distance from the section's address.
for line in sections.splitlines():
    f = line.replace("[ ", "[").split()
    if len(f) > 5 and f[0].startswith("[") and f[2] == "PROGBITS":
        start, offset, length = int(f[3], 16), int(f[4], 16), int(f[5], 16)
        if start <= address < start + length:
            begin = offset + address - start
            open(out, "wb").write(data[begin:begin + size])
            break
else:
    sys.exit("icu-data.sh: no section holds " + symbol)
PY
  source="$work/$name.dat"
fi

# Every item but ours is removed; the root rules name dictionaries of other scripts, not needed.
printf '%s\n' "${items[@]}" >"$work/keep.txt"
icupkg -l "$source" | grep -vxF -f "$work/keep.txt" >"$work/remove.txt"
mkdir -p "$work/out"
icupkg --ignore-deps -r "$work/remove.txt" "$source" "$work/out/$name.dat" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
[ "$(icupkg -l "$work/out/$name.dat" | wc -l)" -eq ${#items[@]} ] || { echo "icu-data.sh: items missing" >&2; exit 1; }

write_c() {
  python3 - "$work/out/$name.dat" "icudt${major}_dat" "$1" <<'PY'
import sys
data, symbol, out = open(sys.argv[1], "rb").read(), sys.argv[2], sys.argv[3]
with open(out, "w") as f:
    f.write("/* ICU data for line breaking, made by scripts/icu-data.sh */\n")
    f.write("__attribute__((aligned(16))) const unsigned char %s[%d] = {\n" % (symbol, len(data)))
    for i in range(0, len(data), 32):
        f.write(",".join(str(b) for b in data[i:i + 32]) + ",\n")
    f.write("};\n")
PY
}

case "$mode" in
  --dat) cp "$work/out/$name.dat" "$out" ;;
  --c) write_c "$out" ;;
  --stub)
    mkdir -p "$out"
    write_c "$work/data.c"
    cc -shared -fPIC -o "$out/libicudata.so.$major" "$work/data.c" -Wl,-soname,"libicudata.so.$major"
    ;;
esac
