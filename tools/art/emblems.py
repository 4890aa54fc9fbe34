"""Small flat pictures drawn in a 100 x 100 box: shop signs, icons, upgrade and reward art.

Each emblem is a function emblem_NAME(svg); `draw(svg, name, cx, cy, size)` places one.
"""

import math

from svgkit import OUTLINE, shade, arc_path

GOLD = "#FFC83D"
GOLD_DARK = "#C98A00"
GEM = "#B05CFF"
GEM_DARK = "#7A2FC0"
BOLT = "#3DC8FF"
BOLT_DARK = "#1F86B8"
TICKET = "#FF6FA3"
TICKET_DARK = "#C8407A"
RED = "#E5484D"
GREEN = "#3FAE5A"
GREEN_DARK = "#2E8A45"
ORANGE = "#F2A93B"
CREAM = "#FFF8EC"
INK = "#3B2F2A"

SW = 4  # outline width inside the 100-unit box


def draw(svg, name, cx, cy, size, rotate=0):
    s = size / 100.0
    rot = f" rotate({rotate} 50 50)" if rotate else ""
    svg.open(f"translate({cx - size / 2:.2f} {cy - size / 2:.2f}) scale({s:.4f}){rot}")
    EMBLEMS[name](svg)
    svg.close()


# -- shop emblems -------------------------------------------------------------

def emblem_teacup(g):
    for i, x in enumerate((38, 52)):
        g.path(f"M{x} 30 C{x - 6} 24 {x + 6} 18 {x} 10", "none", "#FFFFFF", 4, opacity=0.9)
    g.ellipse(46, 80, 36, 9, "#F7C331", OUTLINE, SW)
    g.path("M72 44 C92 42 92 66 70 66", "none", OUTLINE, 10)
    g.path("M72 44 C92 42 92 66 70 66", "none", "#FFFFFF", 5)
    g.path("M18 38 L74 38 C74 62 64 76 46 76 C28 76 18 62 18 38 Z", "#FFFFFF", OUTLINE, SW)
    g.ellipse(46, 38, 28, 6, "#C98A4A", OUTLINE, 3)
    # a dandelion on the cup
    g.circle(46, 57, 8, "#F7C331")
    g.circle(46, 57, 4, "#F29A1F")


def emblem_bun(g):
    g.ellipse(50, 80, 40, 8, "#E8C9A0", OUTLINE, SW)
    g.path("M14 70 C12 40 34 26 50 26 C66 26 88 40 86 70 Z", "#E39A48", OUTLINE, SW)
    g.path("M20 66 C22 46 36 36 50 36 C64 36 78 46 80 66", "none", "#F6C27A", 6)
    g.path("M36 44 C42 40 50 50 58 44 C64 40 66 52 60 56", "none", "#A8612A", 4)
    for x, y in ((30, 58), (50, 62), (68, 56), (42, 50)):
        g.ellipse(x, y, 3, 1.6, "#FFF3DA")


def emblem_wheat(g):
    g.path("M50 92 C50 70 50 40 50 12", "none", "#B7862F", 5)
    for i in range(5):
        y = 22 + i * 13
        g.ellipse(40, y, 7, 12, "#F2C14E", OUTLINE, 3)
        g.ellipse(60, y, 7, 12, "#F2C14E", OUTLINE, 3)
    g.ellipse(50, 12, 6, 10, "#F2C14E", OUTLINE, 3)
    g.path("M50 80 C40 78 30 84 24 92 M50 80 C60 78 70 84 76 92", "none", "#6FA35A", 5)


def emblem_fish(g):
    g.poly([(72, 50), (94, 30), (90, 50), (94, 70)], "#F28C38", OUTLINE, SW)
    g.path("M8 50 C20 26 56 22 76 50 C56 78 20 74 8 50 Z", "#4FB3D9", OUTLINE, SW)
    g.path("M14 54 C28 68 54 68 70 54 C54 60 28 62 14 54 Z", "#DFF4FB")
    g.path("M40 30 C46 40 46 60 40 70", "none", "#2F8FB8", 3)
    g.circle(24, 46, 5, "#FFFFFF", OUTLINE, 2)
    g.circle(25, 46, 2.4, INK)


