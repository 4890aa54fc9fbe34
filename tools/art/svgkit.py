"""Tiny SVG writer shared by the art scripts.

Only the parts of SVG that the game's rasteriser draws: paths, rects, circles, ellipses,
polygons, linear and radial gradients with percentage coordinates, opacity, transforms.
No text, filters, masks, CSS or external references.
"""

import math

OUTLINE = "#5B3A29"


def _n(v):
    """Short, stable number formatting so regenerating gives identical files."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex(*[x + (y - x) * t for x, y in zip(ra, rb)])


def shade(c, f):
    """f < 0 darkens towards a warm brown, f > 0 lightens towards cream."""
    if f < 0:
        return mix(c, "#3A2418", -f)
    return mix(c, "#FFFBF2", f)


class Svg:
    def __init__(self, w=256, h=256, mono=None):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0
        # A silhouette: every fill and stroke becomes this one colour.
        self.mono = mono

    # -- paint ----------------------------------------------------------------
    def _c(self, c):
        if c is None or c == "none":
            return "none"
        if self.mono:
            return self.mono
        return c

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        if self.mono:
            return self.mono
        self._ids += 1
        gid = f"g{self._ids}"
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{st}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        if self.mono:
            return self.mono
        self._ids += 1
        gid = f"g{self._ids}"
        st = "".join(self._stop(s) for s in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{st}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(s):
        off, col = s[0], s[1]
        o = f' stop-opacity="{s[2]:.2f}"' if len(s) > 2 else ""
        return f'<stop offset="{off}" stop-color="{col}"{o}/>'

    def _style(self, fill, stroke, sw, opacity, extra=""):
        a = [f'fill="{self._c(fill)}"']
        if stroke:
            a.append(f'stroke="{self._c(stroke)}" stroke-width="{_n(sw or 2)}" '
                     f'stroke-linejoin="round" stroke-linecap="round"')
        if opacity is not None and opacity < 1:
            a.append(f'opacity="{opacity:.2f}"')
        if extra:
            a.append(extra)
        return " ".join(a)

    # -- shapes ---------------------------------------------------------------
    def poly(self, pts, fill, stroke=None, sw=None, opacity=None):
        p = " ".join(f"{_n(x)},{_n(y)}" for x, y in pts)
        self.body.append(f'<polygon points="{p}" {self._style(fill, stroke, sw, opacity)}/>')

    def line(self, pts, stroke, sw=2, opacity=None):
        p = " ".join(f"{_n(x)},{_n(y)}" for x, y in pts)
        self.body.append(f'<polyline points="{p}" {self._style("none", stroke, sw, opacity)}/>')

    def path(self, d, fill, stroke=None, sw=None, opacity=None):
        self.body.append(f'<path d="{d}" {self._style(fill, stroke, sw, opacity)}/>')

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=None, opacity=None):
        r = f' rx="{_n(rx)}"' if rx else ""
        self.body.append(f'<rect x="{_n(x)}" y="{_n(y)}" width="{_n(w)}" height="{_n(h)}"{r} '
                         f'{self._style(fill, stroke, sw, opacity)}/>')

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, opacity=None):
        self.body.append(f'<circle cx="{_n(cx)}" cy="{_n(cy)}" r="{_n(r)}" '
                         f'{self._style(fill, stroke, sw, opacity)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, opacity=None):
        self.body.append(f'<ellipse cx="{_n(cx)}" cy="{_n(cy)}" rx="{_n(rx)}" ry="{_n(ry)}" '
                         f'{self._style(fill, stroke, sw, opacity)}/>')

    def star(self, cx, cy, r, fill, points=5, inner=0.45, rot=-90, stroke=None, sw=None, opacity=None):
        pts = []
        for i in range(points * 2):
            rr = r if i % 2 == 0 else r * inner
            a = math.radians(rot + i * 180 / points)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.poly(pts, fill, stroke, sw, opacity)

    def sparkle(self, cx, cy, r, fill="#FFFFFF", opacity=0.9):
        """A four-pointed glint."""
        self.star(cx, cy, r, fill, points=4, inner=0.28, rot=-90, opacity=opacity)

    # -- groups ---------------------------------------------------------------
    def open(self, transform=None, opacity=None):
        a = []
        if transform:
            a.append(f'transform="{transform}"')
        if opacity is not None and opacity < 1:
            a.append(f'opacity="{opacity:.2f}"')
        self.body.append("<g " + " ".join(a) + ">" if a else "<g>")

    def close(self):
        self.body.append("</g>")

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        return head + "\n" + (defs + "\n" if defs else "") + "\n".join(self.body) + "\n</svg>\n"


def matrix(a, b, c, d, e, f):
    return f"matrix({a:.4f} {b:.4f} {c:.4f} {d:.4f} {e:.2f} {f:.2f})"


def arc_path(cx, cy, r, a0, a1, steps=12):
    """Points along a circle arc (degrees), handy for polygons."""
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts
