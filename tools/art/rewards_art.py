"""Chests and their cards, the shop's packs, the offer banner, the collection's boxes, the
townsfolk's standing figures and the welcome-back picture.

Chests: art/chests/<level> and <level>_open (256 x 256), the pack and the video's free chest.
Cards: art/cards/back and face (200 x 300, drawn stretched to the card).
Shop: art/shop/gems_0 .. gems_3, gems_promo, bolts, gems_video (256 x 256) and promo_banner
(512 x 300). Collection boxes: art/characters/box_won, box_locked (256 x 256, stretched).
Figures: art/figures/<character> (128 x 256): the character's portrait on a little body, standing
with its feet at the bottom centre. Welcome back: art/welcome/night_town (520 x 300).
"""

import math

import critters
import emblems
from svgkit import Svg, OUTLINE, shade

E = emblems.draw

CHESTS = {
    # wood, trim, lock
    "wooden": ("#B5673A", "#D9A441", "#FFC83D"),
    "silver": ("#7C8AA5", "#DDE3EE", "#B7C4D9"),
    "golden": ("#C98A00", "#FFE08A", "#FF6FA3"),
}


def _shadow(g, cx, cy, rx, ry):
    g.ellipse(cx, cy, rx, ry, "#3B2F2A", opacity=0.18)


def chest(g, cx, cy, size, kind, open_=False):
    """A chest of `size` wide centred on (cx, cy)."""
    wood, trim, lock = CHESTS[kind]
    s = size / 200.0
    g.open(f"translate({cx - 100 * s:.2f} {cy - 100 * s:.2f}) scale({s:.4f})")
    _shadow(g, 100, 176, 92, 14)
    if open_:
        # the lid thrown back, the glow of what lies inside
        g.path("M14 78 L28 14 C60 2 140 2 172 14 L186 78 Z", shade(wood, -0.25), OUTLINE, 5)
        g.path("M28 20 C60 10 140 10 172 20", "none", trim, 8)
        glow = g.radial([("0%", "#FFF6C8"), ("60%", "#FFE08A", 0.8), ("100%", "#FFE08A", 0.0)])
        g.ellipse(100, 70, 110, 70, glow)
        for x, y, r in ((60, 40, 10), (140, 34, 8), (100, 18, 12), (170, 60, 6), (34, 60, 6)):
            g.sparkle(x, y, r, "#FFFFFF", 1)
        g.rect(14, 78, 172, 20, shade(wood, -0.45), 4, OUTLINE, 4)
    else:
        g.path("M14 86 L14 58 C14 22 186 22 186 58 L186 86 Z", shade(wood, 0.12), OUTLINE, 5)
        g.path("M30 46 C60 30 140 30 170 46", "none", shade(wood, 0.45), 6, opacity=0.6)
        for x in (54, 146):
            g.path(f"M{x - 9} 30 L{x + 9} 30 L{x + 9} 86 L{x - 9} 86 Z", trim, OUTLINE, 3)
    g.rect(14, 86, 172, 84, wood, 10, OUTLINE, 5)
    g.rect(14, 86, 172, 16, trim, 4, OUTLINE, 4)
    for x in (54, 146):
        g.rect(x - 9, 100, 18, 70, trim, 2, OUTLINE, 3)
    g.line([(30, 130), (38, 130)], shade(wood, 0.3), 4)
    g.line([(162, 146), (170, 146)], shade(wood, 0.3), 4)
    # the lock plate
    g.rect(82, 84, 36, 42, lock, 6, OUTLINE, 4)
    g.circle(100, 100, 6, OUTLINE)
    g.rect(97, 102, 6, 12, OUTLINE, 2)
    if kind == "golden":
        for x, y in ((34, 112), (166, 112)):
            E(g, "gem", x, y, 22)
    if kind != "wooden":
        g.sparkle(170, 96, 10, "#FFFFFF", 1)
    g.close()


def chest_picture(kind, open_=False):
    g = Svg(256, 256)
    chest(g, 128, 132, 224, kind, open_)
    return g.text()


