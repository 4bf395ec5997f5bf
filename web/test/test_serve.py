"""web/serve.py against 127.0.0.1: what it serves and refuses from a site folder with hostile
entries, its validators, and its hold on idle, slow and too many connections."""

import http.client
import os
import re
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "serve.py")


class Served:
    """serve.py on a free port of 127.0.0.1, on a folder of its own."""

    def __init__(self, folder, *options):
        self.proc = subprocess.Popen([sys.executable, SERVE, "0", "--dir", folder, "--quiet", *options],
                                     stdout=subprocess.PIPE, text=True)
        for line in self.proc.stdout:
            m = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
            if m:
                self.port = int(m.group(1))
                return
        raise RuntimeError("serve.py did not start")

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)
        self.proc.stdout.close()

    def get(self, path, headers=None, method="GET"):
        c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            c.request(method, path, headers=headers or {})
            r = c.getresponse()
            return r.status, dict(r.getheaders()), r.read()
        finally:
            c.close()

    def connect(self):
        return socket.create_connection(("127.0.0.1", self.port), timeout=10)


def make_site(root):
    """A site with twins, dot names, symlinks in and out, a FIFO and a folder."""
    site = os.path.join(root, "site")
    os.makedirs(os.path.join(site, "sub"))
    os.makedirs(os.path.join(site, ".git"))
    os.makedirs(os.path.join(root, "elsewhere"))
    files = {
        "index.html": b"<p>index</p>",
        "page.js": b"raw script",
        "page.js.br": b"brotli script",
        "page.js.gz": b"gzip script",
        ".secret": b"dot file",
        ".git/config": b"dot folder",
        "sub/a.txt": b"in a folder",
    }
    for name, data in files.items():
        with open(os.path.join(site, name), "wb") as f:
            f.write(data)
    with open(os.path.join(root, "outside.txt"), "wb") as f:
        f.write(b"outside the site")
    with open(os.path.join(root, "elsewhere", "b.txt"), "wb") as f:
        f.write(b"outside, through a folder")
    os.symlink(os.path.join(root, "outside.txt"), os.path.join(site, "link-out"))
    os.symlink(os.path.join(root, "elsewhere"), os.path.join(site, "folder-out"))
    os.symlink("page.js", os.path.join(site, "link-in"))
    os.symlink(".secret", os.path.join(site, "link-dot"))
    os.symlink(os.path.join(root, "outside.txt"), os.path.join(site, "out.js.br"))
    os.mkfifo(os.path.join(site, "fifo"))
    return site


BR = {"Accept-Encoding": "gzip, deflate, br"}
GZ = {"Accept-Encoding": "gzip"}

# name, path, request headers, status, Content-Encoding, body
CASES = [
    ("root", "/", {}, 200, None, b"<p>index</p>"),
    ("file", "/index.html", {}, 200, None, b"<p>index</p>"),
    ("query ignored", "/page.js?seed=3", {}, 200, None, b"raw script"),
    ("brotli twin chosen", "/page.js", BR, 200, "br", b"brotli script"),
    ("gzip twin chosen", "/page.js", GZ, 200, "gzip", b"gzip script"),
    ("no encoding accepted", "/page.js", {"Accept-Encoding": "br;q=0"}, 200, None, b"raw script"),
    ("twin by name", "/page.js.br", BR, 200, "br", b"brotli script"),
    ("twin by name, encoding refused", "/page.js.br", GZ, 404, None, None),
    ("gzip twin by name, no encoding", "/page.js.gz", {}, 404, None, None),
    ("twin symlinked out", "/out.js.br", BR, 404, None, None),
    ("dot file", "/.secret", {}, 404, None, None),
    ("dot folder", "/.git/config", {}, 404, None, None),
    ("escaped dot file", "/%2esecret", {}, 404, None, None),
    ("parent", "/../outside.txt", {}, 404, None, None),
    ("escaped parent", "/%2e%2e/outside.txt", {}, 404, None, None),
    ("parent inside", "/sub/../index.html", {}, 404, None, None),
    ("escaped slash", "/..%2foutside.txt", {}, 404, None, None),
    ("NUL", "/page.js%00", {}, 404, None, None),
    ("bad escape", "/%ff%fe", {}, 404, None, None),
    ("symlink out", "/link-out", {}, 404, None, None),
    ("folder symlink out", "/folder-out/b.txt", {}, 404, None, None),
    ("symlink in", "/link-in", {}, 200, None, b"raw script"),
    ("symlink to a dot file", "/link-dot", {}, 404, None, None),
    ("FIFO", "/fifo", {}, 404, None, None),
    ("folder", "/sub", {}, 301, None, None),
    ("folder without index", "/sub/", {}, 404, None, None),
    ("file in a folder", "/sub/a.txt", {}, 200, None, b"in a folder"),
    ("missing", "/nothing.js", {}, 404, None, None),
]


