"""The twelve buildings of Quillbrook, six tiers each (t0 = empty plot, t5 = grandest).

Every tier shares one layout grammar (stall, cottage, two floors, three floors with a wing,
grand hall with a tower) so the town reads as one place; each building brings its own colours,
roof, sign emblem and a signature piece (water wheel, clock tower, dome...).
"""

from svgkit import Svg, OUTLINE, shade, _n
from iso import Iso, window, door, wall_sign
import emblems

FLOWERS = ["#FF6FA3", "#FFD95A", "#FFFFFF", "#B05CFF"]
STONE = "#D9D2C3"


def T(**kw):
    base = dict(wall="#FFF1D6", roof="#D9603B", trim="#FFFFFF", door="#8A5A3B", shutters=None,
                awning=("#E0584A", "#FFF6E6"), board="#FFF8EC", roof_style="gable_x", chimney=True,
                tower="round", tower_col=None, flag="#E5484D", timber=None, plot="#D8C6A4",
                texture=None, ornament=True, portico=False, shed=False)
    base.update(kw)
    return base


THEMES = {
    "teastall": T(emblem="teacup", wall="#FFF3DC", roof="#8BC34A", trim="#FFFFFF", door="#6E9A3A",
                  awning=("#F7C331", "#FFFFFF"), shutters="#8BC34A", roof_style="gable_z", tower="round",
                  tower_col="#F7C331", flag="#F7C331"),
    "bakery": T(emblem="bun", wall="#FCE6C6", roof="#D9603B", door="#9B4A2C", awning=("#E0584A", "#FFF6E6"),
                shutters="#E0584A", roof_style="gable_x", tower="round", tower_col="#F2A93B", flag="#F2A93B"),
    "mill": T(emblem="wheat", wall=STONE, roof="#6FA35A", door="#7A5535", awning=("#6FA35A", "#FFF6E6"),
              shutters="#7A5535", roof_style="gable_z", tower="windmill", tower_col="#C9BFAE", flag="#F2C14E",
              plot="#CBBE9F", texture="stone", ornament=False),
    "fishmonger": T(emblem="fish", wall="#EEF7F6", roof="#2F8FB8", door="#2F6E8C", awning=("#2F8FB8", "#FFFFFF"),
                    shutters="#F28C38", roof_style="gable_x", tower="round", tower_col="#FFFFFF", flag="#F28C38"),
    "stationers": T(emblem="quill", wall="#F3E6D0", roof="#4C5BA8", door="#2D3561", awning=("#4C5BA8", "#F3E6D0"),
                    shutters="#2D3561", roof_style="gable_z", tower="round", tower_col="#E9DDC8", flag="#8E9BD6"),
    "tailors": T(emblem="spool", wall="#FFECF1", roof="#D4588A", door="#A33D68", awning=("#D4588A", "#FFFFFF"),
                 shutters="#F6A5C0", roof_style="gable_x", tower="round", tower_col="#FFE0EA", flag="#D4588A"),
    "inn": T(emblem="moon", wall="#FFF0D8", roof="#A0522D", door="#6B3F22", awning=("#A0522D", "#FFF0D8"),
             shutters="#6B8F3A", roof_style="gable_x", timber="#7A4E2D", tower="square", ornament=False, tower_col="#FFF0D8",
             flag="#6C7BD1"),
    "boatyard": T(emblem="boat", wall="#D9A56B", roof="#5D7E8C", door="#7A4E2D", awning=("#5D7E8C", "#FFFFFF"),
                  shutters="#5D7E8C", roof_style="gable_z", tower="crane", flag="#4FB3D9", board="#FFF1DC",
                  plot="#CDB893", texture="planks", shed=True, ornament=False),
    "workshop": T(emblem="gear", wall="#D98A5F", roof="#3F8F7F", door="#5E3A22", awning=("#3F8F7F", "#FFE9C7"),
                  shutters="#3F8F7F", roof_style="gable_x", tower="chimney", flag="#3DC8FF",
                  texture="bricks"),
    "clockworks": T(emblem="clock", wall="#EADFC8", roof="#3B5F8A", door="#3B5F8A", awning=("#3B5F8A", "#F2D28A"),
                    shutters="#3B5F8A", trim="#FFF8EC", roof_style="gable_z", tower="clock", tower_col="#EADFC8",
                    flag="#D9A441", ornament=False),
    "theatre": T(emblem="bell", wall="#F6E3CB", roof="#7B4FB0", door="#C8324B", awning=("#C8324B", "#F2C14E"),
                 shutters="#C8324B", roof_style="gable_z", tower="dome", tower_col="#8A5CD1", flag="#C8324B",
                 chimney=False, portico=True),
    "observatory": T(emblem="telescope", wall="#E6E2F2", roof="#2E3A6B", door="#2E3A6B",
                     awning=("#2E3A6B", "#FFD95A"), shutters="#2E3A6B", roof_style="dome", tower="round",
                     tower_col="#E6E2F2", flag="#FFD95A", chimney=False, ornament=False),
}


def em(g, name, cx, cy, size):
    emblems.draw(g, name, cx, cy, size)


def spaced(n, width, w, margin=4):
    """Left edges of n items of width w spread over width."""
    if n == 1:
        return [(width - w) / 2]
    gap = (width - 2 * margin - n * w) / (n - 1)
    return [margin + i * (w + gap) for i in range(n)]


