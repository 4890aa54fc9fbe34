"""The heroes side of the interface: position-type emblems, the empty place and the mystery
card, the reward cards' back and face, the adventure ladder's rungs and pointer, and the
pictures of an adventure's outcome. The hero portraits themselves come from critters.py."""

import math

from svgkit import Svg, OUTLINE, shade
from emblems import GOLD, GOLD_DARK, TICKET, GREEN, ORANGE, CREAM, INK

# Position types 1 to 4: Lantern, Shield, Scout, Spark; each a coloured round badge.
TYPE_COLOURS = {1: "#F2C14E", 2: "#3D7BD9", 3: "#3FAE5A", 4: "#E5484D"}


def _badge(g, col):
    g.circle(128, 136, 116, shade(col, -0.4))
    fill = g.radial([("0%", shade(col, 0.45)), ("100%", col)], cx="40%", cy="30%", r="75%")
    g.circle(128, 126, 116, fill, OUTLINE, 8)
    g.circle(128, 126, 96, "none", shade(col, 0.5), 5, opacity=0.7)


def _lantern(g):
    g.circle(128, 136, 62, "#FFF3B0", opacity=0.55)
    g.line([(128, 54), (128, 76)], INK, 8)
    g.rect(98, 72, 60, 12, INK, 4)
    g.rect(94, 82, 68, 92, "#FFE9A8", 14, INK, 8)
    g.ellipse(128, 130, 16, 26, "#FF9A3C")
    g.ellipse(128, 136, 8, 14, "#FFF3B0")
    g.rect(98, 172, 60, 14, INK, 4)


def _shield(g):
    g.path("M70 62 L186 62 L186 124 C186 166 158 192 128 206 C98 192 70 166 70 124 Z", "#EDE7DD", OUTLINE, 8)
    g.path("M88 78 L168 78 L168 124 C168 154 150 174 128 186 C106 174 88 154 88 124 Z", "#9DBBF0")
    g.line([(128, 80), (128, 184)], "#FFFFFF", 8)
    g.line([(90, 118), (166, 118)], "#FFFFFF", 8)


def _scout(g):
    # a spyglass over a little map
    g.rect(66, 120, 124, 80, "#FFF3DC", 8, OUTLINE, 6)
    g.path("M78 180 C100 150 130 190 176 140", "none", "#E5484D", 6)
    g.open("rotate(-32 128 110)")
    g.rect(56, 90, 150, 40, "#D9A441", 12, OUTLINE, 7)
    g.rect(46, 86, 30, 48, "#8A5A3B", 8, OUTLINE, 7)
    g.rect(180, 94, 34, 32, "#8EE0FF", 8, OUTLINE, 7)
    g.close()


def _spark(g):
    g.star(128, 128, 84, "#FFF3B0", points=8, inner=0.42, stroke=OUTLINE, sw=7)
    g.star(128, 128, 46, "#FFC83D", points=8, inner=0.5)
    g.sparkle(182, 70, 18, "#FFFFFF", 1)
    g.sparkle(72, 186, 12, "#FFFFFF", 1)


TYPE_MARKS = {1: _lantern, 2: _shield, 3: _scout, 4: _spark}


def position_emblem(kind):
    g = Svg(256, 256)
    _badge(g, TYPE_COLOURS.get(kind, "#9A948C"))
    if kind in TYPE_MARKS:
        TYPE_MARKS[kind](g)
    else:
        g.circle(128, 126, 30, CREAM, OUTLINE, 8)
    return g.text()


