#!/usr/bin/env python3
"""Draws the page's icon (a workshop by the river with a gold coin) into OUT/icon.svg and the
PNG sizes the web manifest and home screens ask for. One list of shapes serves both, so the
pictures match. Standard library only; deterministic.

Usage: python3 tools/web/make_icon.py OUT_FOLDER
"""

import os
import struct
import sys
import zlib

# Shapes in units of the icon's side (0..1), drawn in order.
SHAPES = [
    ("round_rect", (0.0, 0.0, 1.0, 1.0, 0.18), "#5fa35a"),
    ("polygon", [(0.0, 0.70), (0.35, 0.62), (0.70, 0.74), (1.0, 0.66), (1.0, 1.0), (0.0, 1.0)], "#4a9fd8"),
    ("polygon", [(0.0, 0.80), (0.40, 0.73), (0.72, 0.84), (1.0, 0.78), (1.0, 1.0), (0.0, 1.0)], "#3a86c0"),
    ("polygon", [(0.22, 0.42), (0.70, 0.42), (0.70, 0.70), (0.22, 0.70)], "#f6ead8"),
    ("polygon", [(0.14, 0.45), (0.46, 0.20), (0.78, 0.45)], "#c0583a"),
    ("polygon", [(0.40, 0.52), (0.52, 0.52), (0.52, 0.70), (0.40, 0.70)], "#6b4a36"),
    ("polygon", [(0.27, 0.50), (0.35, 0.50), (0.35, 0.58), (0.27, 0.58)], "#f2b431"),
    ("circle", (0.76, 0.26, 0.15), "#c98a1c"),
    ("circle", (0.76, 0.26, 0.12), "#f2b431"),
    ("polygon", [(0.74, 0.18), (0.78, 0.18), (0.78, 0.34), (0.74, 0.34)], "#c98a1c"),
]

PNG_SIZES = (192, 512)


def rgb(color):
    return tuple(int(color[i:i + 2], 16) for i in (1, 3, 5))


def svg_text():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">']
    for kind, shape, color in SHAPES:
        if kind == "round_rect":
            x, y, w, h, r = (v * 512 for v in shape)
            parts.append(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{color}"/>')
        elif kind == "circle":
            cx, cy, r = (v * 512 for v in shape)
            parts.append(f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{color}"/>')
        else:
            points = " ".join(f"{x * 512:g},{y * 512:g}" for x, y in shape)
            parts.append(f'<polygon points="{points}" fill="{color}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def inside(kind, shape, x, y):
    if kind == "round_rect":
        left, top, w, h, r = shape
        if not (left <= x <= left + w and top <= y <= top + h):
            return False
        dx = max(left + r - x, 0.0, x - (left + w - r))
        dy = max(top + r - y, 0.0, y - (top + h - r))
        return dx * dx + dy * dy <= r * r
    if kind == "circle":
        cx, cy, r = shape
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    # Even-odd rule.
    result = False
    count = len(shape)
    for i in range(count):
        x1, y1 = shape[i]
        x2, y2 = shape[(i + 1) % count]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            result = not result
    return result


def bounds(kind, shape):
    if kind == "round_rect":
        return shape[0], shape[1], shape[0] + shape[2], shape[1] + shape[3]
    if kind == "circle":
        cx, cy, r = shape
        return cx - r, cy - r, cx + r, cy + r
    xs = [p[0] for p in shape]
    ys = [p[1] for p in shape]
    return min(xs), min(ys), max(xs), max(ys)


def render(size, samples=2):
    """RGBA rows: each pixel the average of samples x samples points, transparent outside."""
    pixels = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    offsets = [(i + 0.5) / samples for i in range(samples)]
    weight = 1.0 / (samples * samples)
    for kind, shape, color in SHAPES:
        red, green, blue = rgb(color)
        left, top, right, bottom = bounds(kind, shape)
        for py in range(max(0, int(top * size)), min(size, int(bottom * size) + 1)):
            row = pixels[py]
            for px in range(max(0, int(left * size)), min(size, int(right * size) + 1)):
                cover = sum(weight for oy in offsets for ox in offsets
                            if inside(kind, shape, (px + ox) / size, (py + oy) / size))
                if cover == 0.0:
                    continue
                r0, g0, b0, a0 = row[px]
                alpha = cover + a0 * (1.0 - cover)
                mix = cover / alpha
                row[px] = (r0 + (red - r0) * mix, g0 + (green - g0) * mix, b0 + (blue - b0) * mix, alpha)
    return pixels


def png_bytes(pixels):
    size = len(pixels)
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((round(r), round(g), round(b), round(a * 255)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "icon.svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg_text())
    script_time = os.path.getmtime(__file__)
    for size in PNG_SIZES:
        path = os.path.join(out, f"icon-{size}.png")
        if os.path.exists(path) and os.path.getmtime(path) >= script_time:
            continue
        with open(path, "wb") as f:
            f.write(png_bytes(render(size)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
