#!/usr/bin/python3
"""Writes the fonts the web build packs: each font the text drawing may pick (the same files and
folders it looks for on the desktop), cut down to the characters the game can show: every text of
the language tables and of every other asset, every text in the code, and printable ASCII and
Latin-1 for anything made up at run time. A script font with no letter beyond the Latin font's
is left out.

Japanese and Korean also get the face of the CJK collection made for them, cut to their own
texts and listed with their language ("cjk/X.otf lang=ja ..."), so the game draws their
characters in their forms rather than the Chinese ones.

The Latin fonts go to PACKED_DIR, packed with the game; the script fonts to LATER_DIR, fetched
by the page when a text first needs them. PACKED_DIR/fonts.txt lists them all in the order the
game prefers them, a fetched one with the characters it has ("noto/X.ttf 0e01-0e3a 0e3f"), so
the game knows which file to ask for before it has it.

Usage: subset_fonts.py ASSETS_DIR SOURCE_DIR... PACKED_DIR LATER_DIR
(Debian's fontTools lives in /usr/bin/python3's modules.)
"""
import json
import logging
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

FONT_ROOT = "/usr/share/fonts/truetype"
# Relative to FONT_ROOT, as the text drawing names them; a collection's first face is the one it opens.
FONTS = [
    "noto/NotoSans-Regular.ttf", "noto/NotoSans-Bold.ttf",
    "noto/NotoSansArabic-Regular.ttf", "noto/NotoSansArabic-Bold.ttf",
    "noto/NotoSansHebrew-Regular.ttf", "noto/NotoSansHebrew-Bold.ttf",
    "noto/NotoSansDevanagari-Regular.ttf", "noto/NotoSansDevanagari-Bold.ttf",
    "noto/NotoSansBengali-Regular.ttf", "noto/NotoSansBengali-Bold.ttf",
    "noto/NotoSansTamil-Regular.ttf", "noto/NotoSansTamil-Bold.ttf",
    "noto/NotoSansThai-Regular.ttf", "noto/NotoSansThai-Bold.ttf",
    "wqy/wqy-microhei.ttc",
]
# Faces made for one interface language, picked from a collection by index: the forms its texts
# are drawn in. Each is cut to that language's texts and written as a font of its own.
LANGUAGE_FONTS = [
    # (collection, face, language code, Language member, name written)
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0, "ja", "Japanese", "cjk/NotoSansCJK-JP-Regular.ttf"),
    ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1, "ko", "Korean", "cjk/NotoSansCJK-KR-Regular.ttf"),
]
CODE_SUFFIXES = (".cpp", ".h")
STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_in(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_in(v)


def characters(assets, sources):
    chars = set(chr(c) for c in range(0x20, 0x7F)) | set(chr(c) for c in range(0xA0, 0x100))
    for folder, _, files in os.walk(assets):
        for name in files:
            if name.endswith(".json"):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    for s in strings_in(json.load(f)):
                        chars.update(s)
    for root in sources:
        for folder, _, files in os.walk(root):
            for name in files:
                if name.endswith(CODE_SUFFIXES):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                        for s in STRING_LITERAL.findall(f.read()):
                            chars.update(s)
    return {ord(c) for c in chars if ord(c) >= 0x20}


def ranges_of(codes):
    """Sorted code points as "first-last" runs in hex, a lone one as itself."""
    runs = []
    for c in sorted(codes):
        if runs and runs[-1][1] == c - 1:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    return " ".join(f"{a:x}" if a == b else f"{a:x}-{b:x}" for a, b in runs)


# Han, kana, Hangul and their punctuation: what a language's own face draws (the rest of its
# texts, Latin letters and digits, come from the fonts every language shares, as on the desktop).
CJK_RANGES = [(0x1100, 0x11FF), (0x2E80, 0x9FFF), (0xAC00, 0xD7AF), (0xF900, 0xFAFF), (0xFE30, 0xFE4F), (0xFF00, 0xFFEF)]


def language_characters(assets, member):
    with open(os.path.join(assets, "localization", "texts", member + ".json"), encoding="utf-8") as f:
        codes = {ord(c) for s in strings_in(json.load(f)) for c in s}
    return {c for c in codes if any(a <= c <= b for a, b in CJK_RANGES)}


def to_truetype_outlines(font):
    """The web's FreeType reads TrueType outlines only: CFF curves become quadratic ones."""
    from fontTools.pens.cu2quPen import Cu2QuPen
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import newTable
    if "CFF " not in font:
        return
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyphs)
        glyphs[name].draw(Cu2QuPen(pen, max_err=1.0, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font["glyf"] = glyf
    font["loca"] = newTable("loca")
    for table in ("CFF ", "VORG"):
        if table in font:
            del font[table]
    maxp = font["maxp"]
    maxp.tableVersion = 0x00010000
    for field in ("maxZones", "maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements", "maxPoints", "maxContours",
                  "maxCompositePoints", "maxCompositeContours", "maxComponentDepth"):
        setattr(maxp, field, 1 if field == "maxZones" else 0)
    font["head"].glyphDataFormat = 0
    font["post"].formatType = 3.0
    font.sfntVersion = "\0\1\0\0"


def first_face(path):
    if path.endswith(".ttc"):
        return TTCollection(path, lazy=False).fonts[0]
    return TTFont(path, lazy=False)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) < 4:
        sys.exit(__doc__.strip())
    assets, sources, packed, later = args[0], args[1:-2], args[-2], args[-1]
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    wanted = characters(assets, sources)
    latin = set(first_face(os.path.join(FONT_ROOT, FONTS[0])).getBestCmap())
    options = subset.Options()
    options.layout_features = ["*"]  # every shaping feature: joining, conjuncts, marks
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    options.hinting = "--hinting" in sys.argv
    sizes = {packed: 0, later: 0}
    lines = []
    for rel in FONTS:
        source = os.path.join(FONT_ROOT, rel)
        if not os.path.isfile(source):
            sys.exit(f"subset_fonts: {source} is missing (scripts/deps.sh installs it)")
        font = first_face(source)
        covered = wanted & set(font.getBestCmap())
        is_latin = rel.startswith("noto/NotoSans-")
        out = packed if is_latin else later
        for folder in (packed, later):  # a script font of an older run may sit in either
            if os.path.exists(os.path.join(folder, rel)):
                os.remove(os.path.join(folder, rel))
        if not is_latin and not covered - latin:
            continue  # a script no text uses
        target = os.path.join(out, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=covered)
        subsetter.subset(font)
        font.save(target)  # one face: a collection's face is saved as a font of its own
        sizes[out] += os.path.getsize(target)
        # What the subset kept, read back: the list must not promise a letter the file lacks.
        lines.append(rel if is_latin else f"{rel} {ranges_of(set(TTFont(target).getBestCmap()))}")
    for source, face, code, member, rel in LANGUAGE_FONTS:
        if not os.path.isfile(source):
            sys.exit(f"subset_fonts: {source} is missing (scripts/deps.sh installs it)")
        font = TTCollection(source, lazy=False).fonts[face]
        covered = language_characters(assets, member) & set(font.getBestCmap())
        target = os.path.join(later, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=covered)
        subsetter.subset(font)
        to_truetype_outlines(font)
        font.save(target)
        sizes[later] += os.path.getsize(target)
        lines.append(f"{rel} lang={code} {ranges_of(set(TTFont(target).getBestCmap()))}")
    os.makedirs(packed, exist_ok=True)
    with open(os.path.join(packed, "fonts.txt"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))
    print(f"subset_fonts: {len(wanted)} characters, {sizes[packed] / 1e3:.0f} kB of fonts packed in {packed},"
          f" {sizes[later] / 1e3:.0f} kB fetched when needed from {later}")


if __name__ == "__main__":
    main()
