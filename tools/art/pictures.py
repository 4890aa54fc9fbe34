"""Icons, upgrade cards, achievement medals, daily gifts, level-up banners, scenery and
interface frames."""

import math

from svgkit import Svg, OUTLINE, shade, _n
from iso import Iso
import emblems
from emblems import GOLD, GOLD_DARK, GEM, BOLT, TICKET, RED, GREEN, GREEN_DARK, ORANGE, CREAM

E = emblems.draw


def _svg(w=256, h=256):
    return Svg(w, h)


# -- icons --------------------------------------------------------------------

ICONS = {
    "gold": "coin", "gems": "gem", "bolts": "bolt", "tickets": "ticket", "experience": "experience",
    "level": "level", "settings": "settings", "upgrades": "upgrades", "close": "close", "lock": "lock",
    "arrow_up": "arrow_up", "marker": "marker", "music": "music", "sound": "sound", "music_off": "music_off",
    "sound_off": "mute", "chests": "chest", "heroes": "heroes", "collection": "collection", "shop": "shop", "menu": "menu",
    "skip": "skip", "timer": "timer", "check": "check", "plus": "plus", "info": "info", "hide": "hide",
    "quit": "quit", "heart": "heart", "video": "video", "star": "star",
}


def icon(name):
    g = _svg()
    E(g, name, 128, 128, 232)
    return g.text()


# -- cards --------------------------------------------------------------------

def tile(g, col, round_=False):
    if round_:
        g.circle(128, 136, 118, shade(col, -0.35))
        fill = g.radial([("0%", shade(col, 0.5)), ("100%", col)], cx="40%", cy="30%", r="75%")
        g.circle(128, 126, 118, fill, OUTLINE, 6)
        g.circle(128, 126, 100, "none", shade(col, 0.35), 4, opacity=0.7)
    else:
        g.rect(8, 18, 240, 232, shade(col, -0.35), 44)
        fill = g.linear([("0%", shade(col, 0.4)), ("100%", col)])
        g.rect(8, 8, 240, 232, fill, 44, OUTLINE, 6)
        g.rect(22, 22, 212, 204, "none", 34, shade(col, 0.45), 4, opacity=0.6)
    g.path("M40 70 C52 44 76 30 108 26", "none", "#FFFFFF", 9, opacity=0.45)


def lantern(g, x, y, s=1.0, col="#FFB347"):
    g.circle(x, y + 14 * s, 26 * s, "#FFE08A", opacity=0.35)
    g.line([(x, y - 12 * s), (x, y)], "#3E4A52", 3 * s)
    g.rect(x - 13 * s, y, 26 * s, 30 * s, "#FFE9A8", 6 * s, "#3E4A52", 4 * s)
    g.rect(x - 15 * s, y - 3 * s, 30 * s, 6 * s, "#3E4A52", 2 * s)
    g.rect(x - 11 * s, y + 28 * s, 22 * s, 5 * s, "#3E4A52", 2 * s)
    g.ellipse(x, y + 15 * s, 6 * s, 9 * s, col)


def bird(g, x, y, s, body, wing, belly):
    g.path(f"M{x + 30 * s} {y} L{x + 64 * s} {y - 14 * s} L{x + 58 * s} {y + 6 * s} Z", body, OUTLINE, 3)
    g.ellipse(x, y, 40 * s, 26 * s, body, OUTLINE, 4)
    g.ellipse(x - 6 * s, y + 8 * s, 26 * s, 14 * s, belly)
    g.path(f"M{x - 8 * s} {y - 10 * s} C{x + 20 * s} {y - 26 * s} {x + 40 * s} {y - 4 * s} {x + 30 * s} {y + 8 * s} "
           f"C{x + 10 * s} {y + 6 * s} {x - 4 * s} {y} {x - 8 * s} {y - 10 * s} Z", wing, OUTLINE, 3)
    g.circle(x - 34 * s, y - 16 * s, 20 * s, body, OUTLINE, 4)
    g.circle(x - 40 * s, y - 20 * s, 5 * s, "#FFFFFF")
    g.circle(x - 41 * s, y - 20 * s, 2.6 * s, "#2E2320")
    g.poly([(x - 52 * s, y - 14 * s), (x - 70 * s, y - 8 * s), (x - 52 * s, y - 6 * s)], "#3B3538", OUTLINE, 2)


def waves(g, y, col="#4FB3D9", w=4):
    g.path(f"M34 {y} C54 {y - 14} 74 {y + 14} 94 {y} C114 {y - 14} 134 {y + 14} 154 {y} C174 {y - 14} 194 {y + 14} "
           f"222 {y}", "none", col, w + 6)
    g.path(f"M34 {y} C54 {y - 14} 74 {y + 14} 94 {y} C114 {y - 14} 134 {y + 14} 154 {y} C174 {y - 14} 194 {y + 14} "
           f"222 {y}", "none", shade(col, 0.4), w)


def up_arrow_badge(g, x=196, y=196):
    g.circle(x, y, 30, GREEN, GREEN_DARK, 5)
    g.poly([(x, y - 18), (x + 16, y), (x + 6, y), (x + 6, y + 16), (x - 6, y + 16), (x - 6, y), (x - 16, y)],
           "#FFFFFF")


