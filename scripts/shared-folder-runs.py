#!/usr/bin/env python3
"""Plays copies of the game at once on one data folder, many times, and counts what was lost.

    scripts/shared-folder-runs.py BINARY [--runs 50] [--copies 2] [--damaged]

Each run starts `--copies` headless autoplay copies (3 games each) on a fresh data folder (with
--damaged, on a damaged settings file holding a best of 500, 7 games and two book entries), waits
for them, and checks: the stored best is the best of all games, `Startstimes` is the earlier count
plus every game reported, the score book holds the ten best of all games, and every copy used the
one device id. Prints the runs that lost each, and the book entries lost of all expected.
"""
import argparse
import collections
import json
import os
import re
import shutil
import subprocess
import tempfile

DAMAGED = {
    "_BESTSCORE": {"type": "int", "value": 500},
    "Startstimes": {"type": "int", "value": 7},
    "BestScores": {"type": "string", "value": "500 2020-01-02;1 2020-01-01"},
    "broken": {"type": "int", "value": "x"},
}


def one_run(binary, copies, damaged, seed):
    folder = tempfile.mkdtemp(prefix="wibblo-shared-")
    data = os.path.join(folder, "data")
    os.makedirs(data)
    before_best, before_games, before_book = 0, 0, []
    if damaged:
        with open(os.path.join(data, "settings.json"), "w") as f:
            json.dump(DAMAGED, f)
        before_best, before_games, before_book = 500, 7, [500, 1]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    procs = [subprocess.Popen([binary, "--headless", "--autoplay", "--games", "3", "--renderer", "none",
                               "--seed", str(seed + i), "--data-dir", data],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, text=True)
             for i in range(copies)]
    points = []
    for p in procs:
        out, _ = p.communicate()
        points += [int(m) for m in re.findall(r"game \d+: (\d+) points?", out)]
    with open(os.path.join(data, "settings.json")) as f:
        stored = {k: v["value"] for k, v in json.load(f).items()}
    events, ids = 0, set()
    with open(os.path.join(data, "analytics.jsonl")) as f:
        for line in f:
            try:
                record = json.loads(line)
            except ValueError:
                continue
            events += record.get("kind") == "event"
            if record.get("kind") == "userId":
                ids.add(record["value"])
    expected_book = sorted(before_book + [p for p in points if p > 0], reverse=True)[:10]
    kept_book = [int(m) for m in re.findall(r"(\d+) \d{4}-", stored.get("BestScores", ""))]
    lost = collections.Counter(expected_book) - collections.Counter(kept_book)
    shutil.rmtree(folder)
    return {
        "lost best": stored.get("_BESTSCORE", 0) != max([before_best] + points),
        "wrong counter": stored.get("Startstimes", 0) != before_games + events,
        "two ids": len(ids) > 1,
        "entries": (sum(lost.values()), len(expected_book)),
    }


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=50)
    parser.add_argument("--copies", type=int, default=2)
    parser.add_argument("--damaged", action="store_true")
    args = parser.parse_args()
    faults = collections.Counter()
    lost_entries = all_entries = 0
    for run in range(args.runs):
        result = one_run(args.binary, args.copies, args.damaged, 1000 + run * args.copies)
        for key in ("lost best", "wrong counter", "two ids"):
            faults[key] += result[key]
        lost_entries += result["entries"][0]
        all_entries += result["entries"][1]
    print(f"{args.runs} runs of {args.copies} copies{' on a damaged file' if args.damaged else ''}: "
          f"lost best {faults['lost best']}, wrong counter {faults['wrong counter']}, "
          f"two ids {faults['two ids']}, book entries lost {lost_entries} of {all_entries}")


if __name__ == "__main__":
    main()