def chest_pack():
    g = Svg(256, 256)
    chest(g, 78, 150, 130, "wooden")
    chest(g, 178, 150, 130, "wooden")
    chest(g, 128, 104, 150, "wooden")
    g.circle(212, 52, 30, emblems.GREEN, OUTLINE, 4)
    g.rect(197, 48, 30, 8, "#FFFFFF", 3)
    g.rect(208, 37, 8, 30, "#FFFFFF", 3)
    return g.text()


def video_badge(g, cx, cy, r):
    g.circle(cx, cy, r, "#3DC8FF", OUTLINE, 4)
    g.poly([(cx - r * 0.3, cy - r * 0.45), (cx - r * 0.3, cy + r * 0.45), (cx + r * 0.5, cy)], "#FFFFFF")


def chest_video():
    g = Svg(256, 256)
    chest(g, 120, 140, 200, "wooden")
    video_badge(g, 200, 62, 40)
    return g.text()


# -- cards ------------------------------------------------------------------------------------

def card_back():
    g = Svg(200, 300)
    g.rect(4, 4, 192, 292, emblems.GEM_DARK, 24, OUTLINE, 6)
    fill = g.linear([("0%", "#C88BFF"), ("100%", "#7A2FC0")])
    g.rect(18, 18, 164, 264, fill, 16)
    # a quilted pattern of small diamonds
    for row in range(7):
        for col in range(4):
            x = 40 + col * 40 + (20 if row % 2 else 0)
            y = 44 + row * 36
            if x > 170:
                continue
            g.poly([(x, y - 10), (x + 8, y), (x, y + 10), (x - 8, y)], "#FFFFFF", opacity=0.18)
    g.circle(100, 150, 46, "#FFF8EC", OUTLINE, 5)
    E(g, "star", 100, 150, 60)
    g.rect(18, 18, 164, 264, "none", 16, "#FFE08A", 4)
    return g.text()


def card_face():
    g = Svg(200, 300)
    g.rect(4, 4, 192, 292, "#E0C9A6", 24, OUTLINE, 6)
    fill = g.linear([("0%", "#FFFDF7"), ("100%", "#F6E7CC")])
    g.rect(16, 16, 168, 268, fill, 16)
    rays = g.radial([("0%", "#FFE08A", 0.9), ("100%", "#FFE08A", 0.0)])
    g.circle(100, 104, 84, rays)
    g.rect(16, 16, 168, 268, "none", 16, "#F2A93B", 4)
    return g.text()


# -- shop -------------------------------------------------------------------------------------

def gems_pack(size):
    """More gems for bigger packs: a pouch, a purse, a chest, a cart."""
    g = Svg(256, 256)
    _shadow(g, 128, 222, 96, 14)
    if size == 0:
        g.path("M78 120 C60 170 70 214 128 214 C186 214 196 170 178 120 Z", "#C98050", OUTLINE, 5)
        g.path("M92 118 C104 104 152 104 164 118", "none", "#8A5A3B", 8)
        for x, y, s in ((112, 100, 56), (146, 96, 50), (128, 78, 64)):
            E(g, "gem", x, y, s)
    elif size == 1:
        for x, y, s in ((84, 170, 90), (172, 170, 90), (128, 150, 110), (104, 110, 80), (152, 106, 84)):
            E(g, "gem", x, y, s)
    elif size == 2:
        chest(g, 128, 150, 210, "wooden", open_=True)
        for x, y, s in ((96, 120, 60), (160, 116, 62), (128, 96, 74), (80, 90, 40), (176, 86, 44)):
            E(g, "gem", x, y, s)
    else:
        # a little cart piled high
        g.rect(38, 132, 180, 62, "#B5673A", 10, OUTLINE, 5)
        g.rect(38, 132, 180, 14, "#D9A441", 4, OUTLINE, 4)
        for x in (80, 176):
            g.circle(x, 206, 24, "#8A5A3B", OUTLINE, 5)
            g.circle(x, 206, 8, "#D9A441")
        for x, y, s in ((70, 118, 64), (116, 110, 70), (162, 112, 68), (200, 120, 52), (96, 80, 66),
                        (144, 74, 74), (122, 44, 60)):
            E(g, "gem", x, y, s)
    for x, y, r in ((40, 50, 12), (214, 60, 10), (222, 150, 8)):
        g.sparkle(x, y, r, "#FFFFFF", 1)
    return g.text()