def upgrade(name):
    g = _svg()
    cols = {"lanterns": "#F2A93B", "fair": "#F2A93B", "weathervane": "#F2A93B", "ledger": "#F2A93B",
            "magpies": "#6FB35A", "clover": "#6FB35A", "nightwatch": "#4C5BA8", "moonlit": "#4C5BA8",
            "longwatch": "#4C5BA8", "currents": "#3DA5D9", "ferrylights": "#3DA5D9", "scaffolds": "#B5774A"}
    tile(g, cols[name])
    if name == "lanterns":
        g.path("M30 70 Q128 120 226 70", "none", "#5B3A29", 4)
        for x, y in ((70, 86), (128, 96), (186, 86)):
            lantern(g, x, y, 1.3)
    elif name == "magpies":
        g.circle(170, 178, 30, GOLD, OUTLINE, 5)
        g.circle(170, 178, 20, "#FFD86B")
        bird(g, 120, 118, 1.3, "#2E3440", "#3D6FD9", "#FFFFFF")
    elif name == "nightwatch":
        E(g, "moon", 110, 110, 140)
        lantern(g, 178, 130, 1.5)
    elif name == "currents":
        waves(g, 190)
        E(g, "boat", 128, 118, 140)
        for y in (90, 120, 150):
            g.line([(30, y), (60, y)], "#FFFFFF", 7, opacity=0.8)
    elif name == "scaffolds":
        for x in (64, 192):
            g.rect(x - 6, 40, 12, 180, "#C98E55", 3, OUTLINE, 4)
        for y in (80, 150):
            g.rect(46, y, 164, 14, "#E0B07A", 3, OUTLINE, 4)
        g.line([(70, 94), (186, 150)], "#8A5A3B", 6)
        g.line([(70, 164), (186, 214)], "#8A5A3B", 6)
        g.rect(110, 176, 56, 18, "#8A8378", 4, OUTLINE, 4)
        g.rect(130, 150, 14, 40, "#8A5A3B", 3, OUTLINE, 3)
    elif name == "fair":
        g.path("M44 206 L60 110 L128 60 L196 110 L212 206 Z", "#FFFFFF", OUTLINE, 5)
        for k in range(4):
            x0 = 60 + k * 34
            g.path(f"M128 60 L{x0} 110 L{x0 + 17} 110 Z", RED)
        g.path("M40 110 C58 128 76 128 94 110 C112 128 128 128 146 110 C164 128 182 128 216 110 L216 120 "
               "L40 120 Z", RED, OUTLINE, 4)
        g.path("M104 206 L104 160 C104 140 152 140 152 160 L152 206 Z", "#5B3A29")
        g.line([(128, 60), (128, 26)], "#5B3A29", 5)
        g.poly([(128, 26), (160, 36), (128, 46)], "#FFD95A", OUTLINE, 3)
    elif name == "moonlit":
        for x, y, r in ((60, 70, 8), (196, 60, 10), (200, 180, 7), (70, 190, 6)):
            g.star(x, y, r, "#FFE08A")
        E(g, "moon", 128, 124, 170)
    elif name == "weathervane":
        g.line([(128, 220), (128, 80)], "#C98A00", 8)
        g.line([(60, 150), (196, 150)], "#C98A00", 6)
        g.poly([(196, 140), (216, 150), (196, 160)], GOLD, OUTLINE, 3)
        g.path("M92 80 C80 60 96 40 120 46 C128 30 150 30 158 44 C176 40 186 60 176 76 C160 92 110 96 92 80 Z",
               GOLD, OUTLINE, 5)
        g.poly([(158, 44), (174, 28), (170, 50)], RED, OUTLINE, 3)
        g.circle(128, 150, 10, GOLD, OUTLINE, 4)
    elif name == "ferrylights":
        waves(g, 200)
        E(g, "boat", 118, 132, 150)
        lantern(g, 194, 104, 1.2)
        for x, y in ((60, 60), (190, 50)):
            g.star(x, y, 8, "#FFE08A")
    elif name == "clover":
        g.path("M92 228 L100 176 L156 176 L164 228 Z", "#C8704A", OUTLINE, 5)
        g.rect(86, 166, 84, 18, "#D98A5F", 4, OUTLINE, 4)
        g.path("M128 168 C126 140 132 120 140 106", "none", "#3F8F3A", 7)
        for a in (0, 90, 180, 270):
            g.open(f"rotate({a} 132 92)")
            g.path("M132 92 C110 80 108 54 124 50 C132 48 134 58 132 62 C130 58 140 48 146 56 C154 70 146 86 132 92 Z",
                   "#5FB352", OUTLINE, 4)
            g.close()
        g.circle(132, 92, 6, "#3F8F3A")
    elif name == "ledger":
        g.path("M40 80 C80 64 112 70 128 84 L128 214 C112 200 80 194 40 210 Z", "#FFF8EC", OUTLINE, 5)
        g.path("M216 80 C176 64 144 70 128 84 L128 214 C144 200 176 194 216 210 Z", "#FFF1DC", OUTLINE, 5)
        for y in (110, 130, 150, 170):
            g.line([(58, y), (110, y - 6)], "#C8C2B8", 4)
        g.star(172, 134, 34, "#FFD95A", stroke=OUTLINE, sw=4)
        g.sparkle(200, 60, 14, "#FFFFFF", 1)
    elif name == "longwatch":
        g.rect(72, 36, 112, 16, "#8A5A3B", 5, OUTLINE, 4)
        g.rect(72, 204, 112, 16, "#8A5A3B", 5, OUTLINE, 4)
        g.path("M86 52 L170 52 C170 96 136 110 136 128 C136 146 170 160 170 204 L86 204 C86 160 120 146 120 128 "
               "C120 110 86 96 86 52 Z", "#DFF4FB", OUTLINE, 5)
        g.path("M100 70 L156 70 C150 92 132 102 128 118 C124 102 106 92 100 70 Z", "#FFD86B")
        g.path("M128 150 C136 170 160 180 162 198 L94 198 C96 180 120 170 128 150 Z", "#FFD86B")
        E(g, "moon", 192, 72, 64)
    up_arrow_badge(g)
    return g.text()


