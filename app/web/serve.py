#!/usr/bin/env python3
"""Serves the web site's static files for trying the game: the right types for the program and
the manifest, and no caching by the browser, so that a rebuilt version shows on the next reload
(the service worker keeps the offline copy itself). Any static web server can host the site.

Usage: python3 app/web/serve.py [--dir build-web/site] [--host 127.0.0.1] [--port 8080] [--log]
--port 0 picks a free port. The first line printed is the address.
"""

import argparse
import functools
import http.server
import os
import socket
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".js": "text/javascript",
    ".data": "application/octet-stream",
    ".json": "application/json",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES)
    log_requests = False

    def end_headers(self):
        # Revalidate every file: an unchanged one costs a 304, a rebuilt one is never stale.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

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
    SiteHandler.log_requests = args.log
    handler = functools.partial(SiteHandler, directory=args.dir)
    server_type = http.server.ThreadingHTTPServer
    if ":" in args.host:
        server_type = type("ThreadingHTTPServer6", (server_type,), {"address_family": socket.AF_INET6})
    try:
        server = server_type((args.host, args.port), handler)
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
