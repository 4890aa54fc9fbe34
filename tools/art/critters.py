"""The townsfolk: riverside animals drawn as head-and-shoulders portraits (256 x 256).

A portrait is a species (head shape, ears, muzzle), colours, clothes, a hat, accessories and an
expression. Silhouettes for characters not yet met reuse the same shapes in one colour.
"""

import math

from svgkit import Svg, OUTLINE, shade, _n

SW = 4
INK = "#2E2320"
BLUSH = "#FF8FA8"
SHADOW = "#4B4361"


def portrait(spec, expr="happy", mono=None):
    g = Svg(256, 256, mono)
    if spec.get("pair"):
        for s, dx in ((spec["pair"][0], -52), (spec["pair"][1], 52)):
            g.open(f"translate({128 + dx - 128 * 0.66:.1f} {256 - 256 * 0.66 + 4:.1f}) scale(0.66)")
            _figure(g, s, expr)
            g.close()
    else:
        # a little headroom for tall hats and ears
        g.open("translate(12.8 25.6) scale(0.9)")
        _figure(g, spec, expr)
        g.close()
    return g.text()


def _figure(g, s, expr):
    fur, light = s["fur"], s.get("light", shade(s["fur"], 0.55))
    sp = s["species"]
    prop = s.get("prop")
    if prop and prop in BACK_PROPS:
        BACK_PROPS[prop](g, s)
    if sp == "moth":
        for side in (-1, 1):
            g.path(f"M128 200 C{128 + side * 60} 150 {128 + side * 120} 150 {128 + side * 118} 196 "
                   f"C{128 + side * 116} 236 {128 + side * 70} 240 128 214 Z", s.get("wing", "#D9C7F0"),
                   OUTLINE, SW)
            g.circle(128 + side * 88, 192, 12, shade(s.get("wing", "#D9C7F0"), -0.2))
    # body and clothes
    cl = s["clothes"]
    g.path("M28 260 C30 214 64 186 128 186 C192 186 226 214 228 260 Z", cl, OUTLINE, SW)
    g.path("M60 210 C70 198 90 192 104 190", "none", shade(cl, 0.3), 6, opacity=0.7)
    CLOTHES[s.get("wear", "plain")](g, s)
    if sp == "hedgehog":
        pts = []
        for k in range(23):
            a = math.radians(150 + k * 240 / 22)
            r = 92 if k % 2 == 0 else 66
            pts.append((128 + r * math.cos(a), 118 + r * 0.95 * math.sin(a)))
        g.poly(pts, s.get("spines", "#8A5A3B"), OUTLINE, SW)
    _ears(g, s, fur, light)
    # head
    hw, hh = s.get("head", (64, 58))
    if sp in ("bird", "owl", "duck"):
        hw, hh = hw - 2, hh + 2
    g.ellipse(128, 122, hw, hh, fur, OUTLINE, SW)
    g.ellipse(110, 92, hw * 0.4, hh * 0.22, shade(fur, 0.25), opacity=0.6)
    _markings(g, s, fur, light, hw, hh)
    _face(g, s, expr, fur, light)
    HATS[s.get("hat", "none")](g, s)
    for a in s.get("acc", []):
        ACCESSORIES[a](g, s, expr)
    if prop and prop in FRONT_PROPS:
        FRONT_PROPS[prop](g, s)
    if expr in ("excited", "dreamy", "proud"):
        for x, y, r in ((40, 60, 10), (214, 78, 8), (206, 36, 6)):
            g.sparkle(x, y, r, "#FFE08A", 1)