def medal(name):
    g = _svg()
    g.poly([(86, 140), (60, 244), (92, 226), (110, 252), (128, 150)], "#E5484D", OUTLINE, 5)
    g.poly([(170, 140), (196, 244), (164, 226), (146, 252), (128, 150)], "#3D8BFF", OUTLINE, 5)
    pts = []
    for i in range(28):
        a = 2 * math.pi * i / 28
        r = 96 if i % 2 == 0 else 86
        pts.append((128 + r * math.cos(a), 108 + r * math.sin(a)))
    g.poly(pts, GOLD, GOLD_DARK, 5)
    fill = g.radial([("0%", "#FFF6D8"), ("100%", "#FFE08A")], cx="40%", cy="35%", r="70%")
    g.circle(128, 108, 72, fill, GOLD_DARK, 5)
    if name == "gold":
        E(g, "coin", 104, 124, 80)
        E(g, "coin", 150, 100, 80)
    elif name == "gems":
        E(g, "gem", 128, 108, 110)
    elif name == "bolts":
        E(g, "bolt", 110, 108, 90, rotate=-10)
        E(g, "bolt", 150, 108, 70, rotate=14)
    elif name == "pickups":
        E(g, "coin", 104, 96, 70)
        g.circle(148, 120, 30, "none", "#5B3A29", 10)
        g.circle(148, 120, 26, "#DFF4FB", opacity=0.6)
        g.line([(170, 142), (194, 168)], "#5B3A29", 14)
    elif name == "chests":
        E(g, "chest", 128, 112, 110)
    elif name == "quests":
        E(g, "boat", 128, 104, 110)
    elif name == "friends":
        E(g, "heart", 128, 112, 100)
        g.sparkle(84, 64, 12, "#FFFFFF", 1)
    return g.text()


def daily(name):
    g = _svg()
    if name == "locked":
        tile(g, "#C8C2B8")
        E(g, "lock", 128, 124, 140)
        return g.text()
    cols = {"gold": "#FFC83D", "bolts": "#2A78B8", "chest": "#C98050", "gems": "#B05CFF", "levels": "#3FAE5A",
            "friend": "#FF6FA3", "ticket": "#FF6FA3"}
    tile(g, cols[name])
    g.circle(128, 128, 86, "#FFFFFF", opacity=0.25)
    if name == "gold":
        for x, y in ((88, 160), (168, 160), (128, 150), (104, 110), (152, 110), (128, 76)):
            E(g, "coin", x, y, 80)
    elif name == "bolts":
        for x, y, r in ((96, 132, -14), (160, 120, 14)):
            E(g, "bolt", x, y, 120, rotate=r)
    elif name == "gems":
        for x, y, s in ((88, 150, 80), (168, 150, 80), (128, 110, 120)):
            E(g, "gem", x, y, s)
    elif name == "chest":
        E(g, "chest", 128, 132, 170)
        g.sparkle(70, 70, 16, "#FFFFFF", 1)
        g.sparkle(192, 80, 12, "#FFFFFF", 1)
    elif name == "levels":
        E(g, "arrow_up", 128, 120, 150)
        g.star(70, 70, 14, "#FFE08A", stroke=OUTLINE, sw=3)
        g.star(190, 86, 10, "#FFE08A", stroke=OUTLINE, sw=3)
    elif name == "friend":
        E(g, "heart", 128, 128, 160)
    elif name == "ticket":
        E(g, "ticket", 128, 128, 180)
    return g.text()


