#!/usr/bin/env python3
"""Writes the game's effects, 44.1 kHz 16-bit mono WAV, byte-for-byte reproducible:

  hit.wav    0.12 s  a bright rising "pop" when a circle reaches the tail
  fail.wav   0.55 s  a falling two-step buzz at the game over
  click.wav  0.04 s  a short soft tick when a button is pressed

Usage: python3 make_sounds.py [output_dir]   (default: the folder above this one)
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the asset folder free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from wavwrite import finish, write_wav  # noqa: E402

RATE = 44100
PEAK = 0.6  # below the localization chime, so effects never clip when they overlap
FADE_OUT = 0.01  # every clip ends at silence so it never clicks


def sweep(duration, f_start, f_end, decay, harmonics):
    """A tone gliding from f_start to f_end with an exponential decay."""
    out, phase = [], 0.0
    count = round(RATE * duration)
    for i in range(count):
        t = i / RATE
        freq = f_start * (f_end / f_start) ** (t / duration)
        phase += 2 * math.pi * freq / RATE
        envelope = min(1.0, t / 0.003) * math.exp(-t / decay)
        out.append(envelope * sum(w * math.sin(h * phase) for h, w in harmonics))
    return out


def hit():
    # A fifth up in a tenth of a second reads as "got it".
    return sweep(0.12, 660.0, 990.0, 0.045, [(1, 1.0), (2, 0.3), (3, 0.1)])


def fail():
    # Two falling steps with odd harmonics: a soft buzz, not harsh.
    buzz = [(1, 1.0), (3, 0.33), (5, 0.2), (7, 0.14)]
    first = sweep(0.22, 392.0, 330.0, 0.25, buzz)
    second = sweep(0.33, 311.0, 196.0, 0.2, buzz)
    return first + second


def click():
    return sweep(0.04, 1800.0, 1200.0, 0.008, [(1, 1.0), (2, 0.25)])


def write(path, raw, peak=PEAK):
    write_wav(path, finish(raw, RATE, peak, FADE_OUT), RATE)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    os.makedirs(out_dir, exist_ok=True)
    write(os.path.join(out_dir, "hit.wav"), hit())
    write(os.path.join(out_dir, "fail.wav"), fail())
    write(os.path.join(out_dir, "click.wav"), click(), PEAK / 2)  # quiet: it plays on every button


if __name__ == "__main__":
    main()