def _ears(g, s, fur, light):
    e = s["species"]
    inner = s.get("inner", "#F4A9B8")
    if e in ("mouse",):
        for side in (-1, 1):
            g.circle(128 + side * 56, 70, 32, fur, OUTLINE, SW)
            g.circle(128 + side * 56, 72, 20, inner)
    elif e in ("otter", "badger", "bear", "mole"):
        r = 14 if e != "bear" else 20
        for side in (-1, 1):
            g.circle(128 + side * 50, 74, r, fur if e != "badger" else "#3B3538", OUTLINE, SW)
            g.circle(128 + side * 50, 76, r * 0.5, inner if e != "badger" else "#F1EDE6")
    elif e == "rabbit":
        for side in (-1, 1):
            g.open(f"rotate({side * 12} {128 + side * 30} 80)")
            g.ellipse(128 + side * 30, 30, 17, 48, fur, OUTLINE, SW)
            g.ellipse(128 + side * 30, 34, 8, 36, inner)
            g.close()
    elif e in ("fox", "squirrel", "cat"):
        for side in (-1, 1):
            tip = (128 + side * 62, 24 if e != "squirrel" else 30)
            g.poly([(128 + side * 18, 78), tip, (128 + side * 66, 100)], fur, OUTLINE, SW)
            g.poly([(128 + side * 30, 80), (tip[0] - side * 6, tip[1] + 16), (128 + side * 58, 96)],
                   inner if e != "cat" else "#8A7FA0")
            if e == "squirrel":
                g.path(f"M{tip[0]} {tip[1] + 2} C{tip[0] + side * 4} {tip[1] - 14} {tip[0] - side * 10} "
                       f"{tip[1] - 18} {tip[0] - side * 6} {tip[1] - 22}", "none", shade(fur, -0.2), 6)
    elif e == "owl":
        for side in (-1, 1):
            g.poly([(128 + side * 26, 70), (128 + side * 58, 40), (128 + side * 56, 82)], shade(fur, -0.15),
                   OUTLINE, SW)
    elif e == "moth":
        for side in (-1, 1):
            g.path(f"M{128 + side * 18} 72 C{128 + side * 30} 40 {128 + side * 50} 24 {128 + side * 70} 20",
                   "none", OUTLINE, 5)
            for k in range(5):
                t = 0.3 + k * 0.15
                x = 128 + side * (18 + 52 * t)
                y = 72 - 52 * t
                g.line([(x, y), (x + side * 10, y - 2)], OUTLINE, 3)
    elif e == "frog":
        for side in (-1, 1):
            g.circle(128 + side * 34, 70, 24, fur, OUTLINE, SW)
    elif e == "bird":
        g.path("M120 66 C114 46 124 38 134 34 C130 46 138 54 132 66 Z", shade(fur, -0.2), OUTLINE, 3)


def _markings(g, s, fur, light, hw, hh):
    e = s["species"]
    if e == "badger":
        g.path("M108 70 C112 60 144 60 148 70 L140 150 L116 150 Z", "#F1EDE6")
        for side in (-1, 1):
            g.path(f"M{128 + side * 22} 70 C{128 + side * 30} 90 {128 + side * 34} 110 {128 + side * 30} 128",
                   "none", "#3B3538", 20)
    if e == "fox":
        g.path("M66 130 C80 150 104 170 128 170 C152 170 176 150 190 130 C170 144 150 150 128 150 "
               "C106 150 86 144 66 130 Z", "#FFF8EC")
    if e == "owl":
        for side in (-1, 1):
            g.circle(128 + side * 26, 112, 26, light, shade(fur, -0.2), 3)
    if e == "turtle":
        for x, y in ((96, 96), (150, 88), (168, 130), (90, 140)):
            g.circle(x, y, 6, shade(fur, -0.12))
    if e == "mole":
        pass


