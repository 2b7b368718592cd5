#!/usr/bin/python3
"""Serves the built site as a web server should: each file in the encoding that the browser takes, from
the compressed copy beside it, and the files of a build as never changing.

usage: serve.py SITE_FOLDER HOST PORT [CERTIFICATE KEY]

A port of 0 takes any free one; the first line written says which. With a certificate and its key, in PEM
files, it answers over HTTPS: a browser plays the page's sound from its audio thread only for a page that
came over HTTPS or from its own machine.
"""

import email.utils
import http.server
import os
import ssl
import sys
from functools import partial
from pathlib import Path

# In the order of preference, with the suffix of the copy that build_site.py writes.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    # Else the browser cannot compile it as it arrives.
    ".wasm": "application/wasm",
    ".png": "image/png",
    ".ttf": "font/ttf",
}
# What the page names as its manifest, which a phone reads to put the game on its home screen.
MANIFEST = "manifest.json"
# The folder of a build is named after its contents, so what is in it never changes.
FOREVER = "public, max-age=31536000, immutable"
# The page and what is asked for by a name of its own are asked about again at each visit.
AGAIN = "no-cache"


def accepted_encodings(header):
    encodings = set()
    for item in header.split(","):
        name, _, quality = item.strip().partition(";q=")
        if name and quality.strip() not in ("0", "0.0", "0.00", "0.000"):
            encodings.add(name.strip())
    return encodings


def type_of(path):
    if path.name == MANIFEST:
        return "application/manifest+json"
    return TYPES.get(path.suffix, "application/octet-stream")


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def send_head(self):
        path = Path(self.translate_path(self.path))
        if path.is_dir():
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()
            path = path / "index.html"
        if not path.is_file():
            self.send_error(404)
            return None

        sent, encoding = path, None
        accepted = accepted_encodings(self.headers.get("Accept-Encoding", ""))
        for name, suffix in ENCODINGS:
            copy = path.with_name(path.name + suffix)
            if name in accepted and copy.is_file():
                sent, encoding = copy, name
                break

        modified = int(path.stat().st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since and not self.headers.get("If-None-Match"):
            try:
                if int(email.utils.parsedate_to_datetime(since).timestamp()) >= modified:
                    self.send_response(304)
                    self.send_common_headers(path, modified)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass

        file = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", type_of(path))
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_common_headers(path, modified)
        self.end_headers()
        return file

    def send_common_headers(self, path, modified):
        self.send_header("Last-Modified", self.date_time_string(modified))
        is_build = path.parent.resolve() != Path(self.directory).resolve()
        self.send_header("Cache-Control", FOREVER if is_build else AGAIN)
        # Caches between keep the copies of each encoding apart.
        self.send_header("Vary", "Accept-Encoding")

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    """Each connection is served on a thread of its own, which makes its TLS handshake too: a client that
    connects and says nothing, such as a phone that lost its network in the middle, holds up only itself."""

    daemon_threads = True
    # Past the round trips of a handshake over a slow phone's network.
    HANDSHAKE_SECONDS = 20

    def __init__(self, address, handler, tls=None):
        self.tls = tls
        super().__init__(address, handler)

    def finish_request(self, request, client_address):
        if not self.tls:
            return super().finish_request(request, client_address)
        request.settimeout(self.HANDSHAKE_SECONDS)
        with self.tls.wrap_socket(request, server_side=True) as connection:
            connection.settimeout(None)
            super().finish_request(connection, client_address)

    def handle_error(self, request, client_address):
        # A client that goes away, or that does not speak TLS, leaves as it came.
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError, ssl.SSLError)):
            super().handle_error(request, client_address)


def main(site, host, port, certificate=None, key=None):
    tls = None
    if certificate:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(certificate, key)
    with Server((host, int(port)), partial(Handler, directory=site), tls) as server:
        print(f"Serving on port {server.server_address[1]}", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except KeyboardInterrupt:
        pass
