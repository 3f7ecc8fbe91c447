#!/usr/bin/env bash
# The float tween comparison, like for like: every side steps the same endless OutQuad float
# tweens (bench/compare/Setup.h) in a process of its own, the sides taking turns (A B C D A B C D
# ...) on one pinned core, and the table gives each side's median time per tween and its ratio to
# the reference library's.
#   bench/compare.sh [build folder (build-release)] [rounds (9)] [core (3)]
set -euo pipefail
build=${1:-build-release}
rounds=${2:-9}
core=${3:-3}
sides=(reference engine interpolation plain)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for side in "${sides[@]}"; do
  [ -x "$build/bench/compare_$side" ] || { echo "missing $build/bench/compare_$side (build the Release folder)" >&2; exit 1; }
done
for ((r = 1; r <= rounds; ++r)); do
  for side in "${sides[@]}"; do
    taskset -c "$core" "$build/bench/compare_$side" --benchmark_format=json >"$out/$side.$r.json" 2>/dev/null
  done
done
python3 - "$out" "$rounds" "${sides[@]}" <<'PY'
import json, statistics, sys
folder, rounds, sides = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
# runs[side][tweens] = [ns per tween, one a round]
runs = {s: {} for s in sides}
for s in sides:
    for r in range(1, rounds + 1):
        for b in json.load(open(f"{folder}/{s}.{r}.json"))["benchmarks"]:
            n = int(b["name"].split("/")[1])
            runs[s].setdefault(n, []).append(b["per object"] * 1e9)
print(f"float tweens, OutQuad, yo-yo, 16 ms frames; median of {rounds} fresh processes, ns per tween")
print(f"{'tweens':>8}" + "".join(f"{s:>15}" for s in sides) + "".join(f"{s + '/ref':>18}" for s in sides[1:]))
for n in sorted(runs[sides[0]]):
    med = {s: statistics.median(runs[s][n]) for s in sides}
    print(f"{n:>8}" + "".join(f"{med[s]:>15.2f}" for s in sides) +
          "".join(f"{med[s] / med[sides[0]]:>17.2f}x" for s in sides[1:]))
PY