def gems_promo():
    g = Svg(256, 256)
    g.star(128, 128, 118, "#FF6FA3", points=12, inner=0.82, stroke=OUTLINE, sw=5)
    g.circle(128, 128, 86, "#FFF8EC", OUTLINE, 4)
    for x, y, s in ((100, 146, 64), (156, 146, 64), (128, 110, 80)):
        E(g, "gem", x, y, s)
    return g.text()


def bolts_pack():
    g = Svg(256, 256)
    _shadow(g, 128, 222, 96, 14)
    g.rect(48, 120, 160, 96, "#B5673A", 10, OUTLINE, 5)
    g.line([(48, 168), (208, 168)], OUTLINE, 4)
    g.line([(60, 126), (196, 210)], "#D9A441", 8)
    for x, y, r in ((96, 96, -16), (150, 86, 12), (124, 70, -4)):
        E(g, "bolt", x, y, 96, rotate=r)
    return g.text()


def gems_video():
    g = Svg(256, 256)
    for x, y, s in ((96, 156, 90), (150, 150, 96)):
        E(g, "gem", x, y, s)
    video_badge(g, 196, 66, 44)
    return g.text()


def promo_banner():
    g = Svg(512, 300)
    sky = g.linear([("0%", "#FF9EC2"), ("100%", "#FFE3EE")])
    g.rect(6, 6, 500, 288, sky, 36, OUTLINE, 6)
    # rays from the prize
    for k in range(12):
        a = math.radians(k * 30)
        g.poly([(256, 170), (256 + 330 * math.cos(a - 0.12), 170 + 330 * math.sin(a - 0.12)),
                (256 + 330 * math.cos(a + 0.12), 170 + 330 * math.sin(a + 0.12))], "#FFFFFF", opacity=0.22)
    g.rect(6, 6, 500, 288, "none", 36, OUTLINE, 6)
    # bunting along the top
    for k in range(9):
        x = 40 + k * 54
        col = ("#FFC83D", "#3FAE5A", "#3DC8FF")[k % 3]
        g.poly([(x - 20, 30), (x + 20, 30), (x, 66)], col, OUTLINE, 3)
    g.path("M20 28 C180 40 330 40 492 28", "none", OUTLINE, 3)
    chest(g, 256, 196, 220, "golden", open_=True)
    for x, y, s in ((222, 150, 60), (290, 146, 64), (256, 122, 76), (190, 120, 40), (324, 116, 44)):
        E(g, "gem", x, y, s)
    g.star(86, 190, 40, "#FFE08A", stroke=OUTLINE, sw=4)
    g.star(430, 190, 40, "#FFE08A", stroke=OUTLINE, sw=4)
    for x, y, r in ((70, 110, 12), (450, 100, 14), (130, 250, 10), (390, 256, 10)):
        g.sparkle(x, y, r, "#FFFFFF", 1)
    return g.text()


# -- collection -------------------------------------------------------------------------------

def box(won):
    g = Svg(256, 256)
    if won:
        fill = g.linear([("0%", "#FFE9B8"), ("100%", "#F6C56B")])
        g.rect(6, 6, 244, 244, fill, 30, OUTLINE, 5)
        g.rect(18, 18, 220, 220, "none", 22, "#FFFFFF", 4, opacity=0.6)
        g.star(228, 30, 16, "#FFE08A", stroke=OUTLINE, sw=3)
    else:
        g.rect(6, 6, 244, 244, "#E8DCCB", 30, "#B9A892", 5)
        g.rect(18, 18, 220, 220, "none", 22, "#FFFFFF", 3, opacity=0.5)
    return g.text()


