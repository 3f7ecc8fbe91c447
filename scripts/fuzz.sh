#!/usr/bin/env bash
# Fuzzes one parser for a long run: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]
# TARGET is a fuzz/ target without its prefix (settings, scene...), or "all": every target in
# turn, SECONDS shared out among them, so that the whole pass takes about that long.
# Inputs are at most 4 KB (a few objects), with the plain schedule (fuzz/CMakeLists.txt says why);
# later options override these. New inputs go to
# build-asan-clang/fuzz/long/TARGET; a crash is written into
# fuzz/corpus/TARGET/ (crash-*), so that once fixed it stays in the corpus the tests replay.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options...]" >&2; exit 2; }
target=$1 seconds=$2
shift 2
build=build-asan-clang
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWIBBLO_WERROR=ON \
  -DWIBBLO_SANITIZE=ON -DWIBBLO_BENCH=OFF >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
if [ "$target" = all ]; then
  targets=$(cd fuzz/corpus && ls)
else
  targets=$target
fi
for t in $targets; do
  [ -d "fuzz/corpus/$t" ] || { echo "no fuzz target $t (see fuzz/corpus/)" >&2; exit 2; }
done
# The machine is shared: at most 5 build jobs.
cmake --build "$build" -j 5 --target $(printf 'fuzz_%s ' $targets)
count=$(echo $targets | wc -w)
each=$(( seconds / count ))
[ "$each" -ge 1 ] || each=1
status=0
summary=""
for t in $targets; do
  mkdir -p "$build/fuzz/long/$t"
  echo "== fuzz_$t for $each s"
  log="$build/fuzz/long/$t.log"
  result=ok
  "$build/fuzz/fuzz_$t" -max_total_time="$each" -max_len=4096 -entropic=0 -timeout=20 -rss_limit_mb=2048 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="fuzz/corpus/$t/crash-" "$@" "$build/fuzz/long/$t" "fuzz/corpus/$t" >"$log" 2>&1 ||
    { result=FAILED; status=1; }
  grep -E "DONE|ERROR|SUMMARY" "$log" || true
  summary+=$(printf '%-16s %8s runs/s  %s' "$t" "$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")" "$result")$'\n'
done
printf '\n%s' "$summary"
exit $status
