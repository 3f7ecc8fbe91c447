#!/usr/bin/env bash
# Soak: plays N autoplay games under the sanitizer build, with several seeds and a data folder per
# seed, and checks that every printed score was stored (the last as _LASTSCORE, the best so far
# as _BESTSCORE, across runs). Then kills KILLS runs at random moments (mid-save included) and
# checks that the stored settings are whole every time and the best score never goes down.
#   scripts/soak.sh N [KILLS]      (KILLS defaults to 100)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { echo "usage: scripts/soak.sh N [KILLS]" >&2; exit 2; }
games=$1 kills=${2:-100}
build=build-asan-clang
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWIBBLO_WERROR=ON \
  -DWIBBLO_SANITIZE=ON -DWIBBLO_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target wibblo
wibblo=$build/app/wibblo
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# stored DATA KEY: the int stored under KEY, or -1; "bad" when the file is not whole.
stored() {
  python3 - "$1/settings.json" "$2" <<'PY'
import json, sys
try:
    doc = json.load(open(sys.argv[1]))
    assert isinstance(doc, dict) and all(isinstance(e, dict) and {"type", "value"} <= e.keys() for e in doc.values())
    print(doc.get(sys.argv[2], {}).get("value", -1))
except FileNotFoundError:
    print(-1)
except Exception:
    print("bad")
PY
}

seeds=8 chunk=25 played=0 failed=0 start=$SECONDS
for seed in $(seq 1 $seeds); do
  data=$work/data-$seed best=-1 run=0
  while [ $played -lt $(( games * seed / seeds )) ]; do
    n=$(( games * seed / seeds - played )); [ $n -gt $chunk ] && n=$chunk
    run=$((run + 1))
    if ! out=$("$wibblo" --headless --autoplay --renderer none --games $n --seed $((seed * 1000 + run)) \
                 --data-dir "$data" 2>&1); then
      echo "seed $seed run $run failed:"; echo "$out" | tail -20; failed=$((failed + 1)); break
    fi
    scores=$(echo "$out" | sed -n 's/^game [0-9]*: \([0-9]*\) points\{0,1\}$/\1/p')
    count=$(echo "$scores" | grep -c . || true)
    [ "$count" -eq "$n" ] || { echo "seed $seed run $run: $count scores printed for $n games"; failed=$((failed + 1)); }
    last=$(echo "$scores" | tail -1)
    for s in $scores; do [ "$s" -gt "$best" ] && best=$s; done
    [ "$(stored "$data" _LASTSCORE)" = "$last" ] || { echo "seed $seed run $run: last $last not stored"; failed=$((failed + 1)); }
    [ "$(stored "$data" _BESTSCORE)" = "$best" ] || { echo "seed $seed run $run: best $best not stored"; failed=$((failed + 1)); }
    played=$((played + n))
  done
done
echo "soak: $played games in $((SECONDS - start)) s, $failed failures"

data=$work/killed whole=0 broken=0 best=-1 start=$SECONDS
for k in $(seq 1 "$kills"); do
  "$wibblo" --headless --autoplay --renderer none --games 5 --seed $((90000 + k)) --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  sleep "$(python3 -c "import random; print(random.uniform(0.05, 2.5))")"
  kill -9 $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  now=$(stored "$data" _BESTSCORE)
  if [ "$now" = bad ] || [ "$now" -lt "$best" ]; then
    broken=$((broken + 1)); echo "kill $k: stored settings are $now after best $best"; cp "$data/settings.json" "$work/../soak-broken-$k.json" 2>/dev/null || true
  else
    whole=$((whole + 1)); best=$now
  fi
done
echo "kills: $kills runs killed in $((SECONDS - start)) s; settings whole $whole times, broken $broken times; best $best"
[ $failed -eq 0 ] && [ $broken -eq 0 ]