def _question(g, cx, cy, s, col, stroke=OUTLINE):
    # A question mark drawn with shapes (the rasteriser draws no text).
    g.path(f"M{cx - 34 * s} {cy - 30 * s} C{cx - 34 * s} {cy - 78 * s} {cx + 40 * s} {cy - 80 * s} "
           f"{cx + 40 * s} {cy - 34 * s} C{cx + 40 * s} {cy - 6 * s} {cx} {cy - 2 * s} {cx} {cy + 26 * s}",
           "none", stroke, 40 * s)
    g.path(f"M{cx - 34 * s} {cy - 30 * s} C{cx - 34 * s} {cy - 78 * s} {cx + 40 * s} {cy - 80 * s} "
           f"{cx + 40 * s} {cy - 34 * s} C{cx + 40 * s} {cy - 6 * s} {cx} {cy - 2 * s} {cx} {cy + 26 * s}",
           "none", col, 24 * s)
    g.circle(cx, cy + 64 * s, 18 * s, col, stroke, 8 * s)


def mystery():
    g = Svg(256, 256)
    g.rect(20, 20, 216, 216, shade("#8A5CD1", -0.35), 40)
    fill = g.linear([("0%", "#B28BF0"), ("100%", "#7A4FC0")])
    g.rect(20, 12, 216, 216, fill, 40, OUTLINE, 7)
    for x, y, r in ((60, 52, 10), (196, 70, 8), (70, 196, 7), (190, 190, 11)):
        g.sparkle(x, y, r, "#FFFFFF", 0.9)
    _question(g, 128, 110, 1.0, "#FFF3B0")
    return g.text()


def empty_place():
    # A soft figure waiting to be filled: head and shoulders, dashed edge, a plus.
    g = Svg(256, 256)
    g.circle(128, 96, 52, "#FFFFFF", opacity=0.55)
    g.path("M40 236 C44 170 84 150 128 150 C172 150 212 170 216 236 Z", "#FFFFFF", opacity=0.55)
    for i in range(12):
        a = math.radians(i * 30)
        g.circle(128 + 52 * math.cos(a), 96 + 52 * math.sin(a), 5, "#B9AE9C")
    g.circle(186, 186, 30, GREEN, OUTLINE, 6)
    g.rect(172, 182, 28, 8, "#FFFFFF", 3)
    g.rect(182, 172, 8, 28, "#FFFFFF", 3)
    return g.text()


def card_back():
    g = Svg(228, 320)
    g.rect(6, 12, 216, 304, shade("#3D7BD9", -0.4), 28)
    fill = g.linear([("0%", "#6FA2F0"), ("100%", "#2F5FB0")])
    g.rect(6, 6, 216, 304, fill, 28, OUTLINE, 6)
    g.rect(22, 22, 184, 272, "none", 20, "#BFD6FA", 4, opacity=0.8)
    # the heroes' crest: a shield with a star
    g.path("M74 110 L154 110 L154 156 C154 190 134 208 114 218 C94 208 74 190 74 156 Z", GOLD, OUTLINE, 6)
    g.star(114, 158, 24, "#FFF3B0")
    for x, y in ((48, 54), (180, 54), (48, 264), (180, 264)):
        g.sparkle(x, y, 10, "#FFFFFF", 0.8)
    return g.text()


def card_front():
    g = Svg(228, 320)
    g.rect(6, 12, 216, 304, shade(GOLD, -0.45), 28)
    g.rect(6, 6, 216, 304, CREAM, 28, GOLD_DARK, 6)
    g.rect(18, 18, 192, 180, "#FFF0CF", 20)
    g.circle(114, 108, 84, "#FFE08A", opacity=0.5)
    return g.text()


def rung():
    g = Svg(176, 176)
    g.circle(88, 96, 76, shade("#B5673A", -0.4))
    fill = g.radial([("0%", "#E7B07A"), ("100%", "#B5673A")], cx="40%", cy="30%", r="75%")
    g.circle(88, 88, 76, fill, OUTLINE, 6)
    g.circle(88, 88, 60, CREAM, shade("#B5673A", -0.2), 4)
    return g.text()


def rung_pointer():
    g = Svg(88, 88)
    g.path("M44 84 L12 40 C4 28 12 8 30 8 L58 8 C76 8 84 28 76 40 Z", ORANGE, OUTLINE, 5)
    g.circle(44, 34, 12, "#FFFFFF")
    return g.text()


