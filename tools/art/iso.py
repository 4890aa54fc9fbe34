"""Three-quarter (2:1 isometric) drawing on a 256 x 256 sprite.

World axes: x runs to the lower right, z to the lower left, y up. The plot's centre is at
screen (128, 206); one world unit is one pixel across. The face at z = max is the lit
front-left face, the face at x = max the shaded front-right face.
"""

import math

from svgkit import OUTLINE, shade, matrix, _n

C, S = 1.0, 0.5
CX, CY = 128.0, 206.0
SW = 1.6


class Iso:
    def __init__(self, svg, cx=CX, cy=CY):
        self.g = svg
        self.cx, self.cy = cx, cy

    def p(self, x, y, z):
        return (self.cx + (x - z) * C, self.cy + (x + z) * S - y)

    def P(self, pts):
        return [self.p(*q) for q in pts]

    def poly3(self, pts, fill, stroke=OUTLINE, sw=SW, opacity=None):
        self.g.poly(self.P(pts), fill, stroke, sw, opacity)

    # Face frames: local u runs left to right on screen, v runs down from the face's top edge.
    def left_m(self, x0, z, ytop):
        return matrix(C, S, 0, 1, self.cx + (x0 - z) * C, self.cy + (x0 + z) * S - ytop)

    def right_m(self, z1, x, ytop):
        return matrix(C, -S, 0, 1, self.cx + (x - z1) * C, self.cy + (x + z1) * S - ytop)

    def top_m(self, x0, z0, y):
        return matrix(C, S, -C, S, self.cx + (x0 - z0) * C, self.cy + (x0 + z0) * S - y)

    # -- solids ---------------------------------------------------------------
    def box(self, x0, x1, z0, z1, y0, y1, wall, side=None, top=None, stroke=OUTLINE):
        side = side or shade(wall, -0.16)
        top = top or shade(wall, 0.15)
        self.poly3([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], top, stroke)
        self.poly3([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], wall, stroke)
        self.poly3([(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)], side, stroke)

    def shadow(self, rx, ry=None, dy=0, opacity=0.28):
        ry = ry or rx * 0.5
        fill = self.g.radial([("0%", "#2E4A1E", opacity), ("70%", "#2E4A1E", opacity * 0.6),
                              ("100%", "#2E4A1E", 0)])
        self.g.ellipse(self.cx, self.cy + dy, rx, ry, fill)

    def plot(self, half, fill, edge, stroke=None, h=3):
        """A flat diamond slab (paving, dirt, lawn) centred on the plot."""
        a = half
        top = [(-a, h, -a), (a, h, -a), (a, h, a), (-a, h, a)]
        self.poly3([(-a, 0, a), (a, 0, a), (a, h, a), (-a, h, a)], shade(edge, 0.05), stroke, 1.2)
        self.poly3([(a, 0, a), (a, 0, -a), (a, h, -a), (a, h, a)], shade(edge, -0.1), stroke, 1.2)
        self.poly3(top, fill, stroke, 1.2)

    def gable_x(self, x0, x1, z0, z1, y, rh, col, wall, o=5, tiles=True):
        """Ridge along x: the lit slope faces front-left, the gable end shows on the right face."""
        zm, hz = (z0 + z1) / 2, (z1 - z0) / 2
        ye = y - rh * o / hz
        self.poly3([(x0 - o, y + rh, zm), (x1 + o, y + rh, zm), (x1 + o, ye, z0 - o), (x0 - o, ye, z0 - o)],
                   shade(col, -0.3))
        self.poly3([(x1, y, z1), (x1, y, z0), (x1, y + rh, zm)], shade(wall, -0.16))
        front = [(x0 - o, y + rh, zm), (x1 + o, y + rh, zm), (x1 + o, ye, z1 + o), (x0 - o, ye, z1 + o)]
        self.poly3(front, col)
        if tiles:
            for t in (0.25, 0.5, 0.75):
                yy, zz = y + rh - (y + rh - ye) * t, zm + (z1 + o - zm) * t
                self.g.line(self.P([(x0 - o + 1, yy, zz), (x1 + o - 1, yy, zz)]), shade(col, -0.18), 1.4)
        # eave board
        self.poly3([(x0 - o, ye, z1 + o), (x1 + o, ye, z1 + o), (x1 + o, ye - 3, z1 + o), (x0 - o, ye - 3, z1 + o)],
                   shade(col, -0.35))
        self.poly3([(x1 + o, y + rh, zm), (x1 + o, ye, z1 + o), (x1 + o, ye - 3, z1 + o), (x1 + o, y + rh - 3, zm)],
                   shade(col, -0.45))

    def gable_z(self, x0, x1, z0, z1, y, rh, col, wall, o=5, tiles=True):
        """Ridge along z: the gable end shows on the lit front-left face."""
        xm, hx = (x0 + x1) / 2, (x1 - x0) / 2
        ye = y - rh * o / hx
        self.poly3([(xm, y + rh, z0 - o), (xm, y + rh, z1 + o), (x0 - o, ye, z1 + o), (x0 - o, ye, z0 - o)],
                   shade(col, 0.08))
        self.poly3([(x0, y, z1), (x1, y, z1), (xm, y + rh, z1)], wall)
        front = [(xm, y + rh, z0 - o), (xm, y + rh, z1 + o), (x1 + o, ye, z1 + o), (x1 + o, ye, z0 - o)]
        self.poly3(front, shade(col, -0.12))
        if tiles:
            for t in (0.25, 0.5, 0.75):
                yy, xx = y + rh - (y + rh - ye) * t, xm + (x1 + o - xm) * t
                self.g.line(self.P([(xx, yy, z0 - o + 1), (xx, yy, z1 + o - 1)]), shade(col, -0.28), 1.4)
        self.poly3([(x1 + o, ye, z1 + o), (x1 + o, ye, z0 - o), (x1 + o, ye - 3, z0 - o), (x1 + o, ye - 3, z1 + o)],
                   shade(col, -0.4))
        # barge boards framing the gable
        self.poly3([(x0 - o, ye, z1 + o), (xm, y + rh, z1 + o), (xm, y + rh - 3, z1 + o), (x0 - o, ye - 3, z1 + o)],
                   shade(col, -0.25))
        self.poly3([(xm, y + rh, z1 + o), (x1 + o, ye, z1 + o), (x1 + o, ye - 3, z1 + o), (xm, y + rh - 3, z1 + o)],
                   shade(col, -0.3))

    def hip(self, x0, x1, z0, z1, y, rh, col, o=5):
        xm, zm = (x0 + x1) / 2, (z0 + z1) / 2
        ye = y - 2
        apex = (xm, y + rh, zm)
        a, b, c, d = (x0 - o, ye, z0 - o), (x1 + o, ye, z0 - o), (x1 + o, ye, z1 + o), (x0 - o, ye, z1 + o)
        self.poly3([a, d, apex], shade(col, 0.05))
        self.poly3([a, b, apex], shade(col, -0.3))
        self.poly3([d, c, apex], col)
        self.poly3([c, b, apex], shade(col, -0.14))
        self.poly3([d, c, (c[0], ye - 3, c[2]), (d[0], ye - 3, d[2])], shade(col, -0.35))
        self.poly3([c, b, (b[0], ye - 3, b[2]), (c[0], ye - 3, c[2])], shade(col, -0.45))

    def flat_roof(self, x0, x1, z0, z1, y, col, lip=4):
        self.box(x0 - 2, x1 + 2, z0 - 2, z1 + 2, y, y + lip, col)

    # -- round things ---------------------------------------------------------
    def ell(self, x, y, z, r):
        sx, sy = self.p(x, y, z)
        return sx, sy, r * math.sqrt(2) * C, r * math.sqrt(2) * S

    def cylinder(self, x, z, r, y0, y1, col, top=None):
        sx, sb, rx, ry = self.ell(x, y0, z, r)
        _, st, _, _ = self.ell(x, y1, z, r)
        fill = self.g.linear([("0%", shade(col, 0.12)), ("55%", col), ("100%", shade(col, -0.3))],
                             x1="0%", y1="0%", x2="100%", y2="0%")
        d = (f"M{_n(sx - rx)} {_n(st)} L{_n(sx - rx)} {_n(sb)} A{_n(rx)} {_n(ry)} 0 0 0 {_n(sx + rx)} {_n(sb)} "
             f"L{_n(sx + rx)} {_n(st)} Z")
        self.g.path(d, fill, OUTLINE, SW)
        self.g.ellipse(sx, st, rx, ry, top or shade(col, 0.2), OUTLINE, SW)

    def cone(self, x, z, r, y, h, col):
        sx, sy, rx, ry = self.ell(x, y, z, r)
        fill = self.g.linear([("0%", shade(col, 0.15)), ("50%", col), ("100%", shade(col, -0.35))],
                             x1="0%", y1="0%", x2="100%", y2="0%")
        d = (f"M{_n(sx - rx)} {_n(sy)} L{_n(sx)} {_n(sy - h)} L{_n(sx + rx)} {_n(sy)} "
             f"A{_n(rx)} {_n(ry)} 0 0 1 {_n(sx - rx)} {_n(sy)} Z")
        self.g.path(d, fill, OUTLINE, SW)

    def dome(self, x, z, r, y, h, col):
        sx, sy, rx, ry = self.ell(x, y, z, r)
        fill = self.g.radial([("0%", shade(col, 0.45)), ("45%", col), ("100%", shade(col, -0.35))],
                             cx="35%", cy="30%", r="75%")
        d = (f"M{_n(sx - rx)} {_n(sy)} A{_n(rx)} {_n(h)} 0 0 1 {_n(sx + rx)} {_n(sy)} "
             f"A{_n(rx)} {_n(ry)} 0 0 1 {_n(sx - rx)} {_n(sy)} Z")
        self.g.path(d, fill, OUTLINE, SW)
        return sx, sy, rx, h

    # -- attachments ----------------------------------------------------------
    def awning_left(self, x0, x1, z, ytop, out, drop, cols, n=None):
        n = n or max(3, int((x1 - x0) / 8))
        w = (x1 - x0) / n
        for i in range(n):
            a, b = x0 + i * w, x0 + (i + 1) * w
            self.poly3([(a, ytop, z), (b, ytop, z), (b, ytop - drop, z + out), (a, ytop - drop, z + out)],
                       cols[i % 2], OUTLINE, 1.2)
        self.g.open(self.left_m(x0, z + out, ytop - drop))
        r = w / 2
        for i in range(n):
            u0, u1 = i * w, (i + 1) * w
            self.g.path(f"M{_n(u0)} 0 L{_n(u1)} 0 L{_n(u1)} 4 A{_n(r)} {_n(r * 0.8)} 0 0 1 {_n(u0)} 4 Z",
                        shade(cols[i % 2], -0.08), OUTLINE, 1.2)
        self.g.close()

    def awning_right(self, z0, z1, x, ytop, out, drop, cols, n=None):
        n = n or max(3, int((z1 - z0) / 8))
        w = (z1 - z0) / n
        for i in range(n):
            a, b = z1 - i * w, z1 - (i + 1) * w
            self.poly3([(x, ytop, a), (x, ytop, b), (x + out, ytop - drop, b), (x + out, ytop - drop, a)],
                       shade(cols[i % 2], -0.1), OUTLINE, 1.2)
        self.g.open(self.right_m(z1, x + out, ytop - drop))
        r = w / 2
        for i in range(n):
            u0, u1 = i * w, (i + 1) * w
            self.g.path(f"M{_n(u0)} 0 L{_n(u1)} 0 L{_n(u1)} 4 A{_n(r)} {_n(r * 0.8)} 0 0 1 {_n(u0)} 4 Z",
                        shade(cols[i % 2], -0.18), OUTLINE, 1.2)
        self.g.close()

    def chimney(self, x, z, y0, h, col="#B5673A", smoke=True):
        self.box(x - 4, x + 4, z - 4, z + 4, y0, y0 + h, col)
        self.box(x - 5, x + 5, z - 5, z + 5, y0 + h, y0 + h + 3, shade(col, -0.1))
        if smoke:
            sx, sy = self.p(x, y0 + h + 3, z)
            for i, (dx, dy, r) in enumerate(((2, -10, 5), (7, -20, 6.5), (4, -32, 8))):
                self.g.circle(sx + dx, sy + dy, r, "#FFFFFF", opacity=0.75 - i * 0.18)

    def flag(self, x, z, y0, h, col, side=1):
        sx, sy = self.p(x, y0, z)
        self.g.line([(sx, sy), (sx, sy - h)], "#6B4A32", 2.4)
        t = sy - h
        self.g.path(f"M{_n(sx)} {_n(t)} C{_n(sx + 8 * side)} {_n(t - 3)} {_n(sx + 12 * side)} {_n(t + 5)} "
                    f"{_n(sx + 20 * side)} {_n(t + 2)} L{_n(sx + 18 * side)} {_n(t + 12)} "
                    f"C{_n(sx + 10 * side)} {_n(t + 15)} {_n(sx + 6 * side)} {_n(t + 8)} {_n(sx)} {_n(t + 11)} Z",
                    col, OUTLINE, 1.2)
        self.g.circle(sx, t - 1.5, 2, "#F2C14E")

    def bunting(self, a, b, cols, sag=6, n=8):
        (ax, ay), (bx, by) = self.p(*a), self.p(*b)
        mx, my = (ax + bx) / 2, (ay + by) / 2 + sag * 2
        self.g.path(f"M{_n(ax)} {_n(ay)} Q{_n(mx)} {_n(my)} {_n(bx)} {_n(by)}", "none", "#6B4A32", 1.2)
        for i in range(n):
            t = (i + 0.5) / n
            x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * mx + t * t * bx
            y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * my + t * t * by
            self.g.poly([(x - 3, y - 0.5), (x + 3, y + 0.5), (x, y + 7)], cols[i % len(cols)])

    def lights(self, a, b, sag=5, n=9, col="#FFE08A"):
        (ax, ay), (bx, by) = self.p(*a), self.p(*b)
        mx, my = (ax + bx) / 2, (ay + by) / 2 + sag * 2
        self.g.path(f"M{_n(ax)} {_n(ay)} Q{_n(mx)} {_n(my)} {_n(bx)} {_n(by)}", "none", "#4A3A2E", 1)
        for i in range(n):
            t = (i + 0.5) / n
            x = (1 - t) ** 2 * ax + 2 * (1 - t) * t * mx + t * t * bx
            y = (1 - t) ** 2 * ay + 2 * (1 - t) * t * my + t * t * by
            self.g.circle(x, y + 1.5, 3.4, col, opacity=0.35)
            self.g.circle(x, y + 1.5, 1.7, "#FFF6C8")

    def lamp(self, x, z, h=34, lit=True):
        sx, sy = self.p(x, 0, z)
        self.g.ellipse(sx, sy, 4, 2, "#3B3B3B", opacity=0.3)
        self.g.rect(sx - 1.4, sy - h, 2.8, h, "#3E4A52", 1)
        self.g.rect(sx - 3, sy - 3, 6, 3, "#3E4A52", 1)
        if lit:
            self.g.circle(sx, sy - h - 4, 9, "#FFE08A", opacity=0.3)
        self.g.path(f"M{_n(sx - 4)} {_n(sy - h)} L{_n(sx + 4)} {_n(sy - h)} L{_n(sx + 3)} {_n(sy - h - 8)} "
                    f"L{_n(sx - 3)} {_n(sy - h - 8)} Z", "#FFE9A8" if lit else "#D8E4EA", "#3E4A52", 1.2)
        self.g.poly([(sx - 5, sy - h - 8), (sx + 5, sy - h - 8), (sx, sy - h - 12)], "#3E4A52")

    def bush(self, x, z, r=7, col="#5FA845", flowers=None):
        sx, sy = self.p(x, 0, z)
        self.g.ellipse(sx, sy, r * 1.2, r * 0.45, "#2E4A1E", opacity=0.25)
        for dx, dy, rr in ((-r * 0.5, -r * 0.6, r * 0.75), (r * 0.5, -r * 0.6, r * 0.75), (0, -r * 1.1, r * 0.8)):
            self.g.circle(sx + dx, sy + dy, rr, col, OUTLINE, 1.2)
        self.g.circle(sx - r * 0.2, sy - r * 1.3, r * 0.35, shade(col, 0.3))
        if flowers:
            for i, (dx, dy) in enumerate(((-r * 0.6, -r * 0.7), (r * 0.4, -r * 1.2), (r * 0.7, -r * 0.5),
                                          (-r * 0.1, -r * 1.5))):
                self.g.circle(sx + dx, sy + dy, 1.6, flowers[i % len(flowers)])

    def crate(self, x, z, s=6, col="#C98E55"):
        self.box(x - s, x + s, z - s, z + s, 0, s * 1.6, col)
        self.g.open(self.left_m(x - s, z + s, s * 1.6))
        self.g.line([(0, 0), (2 * s, s * 1.6)], shade(col, -0.3), 1.2)
        self.g.close()

    def barrel(self, x, z, r=4.5, h=10, col="#B5773F"):
        self.cylinder(x, z, r, 0, h, col, top=shade(col, 0.1))
        sx, sy, rx, ry = self.ell(x, h * 0.3, z, r)
        self.g.path(f"M{_n(sx - rx)} {_n(sy)} A{_n(rx)} {_n(ry)} 0 0 0 {_n(sx + rx)} {_n(sy)}", "none",
                    "#5E5E5E", 1.4)
        sx, sy, rx, ry = self.ell(x, h * 0.75, z, r)
        self.g.path(f"M{_n(sx - rx)} {_n(sy)} A{_n(rx)} {_n(ry)} 0 0 0 {_n(sx + rx)} {_n(sy)}", "none",
                    "#5E5E5E", 1.4)