def levelup(name):
    g = _svg()
    rnd = _rng(name)
    palette = ["#E5484D", "#F2A93B", "#FFD95A", "#3FAE5A", "#3DC8FF", "#B05CFF", "#FF6FA3"]
    if name == "balloons":
        for k, (x, y) in enumerate(((80, 90), (128, 64), (176, 96), (104, 120), (156, 130))):
            c = palette[k % len(palette)]
            g.path(f"M{x} {y + 40} C{x - 8} {y + 80} {x + 10} {y + 110} 128 236", "none", "#8A8378", 2.5)
            g.ellipse(x, y, 32, 40, c, OUTLINE, 4)
            g.poly([(x - 6, y + 44), (x + 6, y + 44), (x, y + 36)], c, OUTLINE, 2)
            g.ellipse(x - 12, y - 14, 7, 12, "#FFFFFF", opacity=0.5)
    elif name == "bunting":
        for row, (y0, sag) in enumerate(((60, 50), (130, 40))):
            g.path(f"M8 {y0} Q128 {y0 + sag * 2} 248 {y0}", "none", "#5B3A29", 4)
            for k in range(9):
                t = (k + 0.5) / 9
                x = (1 - t) ** 2 * 8 + 2 * (1 - t) * t * 128 + t * t * 248
                y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
                g.poly([(x - 12, y - 2), (x + 12, y + 2), (x, y + 34)], palette[(k + row * 3) % 7], OUTLINE, 3)
    elif name == "confetti":
        for k in range(46):
            x, y = 16 + rnd() * 224, 16 + rnd() * 224
            c = palette[k % 7]
            if k % 3 == 0:
                g.circle(x, y, 5 + rnd() * 4, c)
            else:
                a = rnd() * 180
                g.open(f"rotate({a:.0f} {x:.1f} {y:.1f})")
                g.rect(x - 9, y - 4, 18, 8, c, 2)
                g.close()
        E(g, "experience", 128, 128, 110)
    elif name == "fireworks":
        for cx, cy, r, c in ((90, 90, 62, "#FFD95A"), (180, 80, 48, "#FF6FA3"), (156, 170, 54, "#3DC8FF")):
            for k in range(14):
                a = 2 * math.pi * k / 14
                g.line([(cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a)),
                        (cx + r * math.cos(a), cy + r * math.sin(a))], c, 6)
                g.circle(cx + r * 1.1 * math.cos(a), cy + r * 1.1 * math.sin(a), 4, "#FFFFFF")
            g.circle(cx, cy, 8, "#FFFFFF")
    elif name == "lanterns":
        g.path("M8 40 Q128 120 248 40", "none", "#5B3A29", 4)
        for k, x in enumerate((40, 84, 128, 172, 216)):
            t = (x - 8) / 240
            y = (1 - t) ** 2 * 40 + 2 * (1 - t) * t * 120 + t * t * 40
            c = palette[k % 7]
            g.line([(x, y), (x, y + 14)], "#5B3A29", 3)
            g.circle(x, y + 44, 36, "#FFE08A", opacity=0.3)
            g.ellipse(x, y + 44, 22, 28, c, OUTLINE, 4)
            g.ellipse(x, y + 44, 10, 28, shade(c, 0.35))
            g.rect(x - 10, y + 12, 20, 6, "#5B3A29", 2)
            g.rect(x - 10, y + 70, 20, 6, "#5B3A29", 2)
        for x, y in ((60, 180), (190, 200), (128, 220)):
            g.sparkle(x, y, 12, "#FFE08A", 1)
    return g.text()


def _rng(seed):
    state = [sum(ord(c) * (i + 1) for i, c in enumerate(seed)) or 1]

    def nxt():
        state[0] = (state[0] * 1103515245 + 12345) % (1 << 31)
        return state[0] / (1 << 31)
    return nxt


# -- scenery ------------------------------------------------------------------

def diamond_tile(top, edge, detail):
    """A ground tile: a 2:1 diamond filling 256 x 128 (plus a 12-unit lip below, viewBox 256 x 140)."""
    g = Svg(256, 140)
    g.poly([(0, 64), (128, 128), (128, 140), (0, 76)], shade(edge, 0.05))
    g.poly([(128, 128), (256, 64), (256, 76), (128, 140)], shade(edge, -0.12))
    g.poly([(128, 0), (256, 64), (128, 128), (0, 64)], top)
    detail(g)
    return g.text()


def _tufts(g, col, n=14, seed="grass"):
    r = _rng(seed)
    for k in range(n):
        u, v = r(), r()
        x = 128 + (u - v) * 110
        y = 64 + (u + v - 1) * 52
        g.path(f"M{_n(x - 4)} {_n(y)} L{_n(x - 2)} {_n(y - 6)} L{_n(x)} {_n(y)} L{_n(x + 2)} {_n(y - 7)} "
               f"L{_n(x + 4)} {_n(y)} Z", col)


def grass_tile():
    def d(g):
        _tufts(g, "#6FBF5E", 16)
        r = _rng("flowers")
        for k in range(4):
            u, v = r(), r()
            g.circle(128 + (u - v) * 100, 64 + (u + v - 1) * 46, 2.6, ["#FFFFFF", "#FFD95A"][k % 2])
    return diamond_tile("#8BD47A", "#5FB352", d)


def path_tile():
    def d(g):
        r = _rng("cobbles")
        for k in range(26):
            u, v = r(), r()
            x, y = 128 + (u - v) * 112, 64 + (u + v - 1) * 54
            g.ellipse(x, y, 9, 4.5, "#CFC2A8", "#B3A486", 1.2)
    return diamond_tile("#E4D8BE", "#B39B74", d)


def dirt_tile():
    def d(g):
        _tufts(g, "#B08A62", 10, "dirt")
    return diamond_tile("#C9A27A", "#9C7850", d)


def water_tile():
    def d(g):
        r = _rng("ripples")
        for k in range(7):
            u, v = r(), r()
            x, y = 128 + (u - v) * 100, 64 + (u + v - 1) * 48
            g.path(f"M{_n(x - 14)} {_n(y)} Q{_n(x)} {_n(y - 5)} {_n(x + 14)} {_n(y)}", "none", "#BDEBFF", 2.5)
    g = Svg(256, 140)
    g.poly([(128, 0), (256, 64), (128, 128), (0, 64)], g.linear([("0%", "#7FD0F2"), ("100%", "#4FB3D9")]))
    d(g)
    return g.text()


def river():
    """A river stretch running along the scene's x axis, banks included (512 x 256)."""
    g = Svg(512, 256)
    bank = "#5FB352"
    # water between two sandy banks
    water = g.linear([("0%", "#8EDBF7"), ("100%", "#3FA4D0")])
    g.path("M0 196 L392 0 L512 0 L512 60 L120 256 L0 256 Z", water)
    g.path("M0 196 L392 0", "none", "#E4D8BE", 10)
    g.path("M120 256 L512 60", "none", "#E4D8BE", 10)
    g.path("M0 190 L380 0", "none", bank, 6)
    g.path("M126 256 L512 66", "none", bank, 6)
    r = _rng("river")
    for k in range(14):
        t, s = r(), r()
        x = 60 + t * 400
        y = 196 - t * 196 + 20 + s * 80
        if y < 256 and x < 500:
            g.path(f"M{_n(x - 12)} {_n(y)} Q{_n(x)} {_n(y - 5)} {_n(x + 12)} {_n(y)}", "none", "#D6F4FF", 3)
    for x, y in ((210, 150), (330, 110)):
        g.ellipse(x, y, 14, 6, "#5FB352", OUTLINE, 1.5)
        g.circle(x + 4, y - 2, 3, "#FF6FA3")
    return g.text()


