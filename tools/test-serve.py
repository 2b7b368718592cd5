#!/usr/bin/python3
"""What serve.py answers, on a small site of its own and on the built one.

usage: test-serve.py [SITE_FOLDER]

Without SITE_FOLDER, the built site's case is skipped.
"""

import gzip
import http.client
import socket
import ssl
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import brotli

SERVER = Path(__file__).resolve().parent / "serve.py"
BUILT_SITE = None


class Server:
    """serve.py on a free port of this machine, for as long as the `with` lasts."""

    def __init__(self, site, certificate=None, key=None):
        self.site = site
        self.tls = [certificate, key] if certificate else []
        # Trusting the certificate itself, as a phone does once it has been told to.
        self.context = ssl.create_default_context(cafile=certificate) if certificate else None
        if self.context:
            self.context.check_hostname = False

    def __enter__(self):
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([sys.executable, SERVER, self.site, "127.0.0.1", "0", *self.tls],
                                        stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.port = int(self.process.stdout.readline().split()[-1])
        return self

    def __exit__(self, *_):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()
        self.log.close()

    def logged(self):
        self.log.seek(0)
        return self.log.read()

    def get(self, path, encodings=""):
        connection = (http.client.HTTPSConnection("127.0.0.1", self.port, timeout=10, context=self.context)
                      if self.context else http.client.HTTPConnection("127.0.0.1", self.port, timeout=10))
        try:
            connection.request("GET", path, headers={"Accept-Encoding": encodings} if encodings else {})
            response = connection.getresponse()
            return response.status, dict(response.getheaders()), response.read()
        finally:
            connection.close()


class SmallSite(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        site = Path(cls.folder.name)
        build = site / "0123456789"
        build.mkdir()
        cls.plain = {
            "index.html": b"<!doctype html><title>page</title>" * 40,
            "manifest.json": b'{"name": "page"}',
            "0123456789/dizerod.wasm": b"\0asm\1\0\0\0" * 300,
            "0123456789/dizerod.data": b"data" * 500,
            "0123456789/levels.json": b'{"levels": []}',
            # More than the connection holds on its way, so that the server is still sending when it goes.
            "large.data": bytes(16 * 1024 * 1024),
        }
        for name, data in cls.plain.items():
            (site / name).write_bytes(data)
        # Copies as the site's build writes them: both for the page and the game, gzip alone for the data.
        for name in ["index.html", "0123456789/dizerod.wasm"]:
            (site / f"{name}.br").write_bytes(brotli.compress(cls.plain[name]))
        for name in ["index.html", "0123456789/dizerod.wasm", "0123456789/dizerod.data"]:
            (site / f"{name}.gz").write_bytes(gzip.compress(cls.plain[name]))
        cls.server = Server(site).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__()
        cls.folder.cleanup()

    def test_each_file_comes_in_the_best_encoding_that_the_browser_takes_with_the_type_of_the_file(self):
        wasm, html, data = "0123456789/dizerod.wasm", "index.html", "0123456789/dizerod.data"
        # The path asked for, the browser's Accept-Encoding, the file answered, its encoding and its type.
        cases = [
            (f"/{wasm}", "gzip, deflate, br", wasm, "br", "application/wasm"),
            (f"/{wasm}", "br;q=0, gzip", wasm, "gzip", "application/wasm"),
            (f"/{wasm}", "gzip;q=1.0", wasm, "gzip", "application/wasm"),
            (f"/{wasm}", "", wasm, None, "application/wasm"),
            (f"/{wasm}", "deflate", wasm, None, "application/wasm"),
            ("/", "br", html, "br", "text/html; charset=utf-8"),
            (f"/{html}", "gzip", html, "gzip", "text/html; charset=utf-8"),
            (f"/{data}", "gzip, br", data, "gzip", "application/octet-stream"),
            ("/manifest.json", "gzip, br", "manifest.json", None, "application/manifest+json"),
            ("/0123456789/levels.json", "gzip, br", "0123456789/levels.json", None, "application/json"),
        ]
        decode = {"br": brotli.decompress, "gzip": gzip.decompress, None: bytes}
        for path, encodings, name, encoding, kind in cases:
            with self.subTest(path=path, encodings=encodings):
                status, headers, body = self.server.get(path, encodings)
                self.assertEqual(status, 200)
                self.assertEqual(headers.get("Content-Encoding"), encoding)
                self.assertEqual(headers["Content-Type"], kind)
                self.assertEqual(headers["Vary"], "Accept-Encoding")
                self.assertEqual(int(headers["Content-Length"]), len(body))
                self.assertEqual(decode[encoding](body), self.plain[name])

    def test_a_build_is_kept_for_good_and_the_files_beside_the_page_are_asked_about_again(self):
        cases = [
            ("/0123456789/dizerod.wasm", "public, max-age=31536000, immutable"),
            ("/0123456789/levels.json", "public, max-age=31536000, immutable"),
            ("/", "no-cache"),
            ("/index.html", "no-cache"),
            ("/manifest.json", "no-cache"),
        ]
        for path, cache in cases:
            with self.subTest(path=path):
                status, headers, _ = self.server.get(path, "br, gzip")
                self.assertEqual((status, headers["Cache-Control"]), (200, cache))

    def test_a_client_that_goes_away_in_the_middle_of_an_answer_leaves_no_trace_in_the_log(self):
        leave_in_the_middle_of_an_answer(self.server)
        self.assertEqual(self.server.get("/index.html")[0], 200)
        self.assertEqual(self.server.logged(), "")

    def test_what_is_not_in_the_site_is_not_found(self):
        for path in ["/missing.html", "/0123456789/missing.wasm", "/../serve.py", "/%2e%2e/serve.py"]:
            with self.subTest(path=path):
                self.assertEqual(self.server.get(path)[0], 404)


class OverHttps(unittest.TestCase):
    PAGE = b"<!doctype html><title>page</title>"

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        site = Path(cls.folder.name)
        (site / "index.html").write_bytes(cls.PAGE)
        (site / "large.data").write_bytes(bytes(16 * 1024 * 1024))
        certificate, key = site / "certificate.pem", site / "key.pem"
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                        "/CN=Dizerod", "-keyout", key, "-out", certificate], check=True, capture_output=True)
        cls.server = Server(site, certificate, key).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__()
        cls.folder.cleanup()

    def assert_answers(self):
        status, headers, body = self.server.get("/")
        self.assertEqual((status, headers["Content-Type"], body), (200, "text/html; charset=utf-8", self.PAGE))

    def test_with_a_certificate_plain_http_is_refused_and_https_still_answered(self):
        plain = http.client.HTTPConnection("127.0.0.1", self.server.port, timeout=10)
        with self.assertRaises((http.client.HTTPException, OSError)):
            plain.request("GET", "/")
            plain.getresponse()
        plain.close()
        self.assert_answers()

    def test_a_client_that_connects_and_says_nothing_holds_up_no_other(self):
        # As a phone that lost its network in the middle of the handshake.
        with socket.create_connection(("127.0.0.1", self.server.port)):
            self.assert_answers()

    def test_clients_that_go_away_leave_no_trace_in_the_log(self):
        # One in the middle of the handshake, one in the middle of an answer.
        with socket.create_connection(("127.0.0.1", self.server.port)) as silent:
            silent.sendall(b"\x16\x03\x01")
            reset(silent)
        leave_in_the_middle_of_an_answer(self.server)
        self.assert_answers()
        self.assertEqual(self.server.logged(), "")


def reset(connection):
    """Closes it at once, as a phone's network that drops does: the other side reads a reset."""
    connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
    connection.close()


def leave_in_the_middle_of_an_answer(server):
    connection = socket.create_connection(("127.0.0.1", server.port))
    if server.context:
        connection = server.context.wrap_socket(connection)
    connection.sendall(b"GET /large.data HTTP/1.1\r\nHost: here\r\n\r\n")
    connection.recv(1)
    reset(connection)


class BuiltSite(unittest.TestCase):
    def test_the_game_comes_compressed_as_webassembly(self):
        if not BUILT_SITE:
            self.skipTest("no built site given")
        [wasm] = Path(BUILT_SITE).glob("*/dizerod.wasm")
        with Server(BUILT_SITE) as server:
            status, headers, body = server.get(f"/{wasm.parent.name}/dizerod.wasm", "gzip, deflate, br")
        self.assertEqual((status, headers["Content-Type"], headers.get("Content-Encoding")),
                         (200, "application/wasm", "br"))
        self.assertEqual(brotli.decompress(body), wasm.read_bytes())


if __name__ == "__main__":
    BUILT_SITE = sys.argv[1] if len(sys.argv) > 1 else None
    unittest.main(argv=sys.argv[:1])