def _face(g, s, expr, fur, light):
    e = s["species"]
    ey = s.get("eye_y", 112)
    dx = 26
    # muzzle or beak
    if e in ("bird", "owl"):
        beak = s.get("beak", "#F2A93B")
        g.path("M116 128 L140 128 L128 148 Z", beak, OUTLINE, 3)
    elif e == "duck":
        g.path("M98 132 C98 122 158 122 158 132 C158 150 98 150 98 132 Z", "#F2A93B", OUTLINE, 3)
        g.path("M104 136 C120 142 136 142 152 136", "none", shade("#F2A93B", -0.3), 3)
    elif e == "frog":
        pass
    else:
        g.ellipse(128, 146, 30, 20, light, None)
        nose = s.get("nose", "#4A2E2A")
        nr = 10 if e == "mole" else 7
        g.ellipse(128, 134, nr + 2, nr * 0.75, nose, OUTLINE, 2)
        g.ellipse(125, 132, 3, 2, "#FFFFFF", opacity=0.6)
        if e in ("otter", "mouse", "cat", "rabbit", "mole", "squirrel", "fox", "bear", "badger"):
            for side in (-1, 1):
                for k in (-1, 1):
                    g.line([(128 + side * 26, 144 + k * 3), (128 + side * 52, 140 + k * 7)],
                           shade(fur, -0.45) if not s.get("whisk") else s["whisk"], 2)
    # eyes
    eye = s.get("eye", INK)
    for side in (-1, 1):
        x = 128 + side * dx
        if expr in ("happy", "proud"):
            g.path(f"M{x - 10} {ey + 3} C{x - 6} {ey - 8} {x + 6} {ey - 8} {x + 10} {ey + 3}", "none", eye, 5)
        elif expr == "dreamy":
            g.path(f"M{x - 10} {ey} C{x - 6} {ey + 7} {x + 6} {ey + 7} {x + 10} {ey}", "none", eye, 5)
            g.line([(x - 11, ey - 1), (x + 11, ey - 3)], eye, 3)
        elif expr == "serious":
            g.ellipse(x, ey + 2, 7, 8, eye)
            g.circle(x - 2, ey - 1, 2.5, "#FFFFFF")
            g.line([(x - 12, ey - 12 + side * 2), (x + 10, ey - 12 - side * 2)], shade(fur, -0.5), 5)
        else:
            r = 11 if expr in ("excited", "surprised") else 9
            g.ellipse(x, ey, r * 0.85, r, eye)
            g.circle(x - 3, ey - 4, r * 0.38, "#FFFFFF")
            g.circle(x + 3, ey + 3, r * 0.16, "#FFFFFF")
        if expr == "surprised":
            g.path(f"M{x - 10} {ey - 22} C{x - 4} {ey - 28} {x + 4} {ey - 28} {x + 10} {ey - 22}", "none",
                   shade(fur, -0.5), 4)
        if expr == "thinking":
            g.line([(x - 10, ey - 16 - side * 3), (x + 10, ey - 18 + side * 2)], shade(fur, -0.5), 4)
    # cheeks
    for side in (-1, 1):
        g.ellipse(128 + side * 44, 142, 10, 6, BLUSH, opacity=0.55)
    # mouth
    my = 158 if e not in ("bird", "owl", "duck") else 156
    if e in ("bird", "owl", "duck"):
        if expr in ("excited", "surprised"):
            g.ellipse(128, 152, 6, 5, "#7A2E2E")
        return
    if e == "frog":
        my = 150
    if expr in ("happy", "proud", "dreamy"):
        w = 14 if e != "frog" else 30
        g.path(f"M{128 - w} {my - 4} C{128 - w / 2} {my + 6} {128 + w / 2} {my + 6} {128 + w} {my - 4}", "none",
               INK, 4)
    elif expr == "excited":
        g.path(f"M112 {my - 4} C114 {my + 16} 142 {my + 16} 144 {my - 4} Z", "#7A2E2E", INK, 3)
        g.ellipse(128, my + 6, 7, 3.5, "#FF8FA8")
    elif expr == "surprised":
        g.ellipse(128, my + 2, 7, 9, "#7A2E2E", INK, 3)
    elif expr == "thinking":
        g.path(f"M118 {my} C124 {my - 3} 132 {my + 2} 140 {my - 2}", "none", INK, 4)
    else:
        g.line([(116, my), (140, my)], INK, 4)


# -- clothes ------------------------------------------------------------------

def _wear_plain(g, s):
    g.path("M98 188 C110 204 146 204 158 188", "none", shade(s["clothes"], -0.3), 5)


def _wear_coat(g, s):
    c = s["clothes"]
    g.path("M100 188 L128 236 L156 188 C146 196 110 196 100 188 Z", s.get("shirt", "#FFF8EC"), OUTLINE, 3)
    g.path("M100 188 L128 236 L116 256 L84 256 C86 222 92 200 100 188 Z", shade(c, -0.12), OUTLINE, 3)
    g.path("M156 188 L128 236 L140 256 L172 256 C170 222 164 200 156 188 Z", shade(c, -0.12), OUTLINE, 3)
    for y in (230, 248):
        g.circle(128, y, 4, "#F2C14E", OUTLINE, 1.5)


def _wear_apron(g, s):
    g.path("M84 256 L90 210 C110 216 146 216 166 210 L172 256 Z", "#FFFFFF", OUTLINE, 3)
    g.line([(90, 210), (104, 190)], "#FFFFFF", 6)
    g.line([(166, 210), (152, 190)], "#FFFFFF", 6)
    g.rect(110, 226, 36, 20, "#F6E7CC", 4, OUTLINE, 2)


def _wear_sweater(g, s):
    c = s["clothes"]
    g.path("M96 190 C108 206 148 206 160 190 C150 200 106 200 96 190 Z", shade(c, -0.2), OUTLINE, 3)
    for y in range(214, 256, 12):
        g.path(f"M40 {y} L216 {y}", "none", shade(c, 0.15), 3, opacity=0.6)


def _wear_scarf(g, s):
    sc = s.get("scarf", "#3FAE5A")
    g.path("M84 184 C110 200 146 200 172 184 L176 200 C146 214 110 214 80 200 Z", sc, OUTLINE, 3)
    g.path("M148 204 L166 256 L146 256 L138 208 Z", sc, OUTLINE, 3)
    for y in (222, 238):
        g.line([(150, y), (162, y)], shade(sc, 0.35), 3)