def ladder_rope():
    g = Svg(912, 48)
    g.rect(0, 16, 912, 16, "#C9A06B", 8, OUTLINE, 4)
    for x in range(24, 912, 48):
        g.line([(x, 18), (x + 20, 30)], shade("#C9A06B", -0.3), 4)
    return g.text()


def win():
    g = Svg(380, 380)
    g.circle(190, 190, 170, "#FFF3B0", opacity=0.6)
    for k, (x, y, col) in enumerate(((70, 80, TICKET), (310, 90, "#3DC8FF"), (60, 260, GREEN), (320, 250, ORANGE),
                                     (120, 40, "#B05CFF"), (260, 40, TICKET))):
        g.open(f"rotate({k * 37} {x} {y})")
        g.rect(x - 12, y - 6, 24, 12, col, 3)
        g.close()
    # the trophy cup
    g.path("M110 90 L270 90 L262 170 C256 214 226 236 190 238 C154 236 124 214 118 170 Z", GOLD, OUTLINE, 8)
    g.path("M112 110 C60 110 66 186 128 186", "none", OUTLINE, 22)
    g.path("M112 110 C60 110 66 186 128 186", "none", GOLD, 10)
    g.path("M268 110 C320 110 314 186 252 186", "none", OUTLINE, 22)
    g.path("M268 110 C320 110 314 186 252 186", "none", GOLD, 10)
    g.rect(170, 236, 40, 44, GOLD_DARK, 6, OUTLINE, 7)
    g.rect(128, 278, 124, 36, "#8A5A3B", 10, OUTLINE, 7)
    g.star(190, 152, 36, "#FFF3B0")
    g.path("M136 106 C136 140 146 170 166 190", "none", "#FFFFFF", 10, opacity=0.5)
    return g.text()


def lose():
    g = Svg(380, 380)
    g.circle(190, 190, 170, "#DCE6EE", opacity=0.7)
    # a little tent under a rain cloud: the team rests and tries again
    g.poly([(90, 300), (190, 150), (290, 300)], "#E0584A", OUTLINE, 8)
    g.poly([(190, 150), (160, 300), (220, 300)], "#B5473A", OUTLINE, 6)
    g.rect(70, 296, 240, 14, "#6FB35A", 6, OUTLINE, 5)
    for x in (120, 170, 220, 260):
        g.line([(x, 120), (x - 10, 146)], "#3DC8FF", 8)
    g.ellipse(150, 84, 60, 40, "#B8C4CC", OUTLINE, 7)
    g.ellipse(220, 80, 56, 44, "#C9D3DC", OUTLINE, 7)
    g.rect(110, 80, 160, 40, "#C9D3DC")
    return g.text()


def ladder_done():
    g = Svg(380, 380)
    g.circle(190, 190, 170, "#E6F7FF")
    g.poly([(30, 330), (190, 90), (350, 330)], "#8BD47A", OUTLINE, 8)
    g.poly([(150, 150), (190, 90), (230, 150), (205, 140), (190, 156), (172, 140)], "#FFFFFF")
    g.line([(190, 96), (190, 20)], INK, 8)
    g.poly([(190, 24), (262, 44), (190, 66)], "#E5484D", OUTLINE, 5)
    g.star(120, 60, 16, GOLD)
    g.star(290, 110, 12, GOLD)
    return g.text()


def write_all(write):
    n = 0
    for kind in (1, 2, 3, 4):
        write(f"art/heroes/type_{kind}", position_emblem(kind))
        n += 1
    write("art/heroes/type_unknown", position_emblem(0))
    for name, make in (("mystery", mystery), ("empty_place", empty_place), ("card_back", card_back),
                       ("card_front", card_front), ("rung", rung), ("rung_pointer", rung_pointer),
                       ("ladder_rope", ladder_rope), ("win", win), ("lose", lose), ("ladder_done", ladder_done)):
        write(f"art/heroes/{name}", make())
        n += 1
    return n + 1