class Builder:
    def __init__(self, key, tier, mono=None):
        self.key, self.tier = key, tier
        self.t = THEMES[key]
        self.g = Svg(256, 256, mono)
        self.i = Iso(self.g)

    # -- ground ---------------------------------------------------------------
    def ground(self, half):
        i = self.i
        i.shadow(half * 1.55, half * 0.8, dy=4, opacity=0.22)
        if self.tier == 0:
            i.plot(half, "#C9A27A", "#A07C55", OUTLINE)
            for x, z in ((-20, 10), (12, -18), (-6, -26), (24, 14), (2, 4)):
                sx, sy = i.p(x, 3, z)
                self.g.ellipse(sx, sy, 3, 1.4, "#B08A62")
            return
        fill = self.t["plot"]
        i.plot(half, fill, shade(fill, -0.2), OUTLINE)
        # cobbles hint
        g = self.g
        g.open(i.top_m(-half, -half, 3))
        step = 11
        for a in range(1, int(2 * half / step)):
            for b in range(1, int(2 * half / step)):
                if (a + b) % 2 == 0:
                    g.rect(a * step - 3, b * step - 2, 6, 4, shade(fill, -0.07), 1.5)
        g.close()

    # -- shared pieces --------------------------------------------------------
    def main_roof(self, x0, x1, z0, z1, y, rh):
        t, i = self.t, self.i
        st = t["roof_style"]
        if st == "gable_x":
            i.gable_x(x0, x1, z0, z1, y, rh, t["roof"], t["wall"])
        elif st == "gable_z":
            i.gable_z(x0, x1, z0, z1, y, rh, t["roof"], t["wall"])
            g = self.g
            g.open(i.left_m(x0, z1, y + rh))
            cu, cv = (x1 - x0) / 2, rh * 0.55
            g.circle(cu, cv, rh * 0.2, t["trim"], OUTLINE, 1.4)
            g.circle(cu, cv, rh * 0.2 - 1.6, "#FFD86B" if self.tier >= 5 else "#8EC9E8")
            g.line([(cu - rh * 0.2, cv), (cu + rh * 0.2, cv)], t["trim"], 1)
            g.line([(cu, cv - rh * 0.2), (cu, cv + rh * 0.2)], t["trim"], 1)
            g.close()
        elif st == "dome":
            i.flat_roof(x0, x1, z0, z1, y, shade(t["wall"], -0.1))
            xm, zm = (x0 + x1) / 2, (z0 + z1) / 2
            r = min(x1 - x0, z1 - z0) * 0.36
            i.cylinder(xm, zm, r, y + 4, y + 10, t["wall"])
            sx, sy, rx, dh = i.dome(xm, zm, r + 1.5, y + 10, r * 1.2, "#C97B4A")
            g = self.g
            g.path(f"M{_n(sx - 3)} {_n(sy + 2)} L{_n(sx - 3)} {_n(sy - dh + 2)} L{_n(sx + 3)} {_n(sy - dh + 2)} "
                   f"L{_n(sx + 3)} {_n(sy + 2)} Z", "#1F2747", OUTLINE, 1.2)
            g.open(f"rotate(-35 {_n(sx)} {_n(sy - dh * 0.55)})")
            ln = 14 + r * 0.6
            g.rect(sx - 3.5, sy - dh * 0.55 - ln, 7, ln + 2, "#D9A441", 2, OUTLINE, 1.4)
            g.rect(sx - 4.5, sy - dh * 0.55 - ln - 2, 9, 5, "#2E3A6B", 1.5, OUTLINE, 1.2)
            g.close()
            if self.tier >= 3:
                g.star(sx - rx * 0.5, sy - dh * 0.55, 3, "#FFE08A")
                g.star(sx + rx * 0.55, sy - dh * 0.35, 2.5, "#FFE08A")
        else:
            i.hip(x0, x1, z0, z1, y, rh, t["roof"])
        if t["ornament"] and self.tier >= 2:
            if st == "gable_x":
                p = ((x0 + x1) / 2, y + rh, (z0 + z1) / 2)
            elif st == "gable_z":
                p = ((x0 + x1) / 2, y + rh, z1 + 3)
            else:
                p = ((x0 + x1) / 2, y + rh, (z0 + z1) / 2)
            sx, sy = i.p(*p)
            size = 14 + self.tier * 3
            self.g.rect(sx - 1.2, sy - 6, 2.4, 6, "#6B4A32")
            self.g.circle(sx, sy - 6 - size * 0.45, size * 0.62, t["board"], OUTLINE, 1.4)
            em(self.g, t["emblem"], sx, sy - 6 - size * 0.45, size * 0.95)

    def texture(self, w, h, dark):
        """Planks, bricks or stones inside a face frame."""
        kind, g = self.t["texture"], self.g
        wall = self.t["wall"]
        col = shade(wall, -0.14 if not dark else -0.3)
        if kind == "planks":
            for v in range(6, int(h), 6):
                g.line([(0.5, v), (w - 0.5, v)], col, 0.9)
        elif kind == "bricks":
            for r, v in enumerate(range(3, int(h) - 2, 6)):
                off = 0 if r % 2 else 5
                for u in range(off + 2, int(w) - 8, 11):
                    if (u * 7 + v * 3) % 5 < 2:
                        g.rect(u, v, 8, 3.5, col, 0.8)
        elif kind == "stone":
            for r, v in enumerate(range(4, int(h) - 2, 8)):
                for u in range(3 + (r % 2) * 6, int(w) - 8, 13):
                    if (u * 5 + v * 11) % 7 < 3:
                        g.rect(u, v, 9, 5, col, 2.5)

    def timber(self, w, h, floors, dark=False):
        """Half-timbering lines inside a face frame."""
        self.texture(w, h, dark)
        col = self.t["timber"]
        if not col:
            return
        g = self.g
        g.rect(0, 0, w, 2.5, col)
        for f in range(1, floors):
            g.rect(0, h * f / floors - 1.2, w, 2.5, col)
        for u in (0, w - 2.5):
            g.rect(u, 0, 2.5, h, col)

    def front(self, x0, x1, z, floors, fh, lit, ground_shop=True, sign=True, door_at=None):
        """The lit front-left face: ground floor shop front, upper windows, sign."""
        t, g, i = self.t, self.g, self.i
        w, h = x1 - x0, floors * fh
        g.open(i.left_m(x0, z, h))
        self.timber(w, h, floors)
        if floors > 1:
            g.rect(0, h - fh - 1.5, w, 3, shade(t["wall"], -0.12))
        if self.tier >= 5:
            g.rect(0, 0, w, 3, "#F2C14E")
        for f in range(floors - 1):
            v = f * fh + fh * 0.22
            n = max(2, int(w // 18))
            for u in spaced(n, w, 9, 5):
                window(g, u, v, 9, fh * 0.5, t["trim"], lit, arched=(self.tier >= 4 and f == 0),
                       box=FLOWERS if self.tier >= 3 else None)
        # ground floor
        base = h
        if t["shed"] and self.tier >= 2:
            ow, oh = w - 12, fh * 0.82
            r = min(ow / 2, oh * 0.5)
            d = (f"M4 {_n(base)} L4 {_n(base - oh + r)} A{_n(ow / 2)} {_n(r)} 0 0 1 {_n(4 + ow)} {_n(base - oh + r)} "
                 f"L{_n(4 + ow)} {_n(base)} Z")
            g.path(d, "#F3E1C0", OUTLINE, 1.6)
            d = (f"M7 {_n(base)} L7 {_n(base - oh + r + 2)} A{_n(ow / 2 - 3)} {_n(r - 3)} 0 0 1 {_n(1 + ow)} "
                 f"{_n(base - oh + r + 2)} L{_n(1 + ow)} {_n(base)} Z")
            g.path(d, "#4A3426")
            g.path(f"M10 {_n(base - 4)} L{_n(ow - 2)} {_n(base - 10)} C{_n(ow - 6)} {_n(base - 1)} {_n(ow * 0.5)} "
                   f"{_n(base - 1)} {_n(ow * 0.3)} {_n(base - 1)} Z", "#C0703F", OUTLINE, 1.2)
            g.line([(12, base - 5), (ow - 4, base - 9)], "#FFF1DC", 1.5)
            g.close()
            return
        dw = 10
        du = door_at if door_at is not None else w * 0.64
        door(g, du, base, dw, fh * 0.72, t["door"], t["trim"])
        if ground_shop:
            sw = max(12, du - 8)
            window(g, 4, base - fh * 0.7, sw, fh * 0.5, t["trim"], lit, panes=False)
            # goods in the shop window
            em(g, t["emblem"], 4 + sw / 2, base - fh * 0.7 + fh * 0.28, fh * 0.32)
        if du + dw + 14 < w:
            window(g, du + dw + 4, base - fh * 0.68, min(10, w - du - dw - 8), fh * 0.42, t["trim"], lit,
                   shutters=t["shutters"] if self.tier >= 2 else None)
        if sign:
            sh = min(14, fh * 0.42)
            sw = sh * 2.2
            if floors > 1:
                wall_sign(g, w * 0.5 - sw / 2, h - fh - sh - 1, sw, sh, t["board"], t["emblem"], em)
        g.close()

    def side(self, z0, z1, x, floors, fh, lit, extra=None):
        t, g, i = self.t, self.g, self.i
        d, h = z1 - z0, floors * fh
        g.open(i.right_m(z1, x, h))
        self.timber(d, h, floors, True)
        if floors > 1:
            g.rect(0, h - fh - 1.5, d, 3, shade(t["wall"], -0.25))
        if self.tier >= 5:
            g.rect(0, 0, d, 3, "#D9A441")
        for f in range(floors):
            v = f * fh + fh * 0.24
            n = max(1, int(d // 18))
            for u in spaced(n, d, 9, 6):
                window(g, u, v, 9, fh * 0.46, shade(t["trim"], -0.08), lit, shutters=t["shutters"]
                       if self.tier >= 3 else None)
        if extra:
            extra(g, d, h)
        g.close()

    def house(self, x0, x1, z0, z1, floors, fh, rh, lit, chimney=None, shop=True, sign=True, roof=True):
        t, i = self.t, self.i
        h = floors * fh
        i.box(x0, x1, z0, z1, 0, h, t["wall"])
        # foundation strip
        i.box(x0 - 1, x1 + 1, z0 - 1, z1 + 1, 0, 3, shade(STONE, -0.1))
        self.front(x0, x1, z1, floors, fh, lit, shop, sign)
        self.side(z0, z1, x1, floors, fh, lit, self.side_extra)
        if chimney is not None and t["chimney"]:
            cx, cz = chimney
            i.chimney(cx, cz, h + rh * 0.3, rh * 0.7 + 6, "#B5673A" if self.key != "workshop" else "#8A4A35")
        if roof:
            self.main_roof(x0, x1, z0, z1, h, rh)

    side_extra = None

    def tower(self, x, z, r, h, lit):
        t, g, i = self.t, self.g, self.i
        kind = t["tower"]
        col = t["tower_col"] or t["wall"]
        if kind == "round":
            i.cylinder(x, z, r, 0, h, col)
            for k in range(1, int(h // 24) + 1):
                sx, sy = i.p(x, h - k * 24 + 6, z)
                sy += r * 0.7
                glass = "#FFD86B" if lit else "#8EC9E8"
                g.rect(sx - 2.5, sy - 8, 5, 9, glass, 2.5, OUTLINE, 1.2)
            i.cone(x, z, r + 3, h, r * 2.4, t["roof"])
            sx, sy = i.p(x, h, z)
            i.flag(x, z, h + r * 2.4, 16, t["flag"])
        elif kind == "square":
            i.box(x - r, x + r, z - r, z + r, 0, h, col)
            g.open(i.left_m(x - r, z + r, h))
            window(g, r - 4, 8, 8, 12, t["trim"], lit)
            g.close()
            g.open(i.right_m(z + r, x + r, h))
            window(g, r - 4, 8, 8, 12, t["trim"], lit)
            g.close()
            i.hip(x - r, x + r, z - r, z + r, h, r * 2.2, t["roof"], o=3)
            i.flag(x, z, h + r * 2.2, 14, t["flag"])
        elif kind == "clock":
            i.box(x - r, x + r, z - r, z + r, 0, h, col)
            g.open(i.left_m(x - r, z + r, h))
            em(g, "clock", r, r + 4, r * 1.8)
            window(g, r - 3, r * 2 + 12, 6, 12, t["trim"], lit, arched=True)
            g.close()
            g.open(i.right_m(z + r, x + r, h))
            em(g, "clock", r, r + 4, r * 1.8)
            g.close()
            i.hip(x - r, x + r, z - r, z + r, h, r * 2.4, t["roof"], o=3)
            i.flag(x, z, h + r * 2.4, 14, t["flag"])
        elif kind == "dome":
            i.cylinder(x, z, r, h * 0.7, h, "#F6E3CB")
            sx, sy, rx, dh = i.dome(x, z, r + 1, h, r * 1.5, col)
            g.circle(sx, sy - dh - 2, 3, "#F2C14E", OUTLINE, 1.2)
            i.flag(x, z, h + r * 1.5 + 4, 14, t["flag"])
        elif kind == "observatory":
            i.cylinder(x, z, r, 0, h, t["wall"])
            sx, sy, rx, dh = i.dome(x, z, r + 1.5, h, r * 1.3, col)
            g.path(f"M{_n(sx - 3)} {_n(sy + 2)} L{_n(sx - 3)} {_n(sy - dh + 2)} L{_n(sx + 3)} {_n(sy - dh + 2)} "
                   f"L{_n(sx + 3)} {_n(sy + 2)} Z", "#1F2747", OUTLINE, 1.2)
            g.open(f"rotate(-35 {_n(sx)} {_n(sy - dh * 0.6)})")
            g.rect(sx - 3.5, sy - dh * 0.6 - 26, 7, 28, "#D9A441", 2, OUTLINE, 1.4)
            g.rect(sx - 4.5, sy - dh * 0.6 - 28, 9, 5, "#2E3A6B", 1.5, OUTLINE, 1.2)
            g.close()
        elif kind == "chimney":
            i.box(x - r * 0.6, x + r * 0.6, z - r * 0.6, z + r * 0.6, 0, h + 10, "#8A4A35")
            i.box(x - r * 0.75, x + r * 0.75, z - r * 0.75, z + r * 0.75, h + 10, h + 14, "#6E3A2A")
            sx, sy = i.p(x, h + 14, z)
            for k, (dx, dy, rr) in enumerate(((2, -10, 6), (8, -22, 8), (3, -36, 10), (10, -50, 11))):
                g.circle(sx + dx, sy + dy, rr, "#F4F1EC", opacity=0.85 - k * 0.15)
        elif kind == "windmill":
            import math
            i.cylinder(x, z, r, 0, h, col)
            for k in range(2):
                sx, sy = i.p(x, 22 + k * 34, z)
                g.rect(sx - 2.5, sy + r * 0.6 - 8, 5, 9, "#FFD86B" if lit else "#8EC9E8", 2.5, OUTLINE, 1.2)
            i.cone(x, z, r + 2, h, r * 1.6, t["roof"])
            sx, sy = i.p(x, h + 2, z)
            hub = (sx - 2, sy + 4)
            for k in range(4):
                a = math.radians(k * 90 + 20)
                ca, sa = math.cos(a), math.sin(a)
                L, W = 44, 9
                px, py = -sa, ca
                p0 = (hub[0] + ca * 6, hub[1] + sa * 6)
                p1 = (hub[0] + ca * L, hub[1] + sa * L)
                g.line([hub, p1], "#6B4A32", 2.4)
                quad = [(p0[0] + px * 1.5, p0[1] + py * 1.5), (p1[0] + px * 1.5, p1[1] + py * 1.5),
                        (p1[0] + px * W, p1[1] + py * W), (p0[0] + px * W * 0.7, p0[1] + py * W * 0.7)]
                g.poly(quad, "#FFF8EC", OUTLINE, 1.2, opacity=0.95)
                for f in (0.4, 0.7):
                    q = (hub[0] + ca * L * f, hub[1] + sa * L * f)
                    g.line([(q[0] + px * 1.5, q[1] + py * 1.5), (q[0] + px * W * 0.9, q[1] + py * W * 0.9)],
                           "#C9B79A", 1)
            g.circle(hub[0], hub[1], 3.5, "#6B4A32", OUTLINE, 1.2)
        elif kind == "crane":
            sx, sy = i.p(x, 0, z)
            g.rect(sx - 2.5, sy - h - 6, 5, h + 6, "#8A5A3B", 1, OUTLINE, 1.2)
            g.line([(sx, sy - h), (sx + 40, sy - h + 6)], "#8A5A3B", 4)
            g.line([(sx, sy - h - 6), (sx + 40, sy - h + 6)], "#6B4A32", 1.2)
            g.line([(sx + 34, sy - h + 5), (sx + 34, sy - h + 30)], "#4A3A2E", 1)
            em(g, "boat", sx + 34, sy - h + 38, 16)
            i.flag(x, z, h + 6, 12, t["flag"])

    def signature(self, stage):
        """Building-specific extras; stage 'back' is drawn before the main house, 'front' after."""
        k, tier, g, i, t = self.key, self.tier, self.g, self.i, self.t
        if k == "mill" and stage == "front" and tier >= 2:
            pass
        if k == "fishmonger" and stage == "front" and tier >= 2:
            for n, (x, z) in enumerate(((34, 20), (34, 6))):
                i.box(x - 5, x + 5, z - 5, z + 5, 0, 6, "#DDEFF5")
                sx, sy = i.p(x, 6, z)
                em(g, "fish", sx, sy - 1, 10)
        if k == "teastall" and stage == "front" and tier >= 3:
            self.parasol(30, 30, "#F7C331")
        if k == "bakery" and stage == "front" and tier >= 3:
            i.barrel(36, 26, col="#C98E55")
            sx, sy = i.p(36, 10, 26)
            em(g, "bun", sx, sy - 2, 10)
        if k == "workshop" and stage == "front" and tier >= 1:
            sx, sy = i.p(32, 0, 28)
            em(g, "bolt", sx, sy - 6, 12)
            em(g, "gear", sx + 10, sy - 4, 10)
        if k == "boatyard" and stage == "front" and tier >= 1:
            self.boat(30, 24 if tier < 4 else 26, 1 + 0.1 * tier)
        if k == "inn" and stage == "front" and tier >= 2:
            i.barrel(-34, 34)
            i.barrel(-26, 36)
        if k == "stationers" and stage == "front" and tier >= 3:
            i.crate(34, 28, 5, "#E9DDC8")
            sx, sy = i.p(34, 8, 28)
            em(g, "quill", sx, sy - 4, 12)
        if k == "tailors" and stage == "front" and tier >= 2:
            sx, sy = i.p(34, 0, 28)
            g.rect(sx - 1, sy - 16, 2, 16, "#6B4A32")
            g.ellipse(sx, sy - 24, 5, 8, "#F6A5C0", OUTLINE, 1.2)
            g.circle(sx, sy - 34, 3, "#E8C9A0", OUTLINE, 1)
        if k == "clockworks" and stage == "front" and tier >= 2:
            sx, sy = i.p(34, 0, 26)
            em(g, "gear", sx, sy - 6, 12)
        if k == "theatre" and stage == "front" and tier >= 2:
            sx, sy = i.p(34, 0, 28)
            g.rect(sx - 6, sy - 22, 12, 18, "#FFF8EC", 2, OUTLINE, 1.2)
            em(g, "bell", sx, sy - 13, 10)
            g.line([(sx - 4, sy - 4), (sx - 6, sy)], "#6B4A32", 1.5)
            g.line([(sx + 4, sy - 4), (sx + 6, sy)], "#6B4A32", 1.5)
        if k == "observatory" and stage == "front" and tier in (1, 2):
            sx, sy = i.p(30, 0, 26)
            em(g, "telescope", sx, sy - 12, 24)

    def parasol(self, x, z, col):
        g, i = self.g, self.i
        sx, sy = i.p(x, 0, z)
        g.ellipse(sx, sy, 8, 3, "#2E4A1E", opacity=0.2)
        g.rect(sx - 1, sy - 22, 2, 22, "#6B4A32")
        g.path(f"M{_n(sx - 13)} {_n(sy - 18)} Q{_n(sx)} {_n(sy - 34)} {_n(sx + 13)} {_n(sy - 18)} Z", col,
               OUTLINE, 1.2)
        g.path(f"M{_n(sx - 4)} {_n(sy - 21)} Q{_n(sx)} {_n(sy - 32)} {_n(sx + 4)} {_n(sy - 21)} Z", "#FFFFFF")
        g.ellipse(sx, sy - 8, 6, 2.5, "#FFFFFF", OUTLINE, 1)
        g.rect(sx - 0.8, sy - 8, 1.6, 8, "#6B4A32")
        em(g, "teacup", sx - 2, sy - 11, 6)

    def boat(self, x, z, s=1.0):
        g, i = self.g, self.i
        sx, sy = i.p(x, 0, z)
        g.line([(sx - 10 * s, sy), (sx - 8 * s, sy - 8 * s)], "#6B4A32", 2)
        g.line([(sx + 10 * s, sy - 2), (sx + 8 * s, sy - 10 * s)], "#6B4A32", 2)
        g.path(f"M{_n(sx - 18 * s)} {_n(sy - 14 * s)} L{_n(sx + 18 * s)} {_n(sy - 18 * s)} "
               f"C{_n(sx + 16 * s)} {_n(sy - 6 * s)} {_n(sx + 8 * s)} {_n(sy - 4 * s)} {_n(sx)} {_n(sy - 4 * s)} "
               f"C{_n(sx - 10 * s)} {_n(sy - 4 * s)} {_n(sx - 16 * s)} {_n(sy - 8 * s)} {_n(sx - 18 * s)} "
               f"{_n(sy - 14 * s)} Z", "#C0703F", OUTLINE, 1.4)
        g.line([(sx - 16 * s, sy - 11 * s), (sx + 17 * s, sy - 15 * s)], "#FFF1DC", 2)

    # -- tiers ----------------------------------------------------------------
    def t0(self):
        g, i, t = self.g, self.i, self.t
        self.ground(40)
        # stakes and rope
        posts = [(-34, -34), (34, -34), (34, 34), (-34, 34)]
        for x, z in posts[:2]:
            self.stake(x, z)
        for a, b in zip(posts, posts[1:] + posts[:1]):
            g.line(i.P([(a[0], 8, a[1]), (b[0], 8, b[1])]), "#E9D8B0", 1.2)
        for x, z in posts[2:]:
            self.stake(x, z)
        # timber and bricks waiting
        for k in range(3):
            i.box(-24, 4, -16 + k * 0.5, -8 + k * 0.5, k * 3, k * 3 + 3, "#D9A56B")
        i.box(8, 20, -22, -10, 0, 5, "#C8704A")
        i.box(10, 18, -20, -12, 5, 9, "#D98A5F")
        i.crate(-18, 16, 5)
        # the shop's sign waits on its post
        sx, sy = i.p(14, 0, 18)
        g.rect(sx - 1.5, sy - 30, 3, 30, "#8A5A3B", 1, OUTLINE, 1)
        g.rect(sx - 14, sy - 46, 28, 20, t["board"], 3, OUTLINE, 1.6)
        em(g, t["emblem"], sx, sy - 36, 17)
        i.bush(-34, 0, 6, "#6FB35A")

    def stake(self, x, z):
        i = self.i
        i.box(x - 1.5, x + 1.5, z - 1.5, z + 1.5, 0, 12, "#B5865A")

    def stall(self):
        g, i, t = self.g, self.i, self.t
        self.ground(34)
        i.crate(-24, -16, 5)
        x0, x1, z0, z1 = -18, 18, -10, 10
        # back posts
        for x, z in ((x0, z0), (x1, z0)):
            i.box(x - 1.2, x + 1.2, z - 1.2, z + 1.2, 0, 42, "#8A5A3B")
        i.box(x0, x1, z0, z1, 0, 16, shade(t["wall"], -0.05))
        g.open(i.left_m(x0, z1, 16))
        g.rect(0, 0, x1 - x0, 3, t["awning"][0])
        em(g, t["emblem"], (x1 - x0) / 2, 9, 10)
        g.close()
        g.open(i.right_m(z1, x1, 16))
        g.rect(0, 0, z1 - z0, 3, shade(t["awning"][0], -0.15))
        g.close()
        # goods on the counter
        for n, (x, z) in enumerate(((-10, 2), (0, 2), (10, 2))):
            sx, sy = i.p(x, 16, z)
            em(g, t["emblem"], sx, sy - 4, 9)
        for x, z in ((x0, z1), (x1, z1)):
            i.box(x - 1.2, x + 1.2, z - 1.2, z + 1.2, 0, 36, "#8A5A3B")
        # canopy
        cols = t["awning"]
        n = 6
        w = (x1 - x0 + 8) / n
        for k in range(n):
            a, b = x0 - 4 + k * w, x0 - 4 + (k + 1) * w
            i.poly3([(a, 44, z0 - 3), (b, 44, z0 - 3), (b, 36, z1 + 4), (a, 36, z1 + 4)], cols[k % 2], OUTLINE, 1.2)
        g.open(i.left_m(x0 - 4, z1 + 4, 36))
        for k in range(n):
            u0, u1 = k * w, (k + 1) * w
            g.path(f"M{_n(u0)} 0 L{_n(u1)} 0 L{_n(u1)} 4 A{_n(w / 2)} {_n(w / 2 * 0.8)} 0 0 1 {_n(u0)} 4 Z",
                   shade(cols[k % 2], -0.08), OUTLINE, 1.2)
        g.close()
        i.poly3([(x1 + 4, 44, z0 - 3), (x1 + 4, 36, z1 + 4), (x1 + 4, 34, z1 + 4), (x1 + 4, 42, z0 - 3)],
                shade(cols[0], -0.3))
        # sign on the canopy
        sx, sy = i.p(0, 44, -4)
        g.rect(sx - 13, sy - 18, 26, 16, t["board"], 3, OUTLINE, 1.4)
        em(g, t["emblem"], sx, sy - 10, 13)
        self.signature("front")
        i.bush(22, 24, 5, "#6FB35A", FLOWERS)

    def cottage(self):
        i, t = self.i, self.t
        self.ground(38)
        self.signature("back")
        x0, x1, z0, z1 = -26, 22, -20, 20
        self.house(x0, x1, z0, z1, 1, 38, 24, False, chimney=(-12, -6))
        self.shop_awning(x0, x1, z1, 38, 1)
        self.signature("front")
        i.bush(-30, 28, 6, "#5FA845", FLOWERS)

    def shop_awning(self, x0, x1, z1, fh, floors):
        du = (x1 - x0) * 0.64
        self.i.awning_left(x0 + 2, x0 + du - 3, z1, fh * 0.86, 7, 5, self.t["awning"])

    def two_floors(self):
        i, t = self.i, self.t
        self.ground(41)
        self.signature("back")
        # wing on the left
        self.wing(-42, -28, -6, 16, 1, 30, 18, False)
        x0, x1, z0, z1 = -28, 24, -22, 22
        self.house(x0, x1, z0, z1, 2, 32, 26, False, chimney=(-14, -8))
        self.porch(x0, x1, z1, 32, 2)
        self.signature("front")
        i.lamp(-8, 34)
        i.bush(30, 32, 6, "#5FA845", FLOWERS)

    def wing(self, x0, x1, z0, z1, floors, fh, rh, lit):
        t, g, i = self.t, self.g, self.i
        h = floors * fh
        i.box(x0, x1, z0, z1, 0, h, shade(t["wall"], -0.03))
        g.open(i.left_m(x0, z1, h))
        self.timber(x1 - x0, h, floors)
        for f in range(floors):
            window(g, (x1 - x0) / 2 - 4.5, f * fh + fh * 0.25, 9, fh * 0.45, t["trim"], lit,
                   box=FLOWERS if self.tier >= 3 else None)
        g.close()
        i.gable_x(x0, x1, z0, z1, h, rh, shade(t["roof"], -0.05), t["wall"], o=3)

    def tower_spot(self, tier):
        if self.t["tower"] == "windmill":
            return (-4, -38) if tier == 4 else (-2, -38)
        return (32, -12) if tier == 4 else (33, -13)

    def three_floors(self):
        i, t = self.i, self.t
        self.ground(43)
        tx, tz = self.tower_spot(4)
        back = self.t["tower"] == "windmill"
        if back:
            self.tower(tx, tz, 9, 100, False)
        self.signature("back")
        self.wing(-44, -32, -10, 18, 2, 26, 18, False)
        x0, x1, z0, z1 = -32, 22, -24, 24
        self.house(x0, x1, z0, z1, 3, 29, 28, False, chimney=(-18, -10))
        self.porch(x0, x1, z1, 29, 3)
        self.banners(x0, x1, z1, 3 * 29)
        i.bunting((-44, 54, 18), (x0, 3 * 29 - 4, z1), [t["flag"], "#FFFFFF", t["awning"][0]], n=6)
        if not back:
            self.tower(tx, tz, 9, 92, False)
        self.signature("front")
        i.lamp(-12, 36)
        i.bush(34, 30, 6, "#5FA845", FLOWERS)
        i.bush(-40, 30, 6, "#5FA845", FLOWERS)

    def porch(self, x0, x1, z1, fh, floors):
        """Awning over the shop window, or a columned portico for the grand fronts."""
        t, g, i = self.t, self.g, self.i
        if not (t["portico"] and self.tier >= 3):
            self.shop_awning(x0, x1, z1, fh, floors)
            return
        a, b, d = x0 + 3, x1 - 3, 11
        xm = (a + b) / 2
        i.box(a - 1, b + 1, z1, z1 + d + 1, 0, 2.5, "#EDE6D8")
        for k in range(5):
            x = a + 3 + k * (b - a - 6) / 4
            i.cylinder(x, z1 + d - 3, 2.2, 2.5, fh, "#FFF8EC")
        top = fh + 4
        i.box(a, b, z1, z1 + d, fh, top, "#FFF3DF")
        i.poly3([(xm, top + 13, z1), (xm, top + 13, z1 + d), (b, top, z1 + d), (b, top, z1)], shade(t["roof"], -0.1))
        i.poly3([(a, top, z1 + d), (b, top, z1 + d), (xm, top + 13, z1 + d)], "#FFF8EC")
        sx, sy = i.p(xm, top + 4, z1 + d)
        em(g, t["emblem"], sx, sy, 9)
        i.lights((a, top, z1 + d), (xm, top + 13, z1 + d), sag=0.5, n=4)
        i.lights((xm, top + 13, z1 + d), (b, top, z1 + d), sag=0.5, n=4)

    def banners(self, x0, x1, z, h):
        t, g, i = self.t, self.g, self.i
        w = x1 - x0
        g.open(i.left_m(x0, z, h))
        for u in (1.5, w - 9.5):
            g.rect(u - 1, 4, 10, 2, "#6B4A32")
            g.path(f"M{_n(u)} 5 L{_n(u + 8)} 5 L{_n(u + 8)} 30 L{_n(u + 4)} 26 L{_n(u)} 30 Z", t["flag"],
                   OUTLINE, 1.2)
            g.circle(u + 4, 14, 2.4, "#FFFFFF")
        g.close()

    def grand(self):
        g, i, t = self.g, self.i, self.t
        self.ground(44)
        tx, tz = self.tower_spot(5)
        back = self.t["tower"] == "windmill"
        if back:
            self.tower(tx, tz, 10, 118, True)
        self.signature("back")
        self.wing(-44, -32, -16, 20, 2, 28, 20, True)
        x0, x1, z0, z1 = -32, 23, -26, 26
        self.house(x0, x1, z0, z1, 4, 26, 32, True, chimney=(-18, -12))
        self.porch(x0, x1, z1, 26, 4)
        self.banners(x0, x1, z1, 104)
        i.lights((-44, 56, 20), (x0, 100, z1), n=6)
        i.lights((x0, 102, z1), (x1, 102, z1), sag=3, n=11)
        st = t["roof_style"]
        if st == "gable_x":
            for x in (x0 + 4, x1 - 4):
                i.flag(x, 0, 104 + 32, 16, t["flag"])
        elif st == "gable_z":
            i.flag(x0 + 10, z1 - 14, 104 + 18, 16, t["flag"])
        if not back:
            self.tower(tx, tz, 10, 112, True)
        self.signature("front")
        i.lamp(-12, 38)
        i.bush(36, 32, 6.5, "#5FA845", FLOWERS)
        i.bush(-42, 32, 6.5, "#5FA845", FLOWERS)
        for (x, y) in ((40, 60), (226, 84), (60, 130), (210, 30)):
            g.sparkle(x, y, 6, "#FFF6C8", 0.9)

    def build(self):
        [self.t0, self.stall, self.cottage, self.two_floors, self.three_floors, self.grand][self.tier]()
        return self.g.text()


# -- signature pieces fixed to a face of the main house ------------------------

def _mill_wheel(b):
    def extra(g, d, h):
        cx, cy, r = d * 0.5, h - 4, min(20, h * 0.55)
        g.circle(cx, cy, r + 2, "#6B4A32", OUTLINE, 1.6)
        g.circle(cx, cy, r - 2, "#A77B52", OUTLINE, 1.2)
        for k in range(8):
            import math
            a = math.radians(k * 45 + 10)
            g.line([(cx, cy), (cx + r * math.cos(a), cy + r * math.sin(a))], "#6B4A32", 2)
            g.rect(cx + (r + 1) * math.cos(a) - 2.5, cy + (r + 1) * math.sin(a) - 2.5, 5, 5, "#8A5A3B", 1,
                   OUTLINE, 1)
        g.circle(cx, cy, 3.5, "#4A3A2E")
        g.path(f"M{_n(cx - r - 6)} {_n(h + 2)} C{_n(cx - r)} {_n(h - 4)} {_n(cx + r)} {_n(h + 6)} {_n(cx + r + 6)} "
               f"{_n(h)} L{_n(cx + r + 6)} {_n(h + 6)} L{_n(cx - r - 6)} {_n(h + 6)} Z", "#6FC3E8", opacity=0.9)
    return extra


def _clock_face(b):
    def extra(g, d, h):
        em(g, "clock", d / 2, h * 0.3, min(22, h * 0.45))
    return extra


def _gear_face(b):
    def extra(g, d, h):
        em(g, "gear", d / 2, h * 0.28, min(20, h * 0.4))
    return extra


def _sign_face(b):
    def extra(g, d, h):
        if b.tier >= 2:
            wall_sign(g, d / 2 - 10, 3, 20, 10, b.t["board"], b.t["emblem"], em)
    return extra


SIDE_EXTRAS = {"mill": _mill_wheel, "clockworks": _clock_face, "workshop": _gear_face}


def building_svg(key, tier, mono=None):
    b = Builder(key, tier, mono)
    b.side_extra = SIDE_EXTRAS.get(key, _sign_face)(b)
    return b.build()


def icon_svg(key):
    """The building's round badge for panels and lists."""
    t = THEMES[key]
    g = Svg(256, 256)
    g.circle(128, 134, 116, shade(t["roof"], -0.35))
    fill = g.radial([("0%", shade(t["roof"], 0.45)), ("100%", t["roof"])], cx="40%", cy="35%", r="70%")
    g.circle(128, 124, 116, fill, OUTLINE, 6)
    g.circle(128, 124, 96, "#FFF8EC", shade(t["roof"], -0.2), 4)
    emblems.draw(g, t["emblem"], 128, 124, 132)
    g.path("M52 84 C66 54 96 36 128 34", "none", "#FFFFFF", 8, opacity=0.5)
    return g.text()