def _wear_armour(g, s):
    g.path("M40 256 C44 220 70 196 128 196 C186 196 212 220 216 256 Z", "#C9D3DC", OUTLINE, SW)
    g.path("M70 216 C90 206 166 206 186 216", "none", "#FFFFFF", 5, opacity=0.7)
    g.circle(128, 230, 14, "#F2C14E", OUTLINE, 3)


def _wear_shawl(g, s):
    sc = s.get("scarf", "#D4588A")
    g.path("M52 226 C70 196 186 196 204 226 L128 256 Z", sc, OUTLINE, SW)
    for k in range(7):
        g.circle(72 + k * 19, 226 + abs(3 - k) * 4, 4, shade(sc, 0.4))


def _wear_cape(g, s):
    sc = s.get("scarf", "#2E3A6B")
    g.path("M36 256 C40 214 74 190 128 190 C182 190 216 214 220 256 Z", sc, OUTLINE, SW)
    g.path("M92 192 L128 226 L164 192 C150 200 106 200 92 192 Z", s["clothes"], OUTLINE, 3)
    g.star(60, 236, 7, "#FFE08A")
    g.star(196, 230, 6, "#FFE08A")


CLOTHES = {"plain": _wear_plain, "coat": _wear_coat, "apron": _wear_apron, "sweater": _wear_sweater,
           "scarf": _wear_scarf, "armour": _wear_armour, "shawl": _wear_shawl, "cape": _wear_cape}


# -- hats ---------------------------------------------------------------------

def _hat_none(g, s):
    pass


def _hat_top(g, s):
    c = s.get("hat_col", "#3B2F2A")
    g.ellipse(128, 70, 62, 12, c, OUTLINE, SW)
    g.path("M90 70 L94 10 C110 4 146 4 162 10 L166 70 Z", c, OUTLINE, SW)
    g.rect(92, 50, 72, 12, s.get("band", "#E5484D"), 2, OUTLINE, 2)
    g.path("M102 16 L104 46", "none", shade(c, 0.3), 5)


def _hat_chef(g, s):
    g.rect(86, 58, 84, 20, "#FFFFFF", 6, OUTLINE, SW)
    for x, y, r in ((98, 40, 22), (128, 28, 26), (158, 40, 22)):
        g.circle(x, y, r, "#FFFFFF", OUTLINE, SW)
    g.rect(88, 40, 80, 30, "#FFFFFF")
    g.line([(106, 60), (106, 76)], "#E6E0D6", 3)
    g.line([(150, 60), (150, 76)], "#E6E0D6", 3)


def _hat_captain(g, s):
    c = s.get("hat_col", "#2E3A6B")
    g.path("M66 76 C70 40 186 40 190 76 Z", "#FFFFFF", OUTLINE, SW)
    g.rect(70, 66, 116, 16, c, 6, OUTLINE, SW)
    g.path("M76 82 C100 96 156 96 180 82 L176 90 C150 104 106 104 80 90 Z", shade(c, -0.3), OUTLINE, 3)
    emblem_anchor(g, 128, 56)


def emblem_anchor(g, x, y):
    g.circle(x, y - 8, 4, "none", "#F2C14E", 3)
    g.line([(x, y - 4), (x, y + 10)], "#F2C14E", 3)
    g.path(f"M{x - 9} {y + 4} C{x - 8} {y + 12} {x + 8} {y + 12} {x + 9} {y + 4}", "none", "#F2C14E", 3)


def _hat_flatcap(g, s):
    c = s.get("hat_col", "#5D7E8C")
    g.path("M62 82 C62 40 110 30 140 32 C176 36 198 56 196 80 C170 70 96 70 62 82 Z", c, OUTLINE, SW)
    g.path("M150 74 C176 70 206 76 212 86 C190 90 166 88 150 82 Z", shade(c, -0.2), OUTLINE, 3)
    g.path("M84 58 C104 44 130 40 156 44", "none", shade(c, 0.2), 4)


def _hat_bonnet(g, s):
    c = s.get("hat_col", "#B896F0")
    g.path("M56 116 C44 50 92 30 128 30 C164 30 212 50 200 116 C190 84 170 64 128 64 C86 64 66 84 56 116 Z",
           c, OUTLINE, SW)
    g.circle(176, 60, 10, "#FF6FA3", OUTLINE, 2)
    g.path("M62 116 C60 140 70 160 86 170", "none", c, 6)