def figure(spec):
    """A standing figure: the portrait's head and shoulders on a coat and two feet."""
    g = Svg(128, 256)
    _shadow(g, 64, 244, 40, 9)
    coat = spec["pair"][0]["clothes"] if spec.get("pair") else spec["clothes"]
    for x in (48, 80):
        g.rect(x - 11, 212, 22, 34, shade(coat, -0.45), 8, OUTLINE, 3)
    # the coat runs on under the portrait's shoulders, which end at y 136
    g.path("M24 124 C18 176 26 222 64 222 C102 222 110 176 104 124 Z", coat, OUTLINE, 3)
    g.path("M64 140 L64 218", "none", shade(coat, -0.3), 3)
    g.open("translate(0 6) scale(0.5)")
    g.body.append(_portrait_body(spec))
    g.close()
    return g.text()


def _portrait_body(spec):
    """The drawing of a portrait without its <svg> wrapper, to place inside another picture."""
    text = critters.portrait(spec, "happy")
    start = text.index(">") + 1
    body = text[start:text.rindex("</svg>")].strip("\n")
    # keep gradient ids of the portrait apart from ours
    return body.replace('id="g', 'id="p').replace("url(#g", "url(#p")


# -- welcome back ------------------------------------------------------------------------------

def night_town():
    g = Svg(520, 300)
    sky = g.linear([("0%", "#2B2F6B"), ("100%", "#7A6FB8")])
    g.rect(6, 6, 508, 288, sky, 36, OUTLINE, 6)
    g.circle(420, 76, 40, "#FFF3C4")
    g.circle(436, 64, 36, "#5A5596")
    for x, y, r in ((60, 50, 6), (130, 90, 4), (200, 40, 5), (290, 70, 4), (340, 30, 6), (480, 150, 4)):
        g.sparkle(x, y, r * 2, "#FFF3C4", 1)
    g.path("M6 220 C120 190 220 200 300 210 C380 220 460 200 514 206 L514 260 C514 280 500 294 480 294 "
           "L40 294 C20 294 6 280 6 260 Z", "#3C7A44")
    # little houses with lit windows
    for x, h, roof in ((70, 70, "#C44B4F"), (160, 90, "#8A5A3B"), (260, 64, "#C44B4F"), (350, 96, "#6B4FA0")):
        g.rect(x, 230 - h, 70, h, "#F3E3C7", 4, OUTLINE, 4)
        g.poly([(x - 8, 232 - h), (x + 35, 196 - h), (x + 78, 232 - h)], roof, OUTLINE, 4)
        g.rect(x + 14, 246 - h, 18, 18, "#FFD86B", 3, OUTLINE, 2)
        g.rect(x + 40, 246 - h, 18, 18, "#FFD86B", 3, OUTLINE, 2)
    # the moon-lit gold still coming in
    for x, y in ((450, 236), (476, 250), (430, 256)):
        E(g, "coin", x, y, 40)
    g.rect(6, 6, 508, 288, "none", 36, OUTLINE, 6)
    return g.text()


def write_all(write):
    n = 0
    for kind in CHESTS:
        write(f"art/chests/{kind}", chest_picture(kind))
        write(f"art/chests/{kind}_open", chest_picture(kind, open_=True))
        n += 2
    write("art/chests/pack", chest_pack())
    write("art/chests/video", chest_video())
    write("art/cards/back", card_back())
    write("art/cards/face", card_face())
    n += 4
    for size in range(4):
        write(f"art/shop/gems_{size}", gems_pack(size))
        n += 1
    for name, text in (("gems_promo", gems_promo()), ("bolts", bolts_pack()), ("gems_video", gems_video()),
                       ("promo_banner", promo_banner())):
        write(f"art/shop/{name}", text)
        n += 1
    write("art/characters/box_won", box(True))
    write("art/characters/box_locked", box(False))
    n += 2
    for key, spec in critters.CHARACTERS.items():
        write(f"art/figures/{key}", figure(spec))
        n += 1
    write("art/welcome/night_town", night_town())
    return n + 1