def tree(kind):
    g = _svg()
    g.ellipse(128, 238, 60, 16, g.radial([("0%", "#2E4A1E", 0.35), ("100%", "#2E4A1E", 0)]))
    if kind == "pine":
        g.rect(120, 196, 16, 44, "#8A5A3B", 4, OUTLINE, 3)
        for k, (y, w) in enumerate(((196, 70), (150, 58), (104, 44), (62, 30))):
            c = ["#3F8F4A", "#4C9E52", "#5AAE5C", "#6BBE66"][k]
            g.path(f"M{128 - w} {y} L128 {y - 70} L{128 + w} {y} C{128 + w / 2} {y + 8} {128 - w / 2} {y + 8} "
                   f"{128 - w} {y} Z", c, OUTLINE, 4)
        return g.text()
    if kind == "willow":
        g.path("M116 240 C120 200 118 170 110 140 L146 140 C138 170 136 200 140 240 Z", "#8A5A3B", OUTLINE, 3)
        g.ellipse(128, 110, 96, 70, "#7CBF5A", OUTLINE, 4)
        for k in range(9):
            x = 48 + k * 20
            g.path(f"M{x} 110 C{x - 4} 150 {x + 4} 180 {x} 214", "none", "#6AAE4C", 10)
            g.path(f"M{x} 110 C{x - 4} 150 {x + 4} 180 {x} 214", "none", "#8ED06A", 4)
        g.ellipse(104, 78, 40, 20, "#9BD67A", opacity=0.7)
        return g.text()
    leaf = {"oak": ("#5FB352", "#7CCB62"), "blossom": ("#F49AC1", "#FFC2DC"), "autumn": ("#F2A93B", "#FFCB6B")}[kind]
    g.path("M114 240 C118 200 116 170 106 150 L150 150 C140 170 138 200 142 240 Z", "#8A5A3B", OUTLINE, 3)
    g.line([(128, 170), (100, 140)], "#8A5A3B", 8)
    for x, y, r in ((90, 120, 48), (166, 120, 48), (128, 84, 60), (128, 140, 50)):
        g.circle(x, y, r, leaf[0], OUTLINE, 4)
    for x, y, r in ((90, 120, 44), (166, 120, 44), (128, 84, 56), (128, 140, 46)):
        g.circle(x, y, r, leaf[0])
    g.circle(108, 70, 24, leaf[1], opacity=0.9)
    g.circle(76, 108, 16, leaf[1], opacity=0.8)
    if kind == "blossom":
        for x, y in ((150, 100), (100, 140), (170, 140), (128, 60), (80, 110)):
            g.circle(x, y, 5, "#FFFFFF")
    if kind == "oak":
        for x, y in ((150, 96), (102, 150), (168, 142)):
            g.circle(x, y, 6, "#E5484D", OUTLINE, 1.5)
    return g.text()


def bush(flowers):
    g = Svg(128, 128)
    g.ellipse(64, 112, 46, 12, g.radial([("0%", "#2E4A1E", 0.35), ("100%", "#2E4A1E", 0)]))
    for x, y, r in ((40, 84, 28), (88, 84, 28), (64, 62, 32)):
        g.circle(x, y, r, "#5FA845", OUTLINE, 3)
    for x, y, r in ((40, 84, 25), (88, 84, 25), (64, 62, 29), (64, 92, 24)):
        g.circle(x, y, r, "#5FA845")
    g.circle(54, 50, 12, "#86CB66")
    if flowers:
        for k, (x, y) in enumerate(((40, 76), (70, 52), (92, 84), (58, 92), (82, 62))):
            c = ["#FF6FA3", "#FFFFFF", "#FFD95A"][k % 3]
            g.circle(x, y, 6, c, OUTLINE, 1.5)
            g.circle(x, y, 2, "#F2A93B")
    return g.text()


def rock():
    g = Svg(128, 128)
    g.ellipse(64, 108, 44, 10, "#2E4A1E", opacity=0.2)
    g.path("M20 104 C14 76 36 50 64 48 C96 46 116 74 108 104 Z", "#B8B2A8", OUTLINE, 3)
    g.path("M64 48 C96 46 116 74 108 104 L80 104 C88 80 80 60 64 48 Z", "#9C958A")
    g.ellipse(46, 70, 12, 6, "#D6D1C8")
    g.ellipse(88, 100, 10, 4, "#6FB35A")
    return g.text()


def flowers():
    g = Svg(128, 128)
    r = _rng("meadow")
    for k in range(9):
        x, y = 20 + r() * 88, 60 + r() * 50
        g.line([(x, y), (x, y + 18)], "#4C9E52", 3)
        c = ["#FF6FA3", "#FFFFFF", "#FFD95A", "#B05CFF"][k % 4]
        for a in range(5):
            ang = math.radians(a * 72)
            g.circle(x + 5 * math.cos(ang), y + 5 * math.sin(ang), 4, c)
        g.circle(x, y, 3, "#F2A93B")
    return g.text()