def emblem_quill(g):
    g.path("M30 86 L34 66 C40 80 48 84 60 84 C56 92 40 94 30 86 Z", "#2D3561", OUTLINE, SW)
    g.path("M36 72 C30 40 52 14 86 8 C82 36 62 62 36 72 Z", "#FFFFFF", OUTLINE, SW)
    g.path("M36 72 C50 54 66 30 84 10", "none", "#8E9BD6", 3)
    for t in (0.35, 0.55, 0.75):
        x = 36 + 48 * t
        y = 72 - 62 * t
        g.line([(x, y), (x + 8, y + 6)], "#8E9BD6", 2)
    g.rect(12, 70, 26, 22, "#4C5BA8", 6, OUTLINE, SW)
    g.rect(16, 64, 18, 8, "#2D3561", 2, OUTLINE, 3)


def emblem_spool(g):
    g.rect(24, 18, 52, 10, "#C98E55", 4, OUTLINE, SW)
    g.rect(24, 74, 52, 10, "#C98E55", 4, OUTLINE, SW)
    g.rect(30, 28, 40, 46, "#D4588A", 2, OUTLINE, SW)
    for y in range(33, 72, 7):
        g.line([(31, y), (69, y + 3)], "#F6C5D6", 2)
    g.path("M70 60 C84 62 90 74 82 86", "none", "#D4588A", 4)
    g.line([(60, 94), (92, 40)], "#B8C4CC", 4)
    g.circle(90, 43, 2.5, "#FFFFFF")


def emblem_moon(g):
    g.path("M62 12 C34 14 18 36 20 58 C22 80 44 94 66 88 C50 84 36 70 36 50 C36 32 48 18 62 12 Z",
           "#FFE08A", OUTLINE, SW)
    # a nightcap on the moon's tip
    g.path("M56 14 C70 4 86 10 92 24 C80 20 70 22 62 26 Z", "#6C7BD1", OUTLINE, 3)
    g.circle(93, 26, 5, "#FFFFFF", OUTLINE, 2)
    g.star(74, 58, 9, "#FFFFFF", stroke=OUTLINE, sw=2)
    g.star(86, 80, 6, "#FFFFFF")
    g.path("M34 50 C36 54 40 54 42 50", "none", OUTLINE, 3)


def emblem_boat(g):
    g.path("M50 14 L50 66 L84 66 Z", "#FFFFFF", OUTLINE, SW)
    g.path("M46 22 L46 66 L20 66 Z", "#F2A93B", OUTLINE, SW)
    g.line([(48, 10), (48, 70)], OUTLINE, 4)
    g.path("M8 68 L92 68 C88 84 76 90 60 90 L36 90 C22 90 12 82 8 68 Z", "#B5673A", OUTLINE, SW)
    g.line([(14, 76), (88, 76)], "#8A4A28", 3)
    g.path("M4 94 C14 88 24 98 34 92 C44 86 54 98 64 92 C74 86 84 98 96 92", "none", "#4FB3D9", 4)


def gear_points(cx, cy, r_out, r_in, teeth):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def emblem_gear(g):
    g.poly(gear_points(50, 50, 44, 34, 10), "#D9A441", OUTLINE, SW)
    g.circle(50, 50, 24, "#F2C66B", OUTLINE, 3)
    g.circle(50, 50, 10, "#8A5A2B", OUTLINE, 3)
    g.path("M34 38 C38 32 46 28 54 28", "none", "#FFF1C2", 4)


def emblem_clock(g):
    g.circle(50, 52, 42, "#D9A441", OUTLINE, SW)
    g.circle(50, 52, 34, "#FFF8EC", OUTLINE, 3)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 27 if i % 3 else 24
        g.line([(50 + r0 * math.cos(a), 52 + r0 * math.sin(a)),
                (50 + 31 * math.cos(a), 52 + 31 * math.sin(a))], INK, 3 if i % 3 == 0 else 2)
    g.line([(50, 52), (50, 30)], INK, 5)
    g.line([(50, 52), (66, 60)], INK, 4)
    g.circle(50, 52, 4, RED)
    g.rect(44, 4, 12, 8, "#D9A441", 2, OUTLINE, 3)


def emblem_bell(g):
    g.path("M50 6 C50 14 52 18 56 20", "none", "#5E9E4A", 5)
    g.path("M62 22 C76 18 84 26 80 36 C72 30 66 28 62 22 Z", "#6FB35A", OUTLINE, 3)
    g.path("M50 18 C30 18 24 40 24 62 C18 68 14 76 12 84 C22 78 30 80 36 84 C40 78 46 78 50 84 "
           "C54 78 60 78 64 84 C70 80 78 78 88 84 C86 76 82 68 76 62 C76 40 70 18 50 18 Z",
           "#8A5CD1", OUTLINE, SW)
    g.path("M36 30 C32 40 32 54 34 64", "none", "#B896F0", 5)
    g.line([(50, 70), (50, 90)], "#F2C14E", 4)
    g.circle(50, 92, 5, "#F2C14E", OUTLINE, 2)


