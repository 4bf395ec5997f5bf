#!/usr/bin/env python3
"""Serves the built site (build-web/site/) for a browser on this machine or, with --lan, on a
phone on the same network.

Only the site's own files are served: regular files inside the site folder, found by their real
path (a symlink out of the folder is not followed), none whose name starts with a dot. Each file
may have a precompressed twin beside it (NAME.br, NAME.gz): it is sent instead, with
Content-Encoding, when the browser says it accepts that encoding; a twin asked for by its own
name is sent the same way, or not at all. Every answer says "Cache-Control: no-cache" and
carries an ETag and Last-Modified, so a browser checks each file at the next load and gets a
304 for what it already has; the service worker keeps the copy that plays offline.

With --lan the server listens on the network: a connection has a few seconds to send its
request and to take each part of the answer, and only so many are served at once (the rest get
a 503), so a slow or idle client cannot hold the server.
"""

import argparse
import email.utils
import http.server
import io
import os
import re
import socket
import stat
import subprocess
import sys
import threading
import time
import urllib.parse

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

BUSY = (b"HTTP/1.0 503 Service Unavailable\r\nContent-Length: 0\r\nRetry-After: 1\r\n"
        b"Connection: close\r\n\r\n")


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


def content_type(name):
    return TYPES.get(os.path.splitext(name)[1].lower(), "application/octet-stream")


class Site:
    """The site folder, and which of its files a URL path names."""

    def __init__(self, folder):
        self.root = os.path.realpath(folder)

    def parts(self, url_path):
        """The path's names, or None when it names no file of the site (a dot name, a
        separator or NUL inside a name, a bad escape)."""
        try:
            path = urllib.parse.unquote(url_path, errors="strict")
        except UnicodeDecodeError:
            return None
        names = [n for n in path.split("/") if n]
        if any(n.startswith(".") or "\\" in n or "\0" in n for n in names):
            return None
        return names

    def real(self, names):
        """The real path of the site's entry with these names, if it is inside the folder and
        no name on the way to it (after symlinks) starts with a dot; else None."""
        real = os.path.realpath(os.path.join(self.root, *names))
        if real == self.root:
            return real
        rel = os.path.relpath(real, self.root)
        if rel.startswith("..") or os.path.isabs(rel):
            return None
        if any(n.startswith(".") for n in rel.split(os.sep)):
            return None
        return real


def open_regular(path):
    """The file open for reading and its stat, or None when it is not a regular file. Opened
    without blocking, so a FIFO cannot hold the thread, and checked on the open file itself."""
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK | getattr(os, "O_NOFOLLOW", 0))
    except OSError:
        return None
    st = os.fstat(fd)
    if not stat.S_ISREG(st.st_mode):
        os.close(fd)
        return None
    os.set_blocking(fd, True)
    return os.fdopen(fd, "rb"), st


def etag(st, encoding):
    return f'"{st.st_size:x}-{st.st_mtime_ns:x}{"-" + encoding if encoding else ""}"'


def not_modified(headers, tag, st):
    """Whether the browser's copy (If-None-Match, else If-Modified-Since) is still this file."""
    inm = headers.get("If-None-Match")
    if inm is not None:
        tags = [t.strip() for t in inm.split(",")]
        return "*" in tags or any(t.removeprefix("W/") == tag for t in tags)
    ims = headers.get("If-Modified-Since")
    if ims:
        try:
            when = email.utils.parsedate_to_datetime(ims).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        return int(st.st_mtime) <= when
    return False


