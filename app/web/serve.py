#!/usr/bin/env python3
"""Serves the web site's files as a phone on a slow network should get them: the Brotli or gzip
copy the build made when the browser takes it (Accept-Encoding; Brotli first), the right types
(application/wasm, so that the program compiles while it downloads), and cache headers: files with
a content hash in their name are kept for a year, the page, the manifest and the service worker
are revalidated on every visit. Only files inside the site are served, never a listing.

Usage: python3 app/web/serve.py [--dir build-web/site] [--host 127.0.0.1] [--port 8080] [--log]
--port 0 picks a free port. The first line printed is the address.
"""

import argparse
import email.utils
import http.server
import os
import posixpath
import re
import socket
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".ico": "image/x-icon",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
    ".ttc": "font/collection",
    ".woff2": "font/woff2",
    ".wav": "audio/wav",
    ".ogg": "audio/ogg",
    ".txt": "text/plain; charset=utf-8",
}
# The build's copies, best first: file suffix and Content-Encoding.
ENCODINGS = [(".br", "br"), (".gz", "gzip")]
HASHED = re.compile(r"\.[0-9a-f]{10}\.[^./]+$")  # make_site.py's content-hashed names
KEEP = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


def accepted(header):
    """The codings of an Accept-Encoding header that the client takes (q above 0)."""
    taken, refused = set(), set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        coding = fields[0].lower()
        if not coding:
            continue
        q = 1.0
        for f in fields[1:]:
            if f.lower().startswith("q="):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        (taken if q > 0 else refused).add(coding)
    if "*" in taken:
        taken |= {c for _, c in ENCODINGS} - refused
    return taken


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root = ""
    log_requests = False
    server_version = "wibblo-serve"
    sys_version = ""

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def file_for(self, url_path):
        """The site file a URL path names, or None: no '..', no hidden name, nothing outside."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path, errors="strict")
        if "\0" in path or "\\" in path:
            return None
        parts = [p for p in posixpath.normpath("/" + path).split("/") if p]
        if any(p.startswith(".") for p in parts):
            return None
        if path.endswith("/") or not parts:
            parts.append("index.html")
        full = os.path.realpath(os.path.join(self.root, *parts))
        if os.path.commonpath([full, self.root]) != self.root or not os.path.isfile(full):
            return None
        return full

    def answer(self, body):
        try:
            full = self.file_for(self.path)
        except (UnicodeDecodeError, ValueError):
            full = None
        if not full:
            self.send_error(404, "Not found")
            return
        name = os.path.basename(full)
        send, coding = full, None
        variants = [(s, c) for s, c in ENCODINGS if os.path.isfile(full + s)]
        taken = accepted(self.headers.get("Accept-Encoding"))
        for suffix, c in variants:
            if c in taken:
                send, coding = full + suffix, c
                break
        stat = os.stat(send)
        tag = f'"{stat.st_size:x}-{int(stat.st_mtime_ns):x}{"-" + coding if coding else ""}"'
        cache = KEEP if HASHED.search(name) else REVALIDATE
        if tag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            self.send_response(304)
            self.headers_for(cache, tag, variants)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(name)[1].lower(), "application/octet-stream"))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.headers_for(cache, tag, variants)
        self.end_headers()
        if body:
            with open(send, "rb") as f:
                while chunk := f.read(1 << 16):
                    self.wfile.write(chunk)

    def headers_for(self, cache, tag, variants):
        self.send_header("Cache-Control", cache)
        self.send_header("ETag", tag)
        if variants:  # what is sent depends on what the browser takes
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        if self.log_requests:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serve the web site of the game.")
    parser.add_argument("--dir", default=os.path.join("build-web", "site"))
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--log", action="store_true", help="print every request")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"serve: {args.dir} has no index.html: build the site first (./run --web --no-serve)")
    SiteHandler.root = os.path.realpath(args.dir)
    SiteHandler.log_requests = args.log
    server_type = http.server.ThreadingHTTPServer
    if ":" in args.host:
        server_type = type("ThreadingHTTPServer6", (server_type,), {"address_family": socket.AF_INET6})
    try:
        server = server_type((args.host, args.port), SiteHandler)
    except OSError as e:
        sys.exit(f"serve: cannot listen on {args.host}:{args.port}: {e.strerror}")
    host, port = server.server_address[:2]
    shown = f"[{host}]" if ":" in host else host
    print(f"Wibblo is served on http://{shown}:{port}/  (Ctrl+C stops)", flush=True)
    if host in ("0.0.0.0", "::"):
        print("Other devices on the network open it at this machine's address with the same port.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