def fence(axis):
    """A 64-unit fence run along the scene's x axis ("x") or z axis ("z"), 128 x 96."""
    g = Svg(128, 96)
    i = Iso(g, 64, 48)
    pts = [(-32 + k * 16, 0) for k in range(5)] if axis == "x" else [(0, -32 + k * 16) for k in range(5)]
    a, b = pts[0], pts[-1]
    for y in (10, 20):
        i.poly3([(a[0], y, a[1]), (b[0], y, b[1]), (b[0], y + 3, b[1]), (a[0], y + 3, a[1])], "#E0B07A")
    for x, z in pts:
        i.box(x - 2, x + 2, z - 2, z + 2, 0, 26, "#C98E55")
    return g.text()


def lamp_post():
    g = Svg(64, 192)
    g.ellipse(32, 182, 16, 5, "#2E4A1E", opacity=0.3)
    g.rect(24, 170, 16, 12, "#3E4A52", 3, OUTLINE, 2)
    g.rect(28, 60, 8, 112, "#3E4A52", 3, OUTLINE, 2)
    g.circle(32, 40, 30, "#FFE08A", opacity=0.3)
    g.path("M18 60 L46 60 L42 26 L22 26 Z", "#FFE9A8", "#3E4A52", 4)
    g.poly([(14, 28), (50, 28), (32, 10)], "#3E4A52", OUTLINE, 2)
    g.circle(32, 44, 7, "#FFB347")
    return g.text()


def bench():
    g = Svg(128, 96)
    i = Iso(g, 64, 60)
    i.box(-20, 20, -4, 4, 8, 11, "#C98E55")
    i.box(-20, 20, -6, -4, 11, 24, "#B5773F")
    for x in (-16, 16):
        i.box(x - 1.5, x + 1.5, 0, 3, 0, 8, "#3E4A52")
    return g.text()


def bridge():
    """A wooden footbridge crossing a river that runs along x, walked along z (256 x 192)."""
    g = Svg(256, 192)
    i = Iso(g, 128, 112)
    n, step, half, rise = 10, 18, 22, 26
    z_start = -n * step / 2
    for k in range(n):
        z0 = z_start + k * step
        h = rise * math.sin(math.pi * (k + 0.5) / n)
        i.box(-half, half, z0, z0 + step - 1, h, h + 5, "#C98E55" if k % 2 else "#D9A56B")
    for x in (-half, half):
        pts = []
        for k in range(n + 1):
            z = z_start + k * step
            h = rise * math.sin(math.pi * k / n) + 26
            pts.append(i.p(x, h, z))
            if k % 2 == 0:
                b = i.p(x, rise * math.sin(math.pi * k / n), z)
                g.line([b, pts[-1]], "#8A5A3B", 5)
        g.line(pts, "#8A5A3B", 6)
    return g.text()


def cloud(k):
    g = Svg(256, 128)
    parts = [((70, 80, 40), (120, 60, 50), (176, 76, 40), (128, 90, 40)),
             ((60, 84, 30), (104, 66, 38), (150, 60, 44), (196, 82, 32), (128, 92, 34))][k]
    for x, y, r in parts:
        g.circle(x, y + 4, r, "#C9E6F5")
    for x, y, r in parts:
        g.circle(x, y, r, "#FFFFFF")
    g.rect(40, 80, 176, 30, "#FFFFFF", 15)
    return g.text()


def sky():
    g = Svg(1080, 1920)
    g.rect(0, 0, 1080, 1920, g.linear([("0%", "#8FD3FF"), ("100%", "#E6F7FF")]))
    g.circle(860, 260, 260, g.radial([("0%", "#FFF6C8", 0.9), ("100%", "#FFF6C8", 0)]))
    g.circle(860, 260, 90, "#FFF3B0", opacity=0.9)
    return g.text()


def scaffolding():
    """Drawn over a building's plot while it is built or upgraded; same frame as the buildings."""
    g = _svg()
    i = Iso(g)
    a = 38
    wood, dark = "#D9A56B", "#8A5A3B"
    # back poles first, then planks, then front poles
    back = [(-a, -a), (a, -a), (-a, a)]
    front = [(a, a)]
    levels = (34, 68, 102)
    for x, z in back:
        i.box(x - 2, x + 2, z - 2, z + 2, 0, 116, wood)
    for y in levels:
        i.poly3([(-a, y, -a), (a, y, -a), (a, y + 3, -a), (-a, y + 3, -a)], dark, OUTLINE, 1)
        i.poly3([(-a, y, -a), (-a, y, a), (-a, y + 3, a), (-a, y + 3, -a)], dark, OUTLINE, 1)
    # canvas sheet on the left side, see-through
    i.poly3([(-a, 4, a + 1), (a, 4, a + 1), (a, 60, a + 1), (-a, 60, a + 1)], "#F6E7CC", OUTLINE, 1.5,
            opacity=0.55)
    for y in levels:
        i.box(-a, a, a - 4, a + 4, y, y + 3, wood)
        i.box(a - 4, a + 4, -a, a, y, y + 3, shade(wood, -0.1))
    for x, z in front:
        i.box(x - 2, x + 2, z - 2, z + 2, 0, 116, wood)
    i.box(-a - 2, -a + 2, a - 2, a + 2, 0, 116, wood)
    i.box(a - 2, a + 2, -a - 2, -a + 2, 0, 116, wood)
    # cross braces
    g.line(i.P([(-a, 4, a + 1), (a, 34, a + 1)]), dark, 2.5)
    g.line(i.P([(a + 1, 4, a), (a + 1, 34, -a)]), dark, 2.5)
    g.line(i.P([(-a, 36, a + 1), (a, 68, a + 1)]), dark, 2.5)
    # ladder
    sx, sy = i.p(10, 0, a + 6)
    g.line([(sx - 6, sy), (sx - 2, sy - 70)], dark, 3)
    g.line([(sx + 6, sy), (sx + 10, sy - 70)], dark, 3)
    for k in range(1, 7):
        t = k / 7
        g.line([(sx - 6 + 4 * t, sy - 70 * t), (sx + 6 + 4 * t, sy - 70 * t)], dark, 2.5)
    # a bucket on a rope and a hard-hat flag
    px, py = i.p(a, 116, a)
    g.line([(px, py), (px, py - 20)], dark, 2)
    g.poly([(px, py - 20), (px + 16, py - 15), (px, py - 10)], "#F2A93B", OUTLINE, 1.2)
    bx, by = i.p(-a, 102, a)
    g.line([(bx + 10, by + 4), (bx + 10, by + 30)], "#6B4A32", 1.2)
    g.path(f"M{_n(bx + 4)} {_n(by + 30)} L{_n(bx + 16)} {_n(by + 30)} L{_n(bx + 14)} {_n(by + 40)} "
           f"L{_n(bx + 6)} {_n(by + 40)} Z", "#9AA4AC", OUTLINE, 1.2)
    return g.text()


