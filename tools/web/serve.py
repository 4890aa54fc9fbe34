#!/usr/bin/env python3
"""Serves the web build (build/web/) on 127.0.0.1 with Python's own static file server, with the
types the page needs (WebAssembly, the web manifest), the build's precompressed copies (NAME.gz)
to browsers that take gzip, and revalidation on every request, so a rebuilt game is what a
reload gets (the page's service worker then keeps it for offline play). Prints the address, then
serves until interrupted.

Usage: python3 tools/web/serve.py [--port N] [FOLDER]
"""

import argparse
import functools
import http.server
import os
import sys

sys.dont_write_bytecode = True

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".svg": "image/svg+xml",
    }

    # Bytes of files sent (bodies only), for the browser test's measure of a visit.
    bytes_sent = 0

    def send_head(self):
        address, _, query = self.path.partition("?")
        if address.endswith("/"):
            # The folder's page, compressed like every other file.
            self.path = address + "index.html" + ("?" + query if query else "")
        plain = super().translate_path(self.path)
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        self.gzipped = accepts and os.path.isfile(plain) and os.path.isfile(plain + ".gz")
        result = super().send_head()
        if result is not None and hasattr(result, "seek"):
            Handler.bytes_sent += os.fstat(result.fileno()).st_size
        return result

    def translate_path(self, path):
        plain = super().translate_path(path)
        return plain + ".gz" if getattr(self, "gzipped", False) else plain

    def guess_type(self, path):
        return super().guess_type(path[:-3] if path.endswith(".gz") else path)

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        if getattr(self, "gzipped", False):
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):  # noqa: A002 - the base class names it so
        if os.environ.get("QB_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def make_server(folder, port):
    """A threaded server for `folder` on 127.0.0.1; port 0 takes any free one."""
    handler = functools.partial(Handler, directory=folder)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    parser = argparse.ArgumentParser(description="Serves the web build on 127.0.0.1.")
    parser.add_argument("--port", type=int, default=8080, help="port (default 8080; 0 for any free one)")
    parser.add_argument("folder", nargs="?", default=os.path.join(ROOT, "build", "web"))
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.folder, "index.html")):
        print(f"serve.py: no web build in {options.folder} (run tools/web/build.sh)", file=sys.stderr)
        return 1
    try:
        server = make_server(options.folder, options.port)
    except OSError as error:
        print(f"serve.py: port {options.port} is taken ({error}); trying a free one", file=sys.stderr)
        server = make_server(options.folder, 0)
    port = server.server_address[1]
    print(f"Quillbrook is served at http://127.0.0.1:{port}/ (open it in a browser; Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
