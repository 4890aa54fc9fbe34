#!/usr/bin/env python3
"""Finishes the web build in OUT: writes the page and its service worker with the build's version
and the list of files to keep for offline play, and puts a gzip-compressed copy (NAME.gz) next to
every file that compresses, for servers that send precompressed files (tools/web/serve.py does;
so can most static hosts). The version is a digest of what the build serves, so an unchanged
build keeps its version and a changed one gets a new one. Standard library only; deterministic.

Usage: python3 tools/web/finish.py WEB_SOURCE_FOLDER OUT_FOLDER
"""

import gzip
import hashlib
import json
import os
import sys

# What the page loads, all of it kept for offline play.
KEPT = ["index.html", "quillbrook.js", "quillbrook.wasm", "quillbrook.data", "manifest.webmanifest",
        "icon.svg", "icon-192.png", "icon-512.png"]
# Written here from the sources; the rest is already in OUT.
TEMPLATES = ["index.html", "sw.js"]
# Already compressed formats gain nothing.
COMPRESSED_ALREADY = (".png",)


def version_of(source, out):
    digest = hashlib.sha256()
    for name in KEPT:
        path = os.path.join(source if name in TEMPLATES else out, name)
        with open(path, "rb") as f:
            digest.update(name.encode() + b"\0" + f.read())
    with open(os.path.join(source, "sw.js"), "rb") as f:
        digest.update(f.read())
    return digest.hexdigest()[:16]


def write_templates(source, out, version):
    values = {"@VERSION@": version, "@FILES@": json.dumps(KEPT)}
    for name in TEMPLATES:
        with open(os.path.join(source, name), encoding="utf-8") as f:
            text = f.read()
        for placeholder, value in values.items():
            text = text.replace(placeholder, value)
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)


def compress(out):
    """Writes NAME.gz next to each file that shrinks; returns (plain bytes, bytes over the wire)."""
    plain = sent = 0
    for name in KEPT + ["sw.js"]:
        path = os.path.join(out, name)
        with open(path, "rb") as f:
            data = f.read()
        plain += len(data)
        packed = gzip.compress(data, compresslevel=9, mtime=0)
        if name.endswith(COMPRESSED_ALREADY) or len(packed) >= len(data):
            sent += len(data)
            if os.path.exists(path + ".gz"):
                os.remove(path + ".gz")
            continue
        with open(path + ".gz", "wb") as f:
            f.write(packed)
        sent += len(packed)
    return plain, sent


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    source, out = sys.argv[1], sys.argv[2]
    version = version_of(source, out)
    write_templates(source, out, version)
    plain, sent = compress(out)
    print(f"web build {version} in {out}: {plain / 1048576:.1f} MB of files, "
          f"{sent / 1048576:.1f} MB to download compressed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