def plot_locked():
    g = _svg()
    i = Iso(g)
    i.shadow(62, 32, dy=4, opacity=0.2)
    i.plot(40, "#B9C9A6", "#8FA67C", OUTLINE)
    for x, z in ((-30, -30), (30, -30), (30, 30), (-30, 30)):
        i.box(x - 1.5, x + 1.5, z - 1.5, z + 1.5, 0, 12, "#B5865A")
    g.line(i.P([(-30, 9, -30), (30, 9, -30), (30, 9, 30), (-30, 9, 30), (-30, 9, -30)]), "#E9D8B0", 1.4)
    sx, sy = i.p(0, 0, 0)
    g.rect(sx - 2, sy - 34, 4, 34, "#8A5A3B", 1, OUTLINE, 1)
    g.circle(sx, sy - 50, 22, "#FFF8EC", OUTLINE, 2)
    E(g, "lock", sx, sy - 50, 30)
    return g.text()


def pickup(kind):
    g = Svg(128, 128)
    g.ellipse(64, 112, 30, 9, "#2E4A1E", opacity=0.3)
    g.circle(64, 58, 50, "#FFFFFF", opacity=0.25)
    E(g, {"coin": "coin", "gem": "gem", "bolt": "bolt"}[kind], 64, 58, 84)
    g.sparkle(100, 24, 10, "#FFFFFF", 1)
    return g.text()


def particle(kind):
    g = Svg(64, 64)
    if kind == "sparkle":
        g.circle(32, 32, 28, "#FFF6C8", opacity=0.35)
        g.sparkle(32, 32, 28, "#FFFFFF", 1)
    elif kind == "star":
        g.star(32, 32, 28, "#FFD95A", stroke=OUTLINE, sw=3)
    elif kind == "puff":
        for x, y, r in ((24, 38, 16), (40, 36, 16), (32, 24, 16)):
            g.circle(x, y, r, "#FFFFFF", opacity=0.85)
    elif kind == "confetti":
        g.rect(18, 26, 28, 12, "#FF6FA3", 3)
    elif kind == "leaf":
        g.path("M10 54 C10 24 30 10 56 8 C54 36 38 54 10 54 Z", "#6FB35A", OUTLINE, 2)
    return g.text()


def boat_scene():
    g = Svg(128, 96)
    g.ellipse(64, 80, 52, 10, "#2F8FB8", opacity=0.35)
    E(g, "boat", 64, 48, 96)
    return g.text()


def reeds():
    g = Svg(64, 96)
    for k, x in enumerate((16, 26, 36, 46)):
        g.path(f"M{x} 92 C{x - 2} 60 {x + 4} 40 {x + (k - 1.5) * 4} 14", "none", "#4C9E52", 4)
        if k % 2 == 0:
            g.rect(x - 2 + (k - 1.5) * 3, 20, 6, 18, "#8A5A3B", 3)
    return g.text()


# -- interface frames ---------------------------------------------------------

def ui_panel():
    g = Svg(960, 1200)
    g.rect(0, 16, 960, 1184, "#D8BE97", 48)
    g.rect(0, 0, 960, 1184, "#FFF8EC", 48, "#E0C9A6", 6)
    g.path("M3 160 L3 48 C3 24 24 3 48 3 L912 3 C936 3 957 24 957 48 L957 160 Z", "#F2A93B")
    g.rect(3, 150, 954, 10, "#D98F2A")
    return g.text()


def ui_card(w, h, r, fill, border, lip):
    g = Svg(w, h)
    g.rect(0, lip, w, h - lip, shade(border, -0.1), r)
    g.rect(0, 0, w, h - lip, fill, r, border, 4)
    return g.text()


def ui_button(col, w=420, h=144):
    g = Svg(w, h)
    g.rect(0, 10, w, h - 10, shade(col, -0.25), 30)
    fill = g.linear([("0%", shade(col, 0.12)), ("100%", col)])
    g.rect(0, 0, w, h - 12, fill, 30)
    g.rect(14, 8, w - 28, (h - 12) * 0.38, "#FFFFFF", 20, opacity=0.18)
    return g.text()


