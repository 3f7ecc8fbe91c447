#!/usr/bin/env python3
"""Writes the "Hello" clip: a soft two-note chime, 0.4 s, 44.1 kHz, 16-bit mono.

Usage: python3 make_audio.py [output_dir]
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the asset folder free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from wavwrite import finish, write_wav  # noqa: E402

RATE = 44100
DURATION = 0.4
PEAK = 0.7  # about -3 dBFS, leaves room when mixed with the game's sounds

# (start time s, frequency Hz): A5 then E6, a rising fifth that reads as a greeting
NOTES = [(0.0, 880.0), (0.14, 1318.51)]
HARMONICS = [(1, 1.0), (2, 0.25), (3, 0.08)]  # a little brightness, like a small bell
ATTACK = 0.004
DECAY = 0.09
FADE_OUT = 0.03  # the clip must end at silence so it never clicks


def note(t, start, freq):
    local = t - start
    if local < 0:
        return 0.0
    envelope = min(1.0, local / ATTACK) * math.exp(-local / DECAY)
    return envelope * sum(w * math.sin(2 * math.pi * freq * h * local) for h, w in HARMONICS)


def samples():
    count = round(RATE * DURATION)
    raw = [sum(note(i / RATE, s, f) for s, f in NOTES) for i in range(count)]
    return finish(raw, RATE, PEAK, FADE_OUT)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "audio")
    os.makedirs(out_dir, exist_ok=True)
    write_wav(os.path.join(out_dir, "hello.wav"), samples(), RATE)


if __name__ == "__main__":
    main()