class Files(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory(prefix="bloompot-serve-")
        cls.server = Served(make_site(cls.tmp.name))

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.tmp.cleanup()

    def test_what_is_served(self):
        for name, path, headers, status, encoding, body in CASES:
            with self.subTest(name):
                got, h, data = self.server.get(path, headers)
                self.assertEqual(got, status, path)
                self.assertEqual(h.get("Content-Encoding"), encoding)
                if body is not None:
                    self.assertEqual(data, body)
                    self.assertEqual(h["Content-Length"], str(len(body)))
                if status == 404:
                    self.assertNotIn(b"outside", data)
                    self.assertNotIn(b"dot f", data)

    def test_a_twin_keeps_the_type_of_its_file(self):
        _, h, _ = self.server.get("/page.js.br", BR)
        self.assertEqual(h["Content-Type"], "text/javascript; charset=utf-8")

    def test_validators(self):
        for name, headers in [("plain", {}), ("brotli", BR)]:
            with self.subTest(name):
                status, h, _ = self.server.get("/page.js", headers)
                self.assertEqual(status, 200)
                tag, modified = h["ETag"], h["Last-Modified"]
                cases = [
                    ("same tag", {"If-None-Match": tag}, 304),
                    ("tag in a list", {"If-None-Match": f'"x", W/{tag}'}, 304),
                    ("any tag", {"If-None-Match": "*"}, 304),
                    ("other tag", {"If-None-Match": '"other"'}, 200),
                    ("tag wins over date", {"If-None-Match": '"other"', "If-Modified-Since": modified}, 200),
                    ("same date", {"If-Modified-Since": modified}, 304),
                    ("older date", {"If-Modified-Since": "Mon, 01 Jan 2001 00:00:00 GMT"}, 200),
                    ("bad date", {"If-Modified-Since": "yesterday"}, 200),
                ]
                for case, extra, want in cases:
                    with self.subTest(case):
                        got, h2, data = self.server.get("/page.js", {**headers, **extra})
                        self.assertEqual(got, want)
                        self.assertEqual(h2["ETag"], tag)
                        if want == 304:
                            self.assertEqual(data, b"")

    def test_the_tag_names_the_encoding(self):
        tags = {self.server.get("/page.js", h)[1]["ETag"] for h in ({}, BR, GZ)}
        self.assertEqual(len(tags), 3)

    def test_head_sends_no_body(self):
        status, h, data = self.server.get("/page.js", {}, method="HEAD")
        self.assertEqual((status, h["Content-Length"], data), (200, "10", b""))


def closed_by_server(sock):
    """Reads until the server ends the connection; what it sent."""
    got = b""
    while chunk := sock.recv(4096):
        got += chunk
    return got


class Connections(unittest.TestCase):
    """Against a server with a 1-second hold and room for two connections at once."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="bloompot-serve-")
        self.server = Served(make_site(self.tmp.name), "--timeout", "1", "--max-connections", "2")

    def tearDown(self):
        self.server.stop()
        self.tmp.cleanup()

    def test_an_idle_connection_is_closed(self):
        with self.server.connect() as s:
            self.assertNotIn(b"200", closed_by_server(s))

    def test_a_half_sent_request_is_closed(self):
        with self.server.connect() as s:
            s.sendall(b"GET /index.html HTTP/1.0\r\nHost: x")
            self.assertNotIn(b"200", closed_by_server(s))

    def test_a_request_sent_a_byte_at_a_time_is_closed(self):
        # Each byte comes well within the hold for one read; the request as a whole does not.
        with self.server.connect() as s:
            line = b"GET /index.html HTTP/1.0\r\nX-Slow: " + b"a" * 100
            try:
                for i in range(len(line)):
                    s.sendall(line[i:i + 1])
                    time.sleep(0.1)
                self.fail("the server kept a slow request for 10 s")
            except (BrokenPipeError, ConnectionResetError):
                pass

    def test_connections_beyond_the_bound_are_refused_until_one_ends(self):
        held = [self.server.connect() for _ in range(2)]
        try:
            # Both are being served (idle, waiting for their requests; the server takes
            # connections in order): a third is turned away.
            with self.server.connect() as s:
                s.sendall(b"GET / HTTP/1.0\r\n\r\n")
                self.assertTrue(closed_by_server(s).startswith(b"HTTP/1.0 503"))
        finally:
            for s in held:
                s.close()
        for _ in range(50):
            status = self.server.get("/")[0]
            if status == 200:
                break
            time.sleep(0.1)
        self.assertEqual(status, 200)


if __name__ == "__main__":
    unittest.main()