def emblem_star(g):
    g.star(50, 50, 44, "#FFD95A", inner=0.46, stroke=OUTLINE, sw=SW)
    g.star(50, 50, 26, "#FFF1B0", inner=0.46)
    g.sparkle(86, 16, 10, "#FFFFFF", 1)
    g.sparkle(14, 84, 8, "#FFFFFF", 1)


def emblem_telescope(g):
    g.line([(50, 60), (30, 94)], OUTLINE, 6)
    g.line([(50, 60), (70, 94)], OUTLINE, 6)
    g.path("M14 66 L76 22 L86 36 L24 80 Z", "#C97B4A", OUTLINE, SW)
    g.path("M70 18 L84 8 L96 26 L82 36 Z", "#2E3A6B", OUTLINE, SW)
    g.star(30, 22, 10, "#FFD95A", stroke=OUTLINE, sw=2)


# -- currencies and interface -------------------------------------------------

def emblem_coin(g):
    g.circle(50, 54, 42, GOLD_DARK, OUTLINE, SW)
    g.circle(50, 48, 42, GOLD, OUTLINE, SW)
    g.circle(50, 48, 31, "#FFD86B", GOLD_DARK, 3)
    # a quill embossed on the coin
    g.path("M38 66 C36 46 50 30 66 26 C64 44 54 58 38 66 Z", GOLD_DARK)
    g.path("M36 70 L42 60", "none", GOLD_DARK, 4)
    g.path("M22 36 C26 26 34 18 44 14", "none", "#FFF3C4", 5)


def emblem_gem(g):
    top = [(26, 18), (74, 18), (94, 40), (6, 40)]
    g.poly([(6, 40), (94, 40), (50, 92)], GEM_DARK, OUTLINE, SW)
    g.poly(top, GEM, OUTLINE, SW)
    g.poly([(26, 18), (40, 40), (6, 40)], "#C88BFF")
    g.poly([(40, 40), (60, 40), (50, 92)], "#C88BFF")
    g.poly([(6, 40), (40, 40), (50, 92)], "#9547E0")
    g.poly([(26, 18), (74, 18), (60, 40), (40, 40)], "#D4A3FF")
    g.poly(top + [(50, 92)][:0], "none", OUTLINE, SW)
    g.line([(6, 40), (94, 40)], OUTLINE, 3)
    g.sparkle(30, 26, 8, "#FFFFFF", 1)


def emblem_bolt(g):
    pts = [(58, 4), (18, 56), (46, 56), (38, 96), (82, 40), (54, 40), (66, 4)]
    g.poly([(x + 3, y + 3) for x, y in pts], BOLT_DARK)
    g.poly(pts, BOLT, OUTLINE, SW)
    g.poly([(58, 10), (28, 52), (40, 52)], "#BDEEFF")


def emblem_ticket(g):
    d = ("M8 26 L92 26 L92 40 C84 40 84 60 92 60 L92 74 L8 74 L8 60 C16 60 16 40 8 40 Z")
    g.open("rotate(-12 50 50)")
    g.path(d, TICKET, OUTLINE, SW)
    g.line([(66, 30), (66, 70)], "#FFFFFF", 3, opacity=0.8)
    g.rect(22, 36, 34, 28, "#FFB3CE", 4)
    g.star(39, 50, 11, "#FFFFFF")
    g.close()


def emblem_experience(g):
    g.star(50, 52, 46, "#F2A93B", inner=0.5, stroke=OUTLINE, sw=SW)
    g.star(50, 52, 30, "#FFD95A", inner=0.5)
    g.circle(38, 34, 5, "#FFFFFF", opacity=0.8)


def emblem_level(g):
    # a rosette badge: scalloped ring, orange disc
    pts = []
    for i in range(32):
        a = 2 * math.pi * i / 32
        r = 46 if i % 2 == 0 else 41
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    g.poly(pts, "#FFFFFF", OUTLINE, SW)
    g.circle(50, 50, 36, ORANGE, "#C47E1C", 4)
    g.path("M26 38 C32 24 46 18 58 18", "none", "#FFD28A", 5)


