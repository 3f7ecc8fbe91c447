#!/usr/bin/env python3
"""Finishes the web site from the linked game: writes SITE_DIR anew with the page, its manifest
and icons, the game's files under content-hashed names (kept by browsers for a year), and a
Brotli and a gzip copy beside every file that compresses, for servers that send them as they are.

The page (index.html, with its style and the list of the game's files written in), the manifest
and the service worker keep their names: browsers revalidate them, and they name everything else.
The service worker carries the digest of every file for the offline copy; the version is the
digest of them all.

Usage: python3 app/web/make_site.py GAME_DIR SITE_DIR
GAME_DIR holds wibblo.js, wibblo.wasm and wibblo.data, and the files the page fetches when the
game needs them (fonts/...).
"""

import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KEPT_NAMES = {"index.html", "manifest.webmanifest", "sw.js"}  # revalidated, so never renamed
PAGE_FILES = ["page.js", "page-words.js"]  # besides the kept ones; page.css is written into the page
GAME_FILES = ["wibblo.js", "wibblo.wasm", "wibblo.data"]
HASH_DIGITS = 10
# Already compressed: a second pass gains nothing.
STORED = (".png", ".jpg", ".webp", ".woff2", ".br", ".gz")
# The page's own names for what it loads; the build writes the list in here.
LIST_MARKER = "<!-- @SITE@ -->"
STYLE_MARKER = '<link rel="stylesheet" href="page.css">'


def digest_of(data):
    """The first 16 hex digits of the bytes' SHA-256, as the service worker checks them."""
    return hashlib.sha256(data).hexdigest()[:16]


def hashed_name(rel, data):
    stem, ext = os.path.splitext(rel)
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:HASH_DIGITS]}{ext}"


def files_under(folder):
    """Every file under `folder`, by its path relative to it with '/' between folders."""
    found = []
    for parent, dirs, files in os.walk(folder):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            if not name.startswith("."):
                found.append(os.path.relpath(os.path.join(parent, name), folder).replace(os.sep, "/"))
    return found


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Site:
    def __init__(self, root):
        self.root = root
        self.digests = {}  # site path -> digest, every file but the service worker
        self.renamed = {}  # logical name -> site path

    def write(self, rel, data):
        path = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        if rel != "sw.js":
            self.digests[rel] = digest_of(data)

    def add_hashed(self, logical, data):
        rel = hashed_name(logical, data)
        self.write(rel, data)
        self.renamed[logical] = rel
        return rel


def page_text(site, style, listing):
    with open(os.path.join(HERE, "index.html"), encoding="utf-8") as f:
        page = f.read()
    for marker in (LIST_MARKER, STYLE_MARKER):
        if marker not in page:
            sys.exit(f"make_site: index.html has lost its marker {marker}")
    page = renamed_in(page, site.renamed)  # before the list, whose keys are the logical names
    page = page.replace(STYLE_MARKER, f"<style>\n{style.strip()}\n</style>")
    return page.replace(LIST_MARKER, f"<script>self.WIBBLO_SITE = {listing};</script>")


def renamed_in(text, renamed):
    """`text` with each quoted reference to a renamed file replaced by its site path."""
    for logical, rel in renamed.items():
        text = re.sub(r'(["\'])' + re.escape(logical) + r'\1', lambda m: m.group(1) + rel + m.group(1), text)
    return text


def compress(root):
    """A .br and a .gz copy beside every file that gets smaller, made by Debian's brotli and gzip."""
    saved = 0
    for rel in files_under(root):
        if rel.endswith(STORED):
            continue
        path = os.path.join(root, rel)
        raw = os.path.getsize(path)
        subprocess.run(["brotli", "--best", "--force", "--keep", "--output=" + path + ".br", path], check=True)
        with open(path + ".gz", "wb") as out:
            subprocess.run(["gzip", "-9", "--no-name", "--stdout", path], stdout=out, check=True)
        for copy in (path + ".br", path + ".gz"):
            if os.path.getsize(copy) >= raw * 0.95:  # not worth a second copy
                os.remove(copy)
        if os.path.exists(path + ".br"):
            saved += raw - os.path.getsize(path + ".br")
    return saved


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    game, root = sys.argv[1], sys.argv[2]
    missing = [n for n in GAME_FILES if not os.path.isfile(os.path.join(game, n))]
    if missing:
        sys.exit(f"make_site: {', '.join(missing)} not in {game}: link the game first")
    if os.path.isdir(root):
        shutil.rmtree(root)  # the files of older versions go: their names differ
    site = Site(root)

    # Icons first: the manifest and the page name them.
    for rel in files_under(os.path.join(HERE, "icons")):
        site.add_hashed("icons/" + rel, read(os.path.join(HERE, "icons", rel)))
    # What the page loads, with its size for the loading bar.
    loaded = {}
    for rel in files_under(game):
        data = read(os.path.join(game, rel))
        loaded[rel] = {"url": site.add_hashed(rel, data), "bytes": len(data)}
    for name in PAGE_FILES:
        site.add_hashed(name, read(os.path.join(HERE, name)))

    version = hashlib.sha256(json.dumps(site.digests, sort_keys=True).encode()).hexdigest()[:16]
    listing = json.dumps({"version": version, "files": loaded}, sort_keys=True)
    with open(os.path.join(HERE, "page.css"), encoding="utf-8") as f:
        style = f.read()
    site.write("index.html", page_text(site, style, listing).encode())
    with open(os.path.join(HERE, "manifest.webmanifest"), encoding="utf-8") as f:
        site.write("manifest.webmanifest", renamed_in(f.read(), site.renamed).encode())

    with open(os.path.join(HERE, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    marker = "/* @SITE@ */ { version: 'dev', files: {} }"
    if marker not in worker:
        sys.exit("make_site: sw.js has lost its file-list marker")
    worker = worker.replace(marker, json.dumps({"version": version, "files": site.digests}, indent=1, sort_keys=True))
    site.write("sw.js", worker.encode())

    total = sum(os.path.getsize(os.path.join(root, rel)) for rel in files_under(root))
    saved = compress(root)
    print(f"make_site: {root}: version {version}, {len(site.digests) + 1} files, {total / 1e6:.2f} MB"
          f" ({(total - saved) / 1e6:.2f} MB with Brotli)")


if __name__ == "__main__":
    main()
