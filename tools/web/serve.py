#!/usr/bin/env python3
"""Serves the web build (build/web/) on 127.0.0.1 with Python's own static file server, with the
types the page needs (WebAssembly, the web manifest) and no caching, so a rebuilt game is what a
reload gets. Prints the address, then serves until interrupted.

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

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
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