def ui_round_button(col):
    g = Svg(144, 144)
    g.circle(72, 78, 64, shade(col, -0.25))
    g.circle(72, 70, 64, col, "#FFFFFF", 6)
    g.path("M34 50 C44 30 60 22 78 20", "none", "#FFFFFF", 8, opacity=0.35)
    return g.text()


def ui_bar(kind):
    g = Svg(400, 40)
    if kind == "back":
        g.rect(0, 0, 400, 40, "#E8DCC6", 20)
        g.rect(4, 4, 392, 12, "#D8C9AE", 6, opacity=0.7)
    else:
        col = {"fill": "#F2A93B", "fill_green": "#3FAE5A", "fill_gold": "#FFC83D"}[kind]
        g.rect(0, 0, 400, 40, col, 20)
        g.rect(8, 6, 384, 10, "#FFFFFF", 5, opacity=0.35)
    return g.text()


def ui_badge():
    g = Svg(64, 64)
    g.circle(32, 32, 30, RED, "#FFFFFF", 4)
    return g.text()


def ui_tab():
    g = Svg(192, 180)
    g.rect(0, 8, 192, 172, "#E3CFAE", 28)
    g.rect(0, 0, 192, 172, "#F6E7CC", 28)
    return g.text()


def ui_bubble():
    g = Svg(900, 320)
    g.rect(0, 14, 900, 266, "#D8BE97", 40)
    g.rect(0, 0, 900, 266, "#FFF8EC", 40, "#E0C9A6", 5)
    g.poly([(120, 262), (180, 262), (110, 318)], "#FFF8EC", "#E0C9A6", 5)
    g.rect(116, 250, 70, 14, "#FFF8EC")
    return g.text()


def ui_pill():
    g = Svg(720, 96)
    g.rect(0, 0, 720, 96, "#3B2F2A", 48, opacity=0.82)
    return g.text()


def ui_dim():
    g = Svg(64, 64)
    g.rect(0, 0, 64, 64, "#1E1612", opacity=0.55)
    return g.text()


def write_all(write):
    n = 0
    for name, emb in ICONS.items():
        write(f"art/icons/{name}", icon(emb))
        n += 1
    for name in ("lanterns", "magpies", "nightwatch", "currents", "scaffolds", "fair", "moonlit", "weathervane",
                 "ferrylights", "clover", "ledger", "longwatch"):
        write(f"art/upgrades/{name}", upgrade(name))
        n += 1
    for name in ("gold", "gems", "bolts", "pickups", "chests", "quests", "friends"):
        write(f"art/achievements/{name}", medal(name))
        n += 1
    for name in ("gold", "bolts", "chest", "gems", "levels", "friend", "ticket", "locked"):
        write(f"art/daily/{name}", daily(name))
        n += 1
    for name in ("balloons", "bunting", "confetti", "fireworks", "lanterns"):
        write(f"art/levelup/{name}", levelup(name))
        n += 1
    scene = {
        "grass_tile": grass_tile(), "path_tile": path_tile(), "dirt_tile": dirt_tile(), "water_tile": water_tile(),
        "river": river(), "tree_oak": tree("oak"), "tree_pine": tree("pine"), "tree_willow": tree("willow"),
        "tree_blossom": tree("blossom"), "tree_autumn": tree("autumn"), "bush": bush(False),
        "bush_flowers": bush(True), "rock": rock(), "flowers": flowers(), "fence_x": fence("x"),
        "fence_z": fence("z"), "lamp_post": lamp_post(), "bench": bench(), "bridge": bridge(),
        "cloud_1": cloud(0), "cloud_2": cloud(1), "sky": sky(), "scaffolding": scaffolding(),
        "plot_locked": plot_locked(), "pickup_coin": pickup("coin"), "pickup_gem": pickup("gem"),
        "pickup_bolt": pickup("bolt"), "sparkle": particle("sparkle"), "star": particle("star"),
        "puff": particle("puff"), "confetti": particle("confetti"), "leaf": particle("leaf"),
        "boat": boat_scene(), "reeds": reeds(),
    }
    for name, text in scene.items():
        write(f"art/scene/{name}", text)
        n += 1
    ui = {
        "panel": ui_panel(), "card": ui_card(1032, 200, 40, "#FFF8EC", "#E0C9A6", 10),
        "row": ui_card(880, 120, 24, "#F6E7CC", "#F6E7CC", 0),
        "bottom_bar": ui_card(1080, 220, 0, "#FFF8EC", "#E0C9A6", 0),
        "button_green": ui_button(GREEN), "button_orange": ui_button(ORANGE), "button_purple": ui_button(GEM),
        "button_blue": ui_button("#3D8BFF"), "button_red": ui_button(RED), "button_grey": ui_button("#C8C2B8"),
        "round_orange": ui_round_button(ORANGE), "round_blue": ui_round_button("#3D8BFF"),
        "round_green": ui_round_button(GREEN), "bar_back": ui_bar("back"), "bar_fill": ui_bar("fill"),
        "bar_fill_green": ui_bar("fill_green"), "bar_fill_gold": ui_bar("fill_gold"), "badge": ui_badge(),
        "tab": ui_tab(), "bubble": ui_bubble(), "pill": ui_pill(), "dim": ui_dim(),
    }
    for name, text in ui.items():
        write(f"art/ui/{name}", text)
        n += 1
    return n