def _hat_wizard(g, s):
    c = s.get("hat_col", "#2E3A6B")
    g.ellipse(128, 74, 74, 14, c, OUTLINE, SW)
    g.path("M82 72 C96 50 110 20 150 2 C144 22 150 44 174 72 Z", c, OUTLINE, SW)
    g.path("M86 66 C110 74 146 74 170 66 L172 72 C146 80 110 80 84 72 Z", "#F2C14E")
    g.star(126, 44, 8, "#FFE08A")
    g.star(150, 58, 5, "#FFE08A")
    g.path("M150 2 C146 10 146 14 148 18", "none", "#FFE08A", 3)


def _hat_helmet(g, s):
    g.path("M62 100 C58 44 198 44 194 100 L182 100 C180 66 76 66 74 100 Z", "#C9D3DC", OUTLINE, SW)
    g.path("M62 100 C58 44 198 44 194 100 C160 86 96 86 62 100 Z", "#C9D3DC", OUTLINE, SW)
    g.path("M128 48 C132 30 150 22 160 26 C150 32 140 40 136 52 Z", "#E5484D", OUTLINE, 3)
    g.path("M86 74 C100 60 116 56 130 56", "none", "#FFFFFF", 5, opacity=0.8)


def _hat_acorn(g, s):
    g.path("M60 96 C56 46 200 46 196 96 C160 84 96 84 60 96 Z", "#A8713F", OUTLINE, SW)
    for x in range(74, 186, 14):
        g.line([(x, 62 + abs(x - 128) * 0.2), (x + 8, 88)], shade("#A8713F", -0.25), 3)
    g.path("M128 52 C126 40 132 32 140 30", "none", "#6B4A32", 6)


def _hat_goggles(g, s):
    g.path("M64 92 C90 80 166 80 192 92", "none", "#6B4A32", 10)
    for side in (-1, 1):
        g.circle(128 + side * 24, 82, 17, "#D9A441", OUTLINE, SW)
        g.circle(128 + side * 24, 82, 11, "#8EE0FF", OUTLINE, 2)
        g.circle(128 + side * 24 - 4, 78, 3.5, "#FFFFFF")


def _hat_hood(g, s):
    c = s.get("hat_col", "#3F8F5A")
    g.path("M50 150 C36 60 90 26 128 26 C166 26 220 60 206 150 C196 110 180 76 128 76 C76 76 60 110 50 150 Z",
           c, OUTLINE, SW)
    g.path("M80 60 C96 44 116 38 134 38", "none", shade(c, 0.25), 5)


def _hat_bandana(g, s):
    c = s.get("hat_col", "#E5484D")
    g.path("M62 92 C62 52 194 52 194 92 C160 80 96 80 62 92 Z", c, OUTLINE, SW)
    g.path("M188 84 L214 74 L208 98 Z", c, OUTLINE, 3)
    for x, y in ((96, 72), (128, 64), (160, 72)):
        g.circle(x, y, 3.5, "#FFFFFF")


def _hat_tricorn(g, s):
    c = s.get("hat_col", "#3B2F2A")
    g.path("M52 80 C80 70 100 30 128 30 C156 30 176 70 204 80 C170 92 86 92 52 80 Z", c, OUTLINE, SW)
    g.path("M60 80 C94 86 162 86 196 80", "none", "#F2C14E", 4)
    g.circle(128, 56, 8, "#FFFFFF", OUTLINE, 2)


def _hat_miner(g, s):
    _hat_helmet_plain(g, "#F2A93B")
    g.circle(128, 60, 10, "#FFE08A", OUTLINE, 3)


def _hat_helmet_plain(g, col):
    g.path("M62 96 C58 40 198 40 194 96 C160 84 96 84 62 96 Z", col, OUTLINE, SW)
    g.rect(56, 90, 144, 10, shade(col, -0.2), 4, OUTLINE, 3)


def _hat_leaves(g, s):
    for k, x in enumerate(range(76, 190, 18)):
        g.open(f"rotate({(k - 3) * 14} {x} 76)")
        g.ellipse(x, 66, 8, 14, "#6FB35A" if k % 2 else "#8BC34A", OUTLINE, 2)
        g.close()


def _hat_bow(g, s):
    c = s.get("hat_col", "#FF6FA3")
    g.poly([(150, 60), (178, 44), (180, 76)], c, OUTLINE, 3)
    g.poly([(150, 60), (126, 44), (124, 76)], c, OUTLINE, 3)
    g.circle(150, 60, 7, shade(c, -0.15), OUTLINE, 2)