# -- face decorations (drawn inside a face frame: u right, v down) -------------

def window(g, u, v, w, h, frame="#FFFFFF", lit=False, arched=False, shutters=None, box=None, panes=True):
    glass = g.linear([("0%", "#FFE9A0"), ("100%", "#FFC455")]) if lit else \
        g.linear([("0%", "#BFE6F7"), ("100%", "#6FB6DB")])
    if shutters:
        g.rect(u - w * 0.42, v, w * 0.4, h, shutters, 1, OUTLINE, 1.2)
        g.rect(u + w * 1.02, v, w * 0.4, h, shutters, 1, OUTLINE, 1.2)
    if arched:
        r = w / 2
        d = (f"M{_n(u)} {_n(v + h)} L{_n(u)} {_n(v + r)} A{_n(r)} {_n(r)} 0 0 1 {_n(u + w)} {_n(v + r)} "
             f"L{_n(u + w)} {_n(v + h)} Z")
        g.path(d, frame, OUTLINE, 1.4)
        i = 1.6
        d2 = (f"M{_n(u + i)} {_n(v + h - i)} L{_n(u + i)} {_n(v + r)} A{_n(r - i)} {_n(r - i)} 0 0 1 "
              f"{_n(u + w - i)} {_n(v + r)} L{_n(u + w - i)} {_n(v + h - i)} Z")
        g.path(d2, glass)
    else:
        g.rect(u, v, w, h, frame, 0.8, OUTLINE, 1.4)
        g.rect(u + 1.6, v + 1.6, w - 3.2, h - 3.2, glass)
    if panes:
        g.line([(u + w / 2, v + 1.5), (u + w / 2, v + h - 1.5)], frame, 1.2)
        g.line([(u + 1.5, v + h * 0.55), (u + w - 1.5, v + h * 0.55)], frame, 1.2)
    if not lit:
        g.poly([(u + 2.2, v + h * 0.5), (u + w * 0.4, v + 2.5), (u + w * 0.55, v + 2.5), (u + 2.2, v + h * 0.7)],
               "#FFFFFF", opacity=0.45)
    g.rect(u - 1.5, v + h, w + 3, 2.2, shade(frame, -0.1), 0.5, OUTLINE, 1)
    if box:
        g.rect(u - 1, v + h + 2, w + 2, 3.5, "#8A5A3B", 0.6, OUTLINE, 1)
        for i in range(int(w // 3)):
            g.circle(u + 1 + i * 3 + 0.5, v + h + 1.5, 1.6, box[i % len(box)])


def door(g, u, v_bottom, w, h, col, frame="#FFFFFF", arched=True, glass=True):
    v = v_bottom - h
    r = w / 2
    if arched:
        d = (f"M{_n(u - 1.5)} {_n(v_bottom)} L{_n(u - 1.5)} {_n(v + r)} A{_n(r + 1.5)} {_n(r + 1.5)} 0 0 1 "
             f"{_n(u + w + 1.5)} {_n(v + r)} L{_n(u + w + 1.5)} {_n(v_bottom)} Z")
        g.path(d, frame, OUTLINE, 1.4)
        d = (f"M{_n(u)} {_n(v_bottom)} L{_n(u)} {_n(v + r)} A{_n(r)} {_n(r)} 0 0 1 {_n(u + w)} {_n(v + r)} "
             f"L{_n(u + w)} {_n(v_bottom)} Z")
        g.path(d, col, OUTLINE, 1.2)
    else:
        g.rect(u - 1.5, v - 1.5, w + 3, h + 1.5, frame, 0.5, OUTLINE, 1.4)
        g.rect(u, v, w, h, col, 0.5, OUTLINE, 1.2)
    if glass:
        g.rect(u + w * 0.25, v + r * 0.9, w * 0.5, h * 0.22, "#FFE5A0", 1)
    g.line([(u + w / 2, v + h * 0.55), (u + w / 2, v_bottom - 1)], shade(col, -0.25), 1)
    g.circle(u + w * 0.78, v + h * 0.62, 1.1, "#F2C14E")
    g.rect(u - 3, v_bottom - 1.5, w + 6, 2.5, "#B9AE9C", 0.5, OUTLINE, 1)


def hanging_sign(g, u, v, size, board, emblem_name, draw_emblem):
    g.line([(u - 2, v), (u + size * 0.8, v)], "#4A3A2E", 1.8)
    g.line([(u + 2, v), (u + 2, v + 4)], "#4A3A2E", 1)
    g.line([(u + size * 0.7, v), (u + size * 0.7, v + 4)], "#4A3A2E", 1)
    g.rect(u - size * 0.1, v + 4, size, size, board, 3, OUTLINE, 1.4)
    draw_emblem(g, emblem_name, u + size * 0.4, v + 4 + size / 2, size * 0.8)


def wall_sign(g, u, v, w, h, board, emblem_name, draw_emblem, trim="#F2C14E"):
    g.rect(u, v, w, h, board, 3, OUTLINE, 1.4)
    g.rect(u + 1.5, v + 1.5, w - 3, h - 3, "none", 2, trim, 1)
    draw_emblem(g, emblem_name, u + w / 2, v + h / 2, h * 0.85)
