#!/usr/bin/env bash
# The game frame with a long chain, this tree against an older commit: each side's game_bench runs
# in a process of its own, the sides taking turns (old new old new ...) on one pinned core, and the
# table gives each side's median CPU time per frame and the new side's ratio to the old.
#   bench/chain.sh [old commit (d567cd2)] [rounds (5)] [core (3)]
# The old commit is exported and built once into build-chain-base/ (Release, benchmarks only);
# this tree builds into build-release/.
set -euo pipefail
old=${1:-d567cd2}
rounds=${2:-5}
core=${3:-3}
root=$(git rev-parse --show-toplevel)
base="$root/build-chain-base/$(git rev-parse --short "$old")"
configure() {  # source folder, build folder
  [ -f "$2/build.ninja" ] ||
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIBBLO_TESTS=OFF -DWIBBLO_FUZZ=OFF >/dev/null
  cmake --build "$2" -j 5 --target game_bench >/dev/null
}
if [ ! -d "$base/src" ]; then
  mkdir -p "$base/src"
  git -C "$root" archive "$old" | tar -x -C "$base/src"
fi
configure "$base/src" "$base/build"
configure "$root" "$root/build-release"
sides=(old new)
declare -A bin=([old]="$base/build/bench/game_bench" [new]="$root/build-release/bench/game_bench")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for ((r = 1; r <= rounds; ++r)); do
  for side in "${sides[@]}"; do
    taskset -c "$core" "${bin[$side]}" --benchmark_filter='BM_GameFrame/' --benchmark_min_time=0.5 \
      --benchmark_format=json >"$out/$side.$r.json" 2>/dev/null
  done
done
python3 - "$out" "$rounds" "$old" <<'PY'
import json, statistics, sys
folder, rounds, old = sys.argv[1], int(sys.argv[2]), sys.argv[3]
runs = {"old": {}, "new": {}}  # runs[side][segments] = [us per frame, one a round]
allocs = {}
for side in runs:
    for r in range(1, rounds + 1):
        for b in json.load(open(f"{folder}/{side}.{r}.json"))["benchmarks"]:
            n = int(b["name"].split("/")[1])
            runs[side].setdefault(n, []).append(b["cpu_time"])
            if side == "new": allocs[n] = max(allocs.get(n, 0), b.get("allocs/frame", 0))
print(f"game frame, CPU us per frame, median of {rounds} fresh processes a side, taking turns on one core")
print(f"{'segments':>9}{old:>12}{'this tree':>12}{'new/old':>10}{'allocs':>9}")
for n in sorted(runs["old"]):
    o, m = statistics.median(runs["old"][n]), statistics.median(runs["new"][n])
    print(f"{n:>9}{o:>12.1f}{m:>12.1f}{m / o:>9.2f}x{allocs.get(n, 0):>9.2g}")
PY
