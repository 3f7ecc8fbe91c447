#!/usr/bin/env python3
"""Contact sheets of every screen in every language, from the headless game.

Each screen is opened the way a player would reach it (stored settings, scripted taps, the built-in
player), drawn by `wibblo --headless --screenshot` once per language, and the pictures of one screen
are tiled into docs/contact-sheet-<screen>.png (each under 2 MB).

Usage: scripts/contact-sheet.py BINARY [--out DIR] [--jobs N] [--screens a,b] [--languages A,B]
       scripts/contact-sheet.py BINARY --one-sheet FILE --screens a,b --languages A,B
Needs python3 with PIL (Debian's python3-pil, installed by scripts/deps.sh).
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGES = ["English", "French", "Spanish", "Italian", "German", "Korean", "Chinese", "Japanese", "Russian",
             "Portuguese", "Polish", "Bengali", "Bosnian", "Catalan", "Czech", "Welsh", "Danish", "Finnish", "Hindi",
             "Croatian", "Hungarian", "Indonesian", "Dutch", "Slovak", "Albanian", "Serbian", "Swedish", "Swahili",
             "Tamil", "Thai", "Turkish", "Vietnamese", "Arabic", "ChineseTW"]
SEED = 2
THUMB = (180, 320)  # a third of the 540 x 960 screen
COLUMNS = 9
ASSETS = None  # --assets: the folder every run uses, else the binary's own


def click(target, frame=10):
    return {"frame": frame, "type": "click", "target": target}


def run(binary, language, frames=0, settings=None, events=(), autoplay=False, seed=SEED, screenshot=None,
        state=False, games=0):
    """One headless run; the state dump when asked."""
    with tempfile.TemporaryDirectory() as data:
        stored = {"userlanguage": {"type": "string", "value": language}}
        stored.update(settings or {})
        with open(os.path.join(data, "settings.json"), "w") as f:
            json.dump(stored, f)
        args = [binary, "--headless", "--quiet", "--seed", str(seed), "--data-dir", data]
        args += ["--games", str(games)] if games else ["--frames", str(frames)]
        if ASSETS:
            args += ["--assets", ASSETS]
        if autoplay:
            args.append("--autoplay")
        if events:
            script = os.path.join(data, "input.jsonl")
            with open(script, "w") as f:
                f.writelines(json.dumps(e) + "\n" for e in events)
            args += ["--input", script]
        if screenshot:
            args += ["--screenshot", screenshot]
        else:
            args += ["--renderer", "none"]
        out = os.path.join(data, "state.json")
        if state:
            args += ["--state-out", out]
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if state:
            with open(out) as f:
                return json.load(f)
    return None


def first_frame(binary, seed, reached, low=1, high=20000):
    """The first frame of an autoplayed run where `reached(state)` holds (it holds from then on)."""
    while low < high:
        mid = (low + high) // 2
        if reached(run(binary, "English", mid, autoplay=True, seed=seed, state=True)):
            high = mid
        else:
            low = mid + 1
    return low


def ending(state):
    return state["game_state"] == "ending" or state["games_finished"] > 0


def screens(binary):
    """Each screen: how to reach it (the same in every language: the game's rules are)."""
    over = first_frame(binary, SEED, ending)
    rate = {"ShowRate": {"type": "int", "value": 3}}
    out = {
        "menu": dict(frames=40),
        "hint": dict(frames=250, events=[click("StartButton", 5)]),
        "playing": dict(frames=600, autoplay=True),
        "game-over": dict(frames=over + 40, autoplay=True),
        # The fourth request shows the panel as the menu comes back.
        "rate-panel": dict(games=1, autoplay=True, settings=rate),
        "language-panel": dict(frames=40, events=[click("LanguageButton")]),
        "more-games-panel": dict(frames=40, events=[click("PlusButton")]),
        "scores-panel": dict(frames=40, events=[click("LeaderboardButton")]),
        "toast": dict(frames=30, events=[click("ShareButton")]),
    }
    # The house ad comes at one game over in four: the first seed whose ending shows it.
    for seed in range(1, 40):
        frame = first_frame(binary, seed, ending) + 20
        if run(binary, "English", frame, autoplay=True, seed=seed, state=True)["gui_boxes"]:
            out["house-ad"] = dict(frames=frame, autoplay=True, seed=seed)
            break
    return out


# Each tile's caption sits above its picture, in a band of its own, and tiles are set apart by a
# gutter: a caption under its picture read as the title of the tile below it, so the empty cells
# that end the last row looked like missing pictures of the row above's last languages.
CAPTION = 26
GUTTER = 6
CAPTION_FONT = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"  # Debian's fonts-noto-core


def caption_font():
    try:
        return ImageFont.truetype(CAPTION_FONT, 15)
    except OSError:
        return ImageFont.load_default()


def sheet(name, pictures, path, columns=COLUMNS, thumb=THUMB):
    columns = min(columns, len(pictures))
    rows = (len(pictures) + columns - 1) // columns
    cell = (thumb[0] + GUTTER, CAPTION + thumb[1] + GUTTER)
    page = Image.new("RGB", (columns * cell[0] + GUTTER, rows * cell[1] + GUTTER), (24, 24, 28))
    draw = ImageDraw.Draw(page)
    font = caption_font()
    for i, (language, picture) in enumerate(pictures):
        x, y = GUTTER + (i % columns) * cell[0], GUTTER + (i // columns) * cell[1]
        draw.rectangle((x, y, x + thumb[0] - 1, y + CAPTION - 1), fill=(44, 44, 52))
        draw.text((x + 6, y + 4), language, fill=(235, 235, 235), font=font)
        with Image.open(picture) as shot:
            page.paste(shot.convert("RGB").resize(thumb, Image.LANCZOS), (x, y + CAPTION))
    page.save(path, optimize=True)
    print(f"{path}: {name}, {len(pictures)} languages, {os.path.getsize(path) // 1024} KB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--out", default=os.path.join(ROOT, "docs"))
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--screens", default="")
    parser.add_argument("--languages", default="")
    parser.add_argument("--keep", default="", help="a folder to keep every picture in")
    parser.add_argument("--assets", default=None, help="the assets folder the binary should use")
    parser.add_argument("--one-sheet", default="",
                        help="one sheet at this path instead: a row per language, the screens in order, half size")
    args = parser.parse_args()
    global ASSETS
    ASSETS = args.assets
    languages = args.languages.split(",") if args.languages else LANGUAGES
    unknown = [l for l in languages if l not in LANGUAGES]
    if unknown:
        sys.exit("unknown languages: " + ", ".join(unknown))
    table = screens(args.binary)
    chosen = args.screens.split(",") if args.screens else list(table)
    if [s for s in chosen if s not in table]:
        sys.exit("screens: " + ", ".join(table))
    with tempfile.TemporaryDirectory() as work:
        folder = args.keep or work
        os.makedirs(folder, exist_ok=True)
        jobs = {}
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for screen in chosen:
                for language in languages:
                    picture = os.path.join(folder, f"{screen}-{language}.png")
                    jobs[(screen, language)] = (picture, pool.submit(run, args.binary, language, screenshot=picture,
                                                                     **table[screen]))
        if args.one_sheet:
            pictures = []
            for language in languages:
                for screen in chosen:
                    picture, job = jobs[(screen, language)]
                    job.result()
                    pictures.append((f"{language} · {screen}", picture))
            half = (THUMB[0] * 3 // 2, THUMB[1] * 3 // 2)
            sheet(", ".join(chosen), pictures, args.one_sheet, columns=len(chosen), thumb=half)
            return
        os.makedirs(args.out, exist_ok=True)
        for screen in chosen:
            pictures = []
            for language in languages:
                picture, job = jobs[(screen, language)]
                job.result()
                pictures.append((language, picture))
            sheet(screen, pictures, os.path.join(args.out, f"contact-sheet-{screen}.png"))


if __name__ == "__main__":
    main()