def emblem_settings(g):
    g.poly(gear_points(50, 50, 44, 33, 8), "#8A8378", OUTLINE, SW)
    g.circle(50, 50, 15, CREAM, OUTLINE, SW)


def emblem_upgrades(g):
    g.poly([(50, 6), (92, 52), (66, 52), (66, 94), (34, 94), (34, 52), (8, 52)], GREEN, OUTLINE, SW)
    g.poly([(50, 16), (78, 46), (60, 46), (60, 54), (40, 54), (40, 46), (22, 46)], "#6BCB7F")


def emblem_close(g):
    g.circle(50, 50, 46, RED, "#A82F33", SW)
    g.line([(32, 32), (68, 68)], "#FFFFFF", 12)
    g.line([(68, 32), (32, 68)], "#FFFFFF", 12)


def emblem_lock(g):
    g.path("M30 46 L30 32 C30 8 70 8 70 32 L70 46", "none", "#8A8378", 11)
    g.path("M30 46 L30 32 C30 8 70 8 70 32 L70 46", "none", "#C8C2B8", 5)
    g.rect(16, 44, 68, 50, "#F2A93B", 10, OUTLINE, SW)
    g.rect(16, 44, 68, 12, "#F7C66E", 6)
    g.circle(50, 66, 8, INK)
    g.rect(46, 68, 8, 16, INK, 3)


def emblem_arrow_up(g):
    g.poly([(50, 8), (90, 50), (64, 50), (64, 92), (36, 92), (36, 50), (10, 50)], GREEN, OUTLINE, SW)
    g.poly([(50, 18), (76, 44), (58, 44), (58, 52), (42, 52), (42, 44), (24, 44)], "#6BCB7F")


def emblem_marker(g):
    # a speech pin with an exclamation mark drawn as shapes
    g.path("M50 98 L36 78 C10 72 4 52 4 42 C4 18 24 4 50 4 C76 4 96 18 96 42 C96 52 90 72 64 78 Z",
           GREEN, "#1F6E35", SW)
    g.path("M14 36 C18 20 32 12 48 12", "none", "#7DDA92", 5)
    g.rect(43, 18, 14, 36, "#FFFFFF", 7)
    g.circle(50, 66, 8, "#FFFFFF")


def emblem_music(g):
    g.path("M38 22 L84 10 L84 66", "none", INK, 8)
    g.line([(38, 22), (38, 76)], INK, 8)
    g.path("M38 22 L84 10 L84 26 L38 38 Z", INK)
    g.ellipse(28, 78, 14, 11, INK)
    g.ellipse(74, 68, 14, 11, INK)


def emblem_sound(g):
    g.poly([(10, 38), (30, 38), (54, 16), (54, 84), (30, 62), (10, 62)], INK, INK, 3)
    g.path("M66 34 C74 42 74 58 66 66", "none", INK, 7)
    g.path("M76 22 C92 38 92 62 76 78", "none", INK, 7)


def emblem_mute(g):
    g.poly([(10, 38), (30, 38), (54, 16), (54, 84), (30, 62), (10, 62)], INK, INK, 3)
    g.line([(66, 36), (92, 64)], RED, 8)
    g.line([(92, 36), (66, 64)], RED, 8)


def emblem_music_off(g):
    emblem_music(g)
    g.line([(12, 12), (90, 90)], RED, 9)


def emblem_chest(g):
    g.rect(10, 44, 80, 46, "#B5673A", 6, OUTLINE, SW)
    g.path("M10 46 L10 32 C10 14 90 14 90 32 L90 46 Z", "#C98050", OUTLINE, SW)
    g.rect(10, 42, 80, 8, "#D9A441", 2, OUTLINE, 3)
    g.line([(30, 20), (30, 90)], "#D9A441", 6)
    g.line([(70, 20), (70, 90)], "#D9A441", 6)
    g.rect(42, 44, 16, 18, GOLD, 3, OUTLINE, 3)
    g.circle(50, 52, 3, INK)


def emblem_heroes(g):
    # A sword behind a round-topped shield: the hero team.
    g.line([(22, 86), (80, 18)], "#C8C2B8", 10)
    g.line([(22, 86), (80, 18)], "#EDE7DD", 4)
    g.line([(18, 70), (38, 88)], "#8A5A2B", 8)
    g.path("M28 26 L72 26 L72 52 C72 72 60 84 50 90 C40 84 28 72 28 52 Z", "#3D7BD9", OUTLINE, SW)
    g.path("M36 34 L64 34 L64 52 C64 66 56 75 50 79 C44 75 36 66 36 52 Z", "#6FA2F0")
    g.circle(50, 54, 9, GOLD, OUTLINE, 3)


