#!/usr/bin/env python3
"""Finishes the web site after the game is linked into it: copies the page, its manifest and
icons in, and writes the list of the version's files: with their sizes for the loading bar
(files.js), with digests of their contents for the offline copy (sw.js). The version is the
digest of them all.

Usage: python3 app/web/make_site.py SITE_DIR   (the folder that holds wibblo.js and wibblo.wasm)
"""

import hashlib
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PAGE_FILES = ["index.html", "page.css", "page.js", "page-words.js", "manifest.webmanifest"]
GAME_FILES = ["wibblo.js", "wibblo.wasm"]
WRITTEN = ["files.js", "sw.js"]  # made here from the others, so not part of the hash


def copy_page(site):
    for name in PAGE_FILES:
        shutil.copyfile(os.path.join(HERE, name), os.path.join(site, name))
    icons = os.path.join(site, "icons")
    os.makedirs(icons, exist_ok=True)
    for name in sorted(os.listdir(os.path.join(HERE, "icons"))):
        shutil.copyfile(os.path.join(HERE, "icons", name), os.path.join(icons, name))


def site_files(site):
    """Every file of the site by its path relative to it, with '/' between folders."""
    found = []
    for folder, dirs, files in os.walk(site):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in files:
            if name.startswith("."):
                continue
            rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if rel not in WRITTEN:
                found.append(rel)
    return sorted(found)


def digest_of(path):
    """The first 16 hex digits of a file's SHA-256, as the service worker checks it."""
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:16]


def version_of(digests):
    whole = hashlib.sha256()
    for name in sorted(digests):
        whole.update(f"{name}\0{digests[name]}\n".encode())
    return whole.hexdigest()[:16]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    site = sys.argv[1]
    os.makedirs(site, exist_ok=True)
    copy_page(site)
    for name in GAME_FILES:
        if not os.path.isfile(os.path.join(site, name)):
            print(f"make_site: warning: {name} is not in {site} yet", file=sys.stderr)
    names = site_files(site)
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in names}
    digests = {name: digest_of(os.path.join(site, name)) for name in names}
    version = version_of(digests)
    listing = json.dumps({"version": version, "files": sizes}, indent=1, sort_keys=True)
    files_js = f"// Written by make_site.py: this version's files and their sizes.\nself.WIBBLO_SITE = {listing};\n"
    with open(os.path.join(site, "files.js"), "w", encoding="utf-8") as f:
        f.write(files_js)
    sizes["files.js"] = len(files_js.encode())
    digests["files.js"] = digest_of(os.path.join(site, "files.js"))
    with open(os.path.join(HERE, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    marker = "/* @SITE@ */ { version: 'dev', files: {} }"
    if marker not in worker:
        sys.exit("make_site: sw.js has lost its file-list marker")
    worker = worker.replace(marker, json.dumps({"version": version, "files": digests}, indent=1, sort_keys=True))
    with open(os.path.join(site, "sw.js"), "w", encoding="utf-8") as f:
        f.write(worker)
    print(f"make_site: {site}: version {version}, {len(sizes)} files, {sum(sizes.values()) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