def _hat_cap(g, s):
    c = s.get("hat_col", "#3FAE5A")
    g.path("M68 84 C66 40 190 40 188 84 Z", c, OUTLINE, SW)
    g.path("M70 84 C50 84 40 92 40 96 C70 98 100 92 110 84 Z", shade(c, -0.2), OUTLINE, 3)
    g.circle(128, 42, 6, shade(c, 0.3), OUTLINE, 2)


def _hat_postcap(g, s):
    c = s.get("hat_col", "#E0584A")
    g.rect(80, 52, 96, 30, c, 8, OUTLINE, SW)
    g.path("M76 82 C100 96 156 96 180 82 L178 90 C150 102 106 102 78 90 Z", "#3B2F2A", OUTLINE, 3)
    g.rect(116, 58, 24, 14, "#F2C14E", 3, OUTLINE, 2)


HATS = {k[len("_hat_"):]: v for k, v in dict(globals()).items() if k.startswith("_hat_") and k != "_hat_helmet_plain"}


# -- accessories --------------------------------------------------------------

def _acc_glasses(g, s, expr):
    for side in (-1, 1):
        g.circle(128 + side * 26, s.get("eye_y", 112), 17, "none", "#6B4A32", 4)
    g.line([(118, 110), (138, 110)], "#6B4A32", 4)


def _acc_monocle(g, s, expr):
    g.circle(154, s.get("eye_y", 112), 17, "none", "#D9A441", 4)
    g.path("M168 122 C176 150 170 176 160 190", "none", "#D9A441", 2)


def _acc_bowtie(g, s, expr):
    c = s.get("tie", "#E5484D")
    g.poly([(128, 192), (104, 180), (104, 204)], c, OUTLINE, 3)
    g.poly([(128, 192), (152, 180), (152, 204)], c, OUTLINE, 3)
    g.circle(128, 192, 6, shade(c, -0.2), OUTLINE, 2)


def _acc_chain(g, s, expr):
    g.path("M86 200 C100 232 156 232 170 200", "none", "#F2C14E", 5)
    g.circle(128, 230, 11, "#F2C14E", OUTLINE, 3)
    g.star(128, 230, 6, "#FFF1B0")


def _acc_moustache(g, s, expr):
    g.path("M128 142 C118 136 100 138 92 150 C104 148 116 152 128 148 C140 152 152 148 164 150 "
           "C156 138 138 136 128 142 Z", s.get("whisk", "#F1EDE6"), OUTLINE, 2)


def _acc_beard(g, s, expr):
    c = s.get("whisk", "#F1EDE6")
    g.path("M82 140 C84 190 112 206 128 206 C144 206 172 190 174 140 C160 166 96 166 82 140 Z", c, OUTLINE, 3)


def _acc_earring(g, s, expr):
    g.path("M72 120 C64 124 64 136 72 140 C68 134 68 126 72 120 Z", "#FFE08A", OUTLINE, 1.5)


def _acc_satchel(g, s, expr):
    g.line([(76, 196), (180, 256)], "#8A5A3B", 9)
    g.rect(168, 226, 44, 30, "#A8713F", 6, OUTLINE, 3)
    g.rect(182, 234, 16, 10, "#FFF8EC", 1)


def _acc_stethoscope(g, s, expr):
    g.path("M96 190 C96 226 160 226 160 190", "none", "#5E6A72", 4)
    g.circle(128, 222, 7, "#C9D3DC", OUTLINE, 2)


def _acc_freckles(g, s, expr):
    for x, y in ((94, 138), (100, 146), (156, 138), (162, 146), (88, 146), (168, 146)):
        g.circle(x, y, 2, shade(s["fur"], -0.35))


ACCESSORIES = {k[len("_acc_"):]: v for k, v in dict(globals()).items() if k.startswith("_acc_")}


# -- props held by heroes -----------------------------------------------------

def _p_sword(g, s):
    g.open("rotate(-24 200 150)")
    g.rect(194, 40, 12, 120, "#E6EEF3", 4, OUTLINE, 3)
    g.rect(180, 156, 40, 10, "#D9A441", 3, OUTLINE, 3)
    g.rect(195, 164, 10, 26, "#6B4A32", 3, OUTLINE, 3)
    g.close()


def _p_bow(g, s):
    g.path("M196 30 C250 90 250 170 196 230", "none", "#8A5A3B", 8)
    g.line([(196, 30), (196, 230)], "#F1EDE6", 2)
    g.line([(150, 200), (232, 90)], "#6B4A32", 4)
    g.poly([(232, 90), (224, 102), (238, 98)], "#C9D3DC", OUTLINE, 2)