def emblem_collection(g):
    g.rect(14, 26, 46, 62, "#FFF8EC", 6, OUTLINE, SW)
    g.rect(40, 14, 46, 62, "#FFF8EC", 6, OUTLINE, SW)
    g.circle(63, 38, 12, "#F2A93B")
    g.path("M46 70 C50 54 76 54 80 70 Z", "#3DC8FF")
    g.line([(20, 76), (36, 76)], "#C8C2B8", 4)


def emblem_shop(g):
    g.rect(14, 44, 72, 46, "#FFF8EC", 4, OUTLINE, SW)
    for i in range(4):
        c = GEM if i % 2 == 0 else "#FFFFFF"
        g.path(f"M{10 + i * 20} 26 L{30 + i * 20} 26 L{30 + i * 20} 44 C{30 + i * 20} 52 {10 + i * 20} 52 "
               f"{10 + i * 20} 44 Z", c, OUTLINE, 3)
    g.rect(8, 18, 84, 10, GEM_DARK, 4, OUTLINE, 3)
    g.rect(40, 62, 20, 28, "#C98050", 3, OUTLINE, 3)


def emblem_menu(g):
    emblem_settings(g)


def emblem_skip(g):
    g.poly([(12, 20), (50, 50), (12, 80)], "#FFFFFF", OUTLINE, 3)
    g.poly([(48, 20), (86, 50), (48, 80)], "#FFFFFF", OUTLINE, 3)


def emblem_timer(g):
    g.rect(40, 4, 20, 10, "#8A8378", 3, OUTLINE, 3)
    g.circle(50, 56, 38, "#FFFFFF", OUTLINE, SW)
    g.path("M50 56 L50 24 A32 32 0 0 1 78 42 Z", "#F2A93B")
    g.line([(50, 56), (50, 30)], INK, 5)
    g.line([(50, 56), (66, 66)], INK, 5)
    g.circle(50, 56, 4, INK)


def emblem_check(g):
    g.circle(50, 50, 46, GREEN, GREEN_DARK, SW)
    g.path("M28 52 L44 68 L74 34", "none", "#FFFFFF", 11)


def emblem_plus(g):
    g.circle(50, 50, 46, GREEN, GREEN_DARK, SW)
    g.line([(50, 28), (50, 72)], "#FFFFFF", 12)
    g.line([(28, 50), (72, 50)], "#FFFFFF", 12)


def emblem_info(g):
    g.circle(50, 50, 46, "#3D8BFF", "#2A63B8", SW)
    g.circle(50, 28, 7, "#FFFFFF")
    g.rect(43, 42, 14, 36, "#FFFFFF", 6)


def emblem_hide(g):
    g.path("M6 50 C24 20 76 20 94 50 C76 80 24 80 6 50 Z", "#FFFFFF", INK, 6)
    g.circle(50, 50, 16, INK)
    g.line([(16, 16), (84, 84)], RED, 9)


def emblem_quit(g):
    g.rect(18, 10, 46, 80, "#C98050", 4, OUTLINE, SW)
    g.poly([(18, 10), (46, 20), (46, 96), (18, 90)], "#8A4A28", OUTLINE, SW)
    g.circle(40, 56, 3, GOLD)
    g.poly([(60, 40), (76, 40), (76, 30), (94, 50), (76, 70), (76, 60), (60, 60)], RED, OUTLINE, 3)


def emblem_heart(g):
    g.path("M50 88 C20 66 6 50 8 32 C10 14 34 8 50 28 C66 8 90 14 92 32 C94 50 80 66 50 88 Z",
           "#FF6FA3", OUTLINE, SW)
    g.path("M22 30 C24 22 32 18 40 22", "none", "#FFC2D8", 5)


def emblem_video(g):
    g.rect(8, 22, 64, 56, "#3D8BFF", 10, OUTLINE, SW)
    g.poly([(72, 42), (94, 28), (94, 72), (72, 58)], "#3D8BFF", OUTLINE, SW)
    g.poly([(32, 36), (54, 50), (32, 64)], "#FFFFFF")


EMBLEMS = {k[len("emblem_"):]: v for k, v in dict(globals()).items() if k.startswith("emblem_")}