class DeadlineReader(io.RawIOBase):
    """The connection's incoming bytes, with a deadline for the whole request on top of the
    socket's own timeout for each read: a client sending a byte now and then cannot keep the
    connection forever."""

    def __init__(self, sock, seconds):
        super().__init__()
        self.sock = sock
        self.seconds = seconds
        self.deadline = time.monotonic() + seconds

    def readable(self):
        return True

    def readinto(self, buffer):
        left = self.deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the request took too long")
        self.sock.settimeout(min(left, self.seconds))
        return self.sock.recv_into(buffer)


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "bloompot-serve"

    def setup(self):
        self.timeout = self.server.timeout_seconds
        super().setup()
        self.rfile.close()
        self.rfile = io.BufferedReader(DeadlineReader(self.connection, self.timeout))

    def do_GET(self):
        f = self.send_head()
        if f:
            try:
                while chunk := f.read(64 * 1024):
                    self.wfile.write(chunk)
            finally:
                f.close()

    def do_HEAD(self):
        f = self.send_head()
        if f:
            f.close()

    def send_head(self):
        site = self.server.site
        url_path = urllib.parse.urlsplit(self.path).path
        names = site.parts(url_path)
        if names is None:
            return self.missing()
        twin = names and next(((n, s) for n, s in ENCODINGS if names[-1].endswith(s)), None)
        can = accepted(self.headers.get("Accept-Encoding"))
        if twin:
            # Asked for by its own name: it is the same file in that encoding, so it can only be
            # sent as such, to a browser that takes that encoding.
            name, suffix = twin
            if name not in can:
                return self.missing()
            real = site.real(names)
            opened = real and open_regular(real)
            if not opened:
                return self.missing()
            return self.answer(opened, content_type(names[-1][: -len(suffix)]), name)
        real = site.real(names)
        if real is None:
            return self.missing()
        if os.path.isdir(real):
            if not url_path.endswith("/"):
                self.send_response(301)
                self.send_header("Location", url_path + "/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            names = names + ["index.html"]
            real = site.real(names)
            if real is None:
                return self.missing()
        for name, suffix in ENCODINGS:
            if name in can:
                twin_real = site.real(names[:-1] + [names[-1] + suffix])
                opened = twin_real and open_regular(twin_real)
                if opened:
                    return self.answer(opened, content_type(names[-1]), name)
        opened = open_regular(real)
        if not opened:
            return self.missing()
        return self.answer(opened, content_type(names[-1]), None)

    def missing(self):
        self.send_error(404, "not found")
        return None

    def answer(self, opened, ctype, encoding):
        f, st = opened
        tag = etag(st, encoding)
        fresh = not_modified(self.headers, tag, st)
        self.send_response(304 if fresh else 200)
        if not fresh:
            self.send_header("Content-Type", ctype)
            self.send_header("Content-Length", str(st.st_size))
            if encoding:
                self.send_header("Content-Encoding", encoding)
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        if fresh:
            f.close()
            return None
        return f

    def log_message(self, fmt, *args):
        if not self.server.quiet:
            super().log_message(fmt, *args)


class SiteServer(http.server.ThreadingHTTPServer):
    """One thread per connection, at most max_connections at once."""

    daemon_threads = True

    def __init__(self, address, site, timeout_seconds=10.0, max_connections=32, quiet=False):
        super().__init__(address, SiteHandler)
        self.site = site
        self.timeout_seconds = timeout_seconds
        self.quiet = quiet
        self.slots = threading.BoundedSemaphore(max_connections)

    def process_request(self, request, client_address):
        if not self.slots.acquire(blocking=False):
            try:
                request.settimeout(1)
                request.sendall(BUSY)
            except OSError:
                pass
            self.shutdown_request(request)
            return
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()

    def handle_error(self, request, client_address):
        # A client that went away or fell silent is no fault of the server's.
        if isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError, socket.timeout)):
            return
        super().handle_error(request, client_address)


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
    p.add_argument("--timeout", type=float, default=10.0,
                   help="seconds a connection has to send its request, and to take each part of the answer")
    p.add_argument("--max-connections", type=int, default=32,
                   help="connections served at once; more get a 503")
    a = p.parse_args()
    site = os.path.abspath(a.dir)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve: no site in {site}; build it first with: bash scripts/web.sh")
    if a.timeout <= 0 or a.max_connections < 1:
        sys.exit("serve: --timeout and --max-connections must be positive")
    host = "0.0.0.0" if a.lan else "127.0.0.1"
    server = SiteServer((host, a.port), Site(site), a.timeout, a.max_connections, a.quiet)
    print(f"Serving {site}", flush=True)
    print(f"  on this machine: http://127.0.0.1:{server.server_port}/", flush=True)
    if a.lan:
        for addr in lan_addresses():
            print(f"  on the network:  http://{addr}:{server.server_port}/", flush=True)
        print("  Anyone on these networks can load the site (only its files, nothing else of this"
              " machine) while this runs.", flush=True)
        print("  (over plain http on the network a phone plays and keeps its progress, but it"
              " installs the game and plays it offline only from a secure origin: see"
              " docs/web.md, \"Where to play it\")", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