def _p_staff(g, s):
    g.line([(206, 256), (200, 40)], "#8A5A3B", 9)
    g.circle(200, 36, 14, "#8EE0FF", OUTLINE, 3)
    g.sparkle(200, 36, 10, "#FFFFFF", 1)
    g.ellipse(214, 60, 9, 5, "#6FB35A", OUTLINE, 2)


def _p_hammer(g, s):
    g.line([(214, 250), (194, 80)], "#8A5A3B", 9)
    g.rect(164, 56, 56, 30, "#9AA4AC", 6, OUTLINE, 3)


def _p_wrench(g, s):
    g.open("rotate(30 206 140)")
    g.rect(200, 80, 12, 110, "#B8C4CC", 4, OUTLINE, 3)
    g.path("M190 62 C190 92 222 92 222 62 L214 62 L214 76 L198 76 L198 62 Z", "#B8C4CC", OUTLINE, 3)
    g.close()


def _p_dagger(g, s):
    g.open("rotate(-30 206 160)")
    g.poly([(206, 80), (214, 140), (198, 140)], "#E6EEF3", OUTLINE, 3)
    g.rect(192, 138, 28, 8, "#D9A441", 3, OUTLINE, 2)
    g.rect(201, 146, 10, 18, "#6B4A32", 3, OUTLINE, 2)
    g.close()


def _p_lantern(g, s):
    g.circle(204, 196, 30, "#FFE08A", opacity=0.35)
    g.line([(204, 156), (204, 172)], "#3E4A52", 3)
    g.rect(190, 172, 28, 36, "#FFE9A8", 5, "#3E4A52", 4)
    g.poly([(186, 174), (222, 174), (204, 160)], "#3E4A52")
    g.circle(204, 190, 6, "#FFB347")


def _p_anchor(g, s):
    g.line([(206, 90), (206, 220)], "#5E6A72", 10)
    g.circle(206, 80, 12, "none", "#5E6A72", 6)
    g.path("M166 190 C170 236 242 236 246 190", "none", "#5E6A72", 10)


def _p_quill(g, s):
    g.path("M186 240 C180 180 200 120 240 90 C240 150 220 200 186 240 Z", "#FFFFFF", OUTLINE, 3)


def _p_telescope(g, s):
    g.open("rotate(-40 200 170)")
    g.rect(186, 90, 26, 110, "#D9A441", 6, OUTLINE, 3)
    g.rect(182, 84, 34, 14, "#2E3A6B", 4, OUTLINE, 3)
    g.close()


BACK_PROPS = {"sword": _p_sword, "bow": _p_bow, "staff": _p_staff, "hammer": _p_hammer, "wrench": _p_wrench,
              "anchor": _p_anchor, "telescope": _p_telescope}
FRONT_PROPS = {"dagger": _p_dagger, "lantern": _p_lantern, "quill": _p_quill}


def spec(**kw):
    return kw


CHARACTERS = {
    "mayor": spec(species="badger", fur="#6E6A6A", light="#F1EDE6", clothes="#6C3FA0", wear="coat", hat="top",
                  band="#F2C14E", acc=["bowtie", "chain"], inner="#F1EDE6"),
    "barnaby": spec(species="rabbit", fur="#E9D3B4", clothes="#E0584A", wear="apron", hat="chef",
                    acc=["freckles"]),
    "tam": spec(species="otter", fur="#8A5A3B", clothes="#3F6E8C", wear="sweater", hat="flatcap",
                whisk="#F1EDE6", acc=["beard"]),
    "clementine": spec(species="hedgehog", fur="#F1D2B0", light="#FFF3E2", spines="#8A5A3B", clothes="#4C5BA8",
                       wear="scarf", scarf="#F2C14E", acc=["glasses"], prop="quill", nose="#3B2F2A"),
    "pippoppy": spec(pair=[spec(species="mouse", fur="#C9B6A6", clothes="#3FAE5A", hat="cap", hat_col="#3FAE5A"),
                           spec(species="mouse", fur="#D8C3B0", clothes="#FF6FA3", hat="bow", hat_col="#FF6FA3")]),
    "hazel": spec(species="squirrel", fur="#C8703A", clothes="#3F8F7F", wear="scarf", scarf="#F2A93B",
                  prop="lantern"),
    "reginald": spec(species="otter", fur="#7A4E2D", clothes="#2E3A6B", wear="coat", acc=["monocle", "moustache",
                                                                                          "bowtie"],
                     whisk="#4A2E1E", tie="#3FAE5A"),
    "fennimore": spec(species="bird", fur="#F2C14E", light="#FFF1C2", clothes="#FFFFFF", wear="coat",
                      shirt="#8EC9E8", acc=["glasses", "stethoscope"], beak="#E0584A"),
    "juniper": spec(species="fox", fur="#E8773A", clothes="#3FAE5A", wear="scarf", scarf="#F2C14E"),
    "thistle": spec(species="mouse", fur="#B8AFA6", clothes="#8A5CD1", wear="shawl", scarf="#D4588A",
                    hat="bonnet", acc=["glasses"]),
    "puddle": spec(species="duck", fur="#FFF8EC", light="#FFFFFF", clothes="#2E3A6B", wear="coat",
                   hat="captain"),
    "luna": spec(species="owl", fur="#8E9BD6", light="#D9DEF7", clothes="#2E3A6B", wear="cape", scarf="#2E3A6B",
                 hat="wizard", hat_col="#3B2F6B"),
}

