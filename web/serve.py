#!/usr/bin/env python3
"""Serves the built site (build-web/site/) for a browser on this machine or, with --lan, on a
phone on the same network.

Each file may have a precompressed twin beside it (NAME.br, NAME.gz): it is sent instead, with
Content-Encoding, when the browser says it accepts that encoding. Every answer says
"Cache-Control: no-cache", so a rebuilt site is picked up at the next load; the service worker
keeps the copy that plays offline.
"""

import argparse
import http.server
import os
import re
import subprocess
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}

# Best first: brotli packs the wasm about a fifth smaller than gzip.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header allows (q=0 means refused)."""
    out = set()
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        name = fields[0].lower()
        q = 1.0
        for f in fields[1:]:
            if f.startswith("q="):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        if name and q > 0:
            out.add(name)
    return out


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1].lower()) or super().guess_type(path)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            # The folder's index; the base class would answer a redirect or a listing.
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "not found")
            return None
        can = accepted(self.headers.get("Accept-Encoding"))
        chosen, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in can and os.path.isfile(path + suffix):
                chosen, encoding = path + suffix, name
                break
        try:
            f = open(chosen, "rb")
        except OSError:
            self.send_error(404, "not found")
            return None
        size = os.fstat(f.fileno()).st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


def lan_addresses():
    """The machine's IPv4 addresses on its networks (global scope), as `ip` lists them."""
    try:
        out = subprocess.run(["ip", "-4", "-o", "addr", "show", "scope", "global"],
                             capture_output=True, text=True, timeout=5).stdout
    except (OSError, subprocess.SubprocessError):
        return []
    return re.findall(r"\binet (\d+\.\d+\.\d+\.\d+)/", out)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("port", nargs="?", type=int, default=8080)
    p.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "build-web", "site"))
    p.add_argument("--lan", action="store_true", help="also listen on the network address")
    p.add_argument("--quiet", action="store_true", help="no line per request")
    a = p.parse_args()
    site = os.path.abspath(a.dir)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve: no site in {site}; build it first with: bash scripts/web.sh")
    host = "0.0.0.0" if a.lan else "127.0.0.1"
    handler = lambda *args, **kw: SiteHandler(*args, directory=site, **kw)
    server = http.server.ThreadingHTTPServer((host, a.port), handler)
    server.quiet = a.quiet
    server.daemon_threads = True
    print(f"Serving {site}", flush=True)
    print(f"  on this machine: http://127.0.0.1:{server.server_port}/", flush=True)
    if a.lan:
        for addr in lan_addresses():
            print(f"  on the network:  http://{addr}:{server.server_port}/", flush=True)
        print("  (over plain http on the network a phone plays and keeps its progress, but it"
              " installs the game and plays it offline only from a secure origin: see"
              " docs/web.md, \"Where to play it\")", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