STORY = {
    "mayor": CHARACTERS["mayor"],
    "wren": spec(species="bird", fur="#A8713F", light="#F6E2C6", clothes="#E0584A", wear="plain",
                 hat="postcap", acc=["satchel"]),
    "odo": spec(species="mole", fur="#5E5058", light="#8A7C84", nose="#FF8FA8", clothes="#8A5A3B",
                wear="apron", hat="goggles", inner="#FF8FA8"),
    "marlow": spec(species="bear", fur="#9B6B43", clothes="#2E3A6B", wear="coat", hat="captain",
                   acc=["beard"], whisk="#6B4A32"),
    "lune": spec(species="cat", fur="#4A4458", light="#7A7290", clothes="#6C3FA0", wear="cape", scarf="#3B2F6B",
                 hat="wizard", hat_col="#6C3FA0", acc=["earring"], eye="#F2C14E", nose="#FF8FA8"),
}

HEROES = {
    "bramble": spec(species="hedgehog", fur="#F1D2B0", light="#FFF3E2", spines="#6B4A32", clothes="#C9D3DC",
                    wear="armour", hat="helmet", prop="sword"),
    "marigold": spec(species="rabbit", fur="#D9A06B", clothes="#F2A93B", wear="scarf", scarf="#E0584A",
                     prop="bow"),
    "barnacle": spec(species="turtle", fur="#7DB86A", light="#C8E6B0", clothes="#3F6E8C", wear="sweater",
                     hat="bandana", hat_col="#E5484D", prop="anchor", acc=["beard"], whisk="#F1EDE6"),
    "fennel": spec(species="mouse", fur="#C9B6A6", clothes="#3F8F5A", wear="plain", hat="hood",
                   prop="dagger"),
    "clover": spec(species="badger", fur="#6E6A6A", light="#F1EDE6", clothes="#8A5A3B", wear="apron",
                   hat="miner", prop="hammer", inner="#F1EDE6"),
    "tansy": spec(species="squirrel", fur="#D98A4A", clothes="#3F8F7F", wear="apron", hat="goggles",
                  prop="wrench", acc=["freckles"]),
    "rowan": spec(species="otter", fur="#8A5A3B", clothes="#4F8F5A", wear="cape", scarf="#3F6E3A",
                  hat="leaves", prop="staff"),
    "sorrel": spec(species="moth", fur="#E8DCC8", light="#FFF8EC", clothes="#8A5CD1", wear="cape",
                   scarf="#5B3F99", wing="#D9C7F0", prop="staff"),
    "wick": spec(species="frog", fur="#6FB35A", light="#C8E6B0", clothes="#B5473A", wear="coat", hat="tricorn",
                 prop="sword"),
    "pebble": spec(species="mouse", fur="#D8C3B0", clothes="#6FA35A", wear="scarf", scarf="#E5484D",
                   hat="acorn", prop="sword"),
}

STORY_EXPRESSIONS = {
    "mayor": ["happy", "thinking", "surprised"],
    "wren": ["happy", "excited"],
    "odo": ["happy", "proud"],
    "marlow": ["happy", "serious"],
    "lune": ["dreamy", "excited"],
}


def write_all(write):
    n = 0
    for k, s in CHARACTERS.items():
        write(f"art/characters/{k}", portrait(s, "happy"))
        write(f"art/characters/{k}_shadow", portrait(s, "neutral", mono=SHADOW))
        n += 2
    for k, exprs in STORY_EXPRESSIONS.items():
        for e in exprs:
            write(f"art/story/{k}_{e}", portrait(STORY[k], e))
            n += 1
    for k, s in HEROES.items():
        write(f"art/heroes/{k}", portrait(s, "neutral" if k in ("bramble", "wick") else "happy"))
        n += 1
    return n
