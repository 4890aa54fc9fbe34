"""Pictures of the town's life: townsfolk who walk its paths, scenery that arrives as the town
grows (market stalls, flower beds, a fountain, lanterns, a well, bunting) and the bubbles that
stand over a building whose store holds something to collect.

Townsfolk are 64 x 96, standing on the bottom centre; scenery pieces say their size below.
"""

from svgkit import Svg, OUTLINE, shade

SHADOW = "#2E4A1E"

FOLK = {
    "fox": {"fur": "#E07A3F", "clothes": "#3F7CC4", "ears": "pointed", "hat": None},
    "rabbit": {"fur": "#E9DCCB", "clothes": "#D9546B", "ears": "long", "hat": None},
    "badger": {"fur": "#8F8A86", "clothes": "#4F8F4A", "ears": "round", "hat": "#6B4B2E"},
    "mouse": {"fur": "#B9A79A", "clothes": "#E8B43C", "ears": "big", "hat": None},
    "otter": {"fur": "#8A5A3B", "clothes": "#7A5CC4", "ears": "round", "hat": "#2F5E86"},
    "hedgehog": {"fur": "#C9A27A", "clothes": "#C4663F", "ears": "round", "hat": None},
}


def walker(spec, step):
    """A small animal in a coat, seen from the front, mid-stride (step 0 or 1)."""
    g = Svg(64, 96)
    fur, cl = spec["fur"], spec["clothes"]
    g.ellipse(32, 90, 15, 4, SHADOW, opacity=0.3)
    # legs, one forward
    lift = (0, 3) if step == 0 else (3, 0)
    g.rect(22, 70 - lift[0], 8, 18, shade(fur, -0.35), 3, OUTLINE, 2)
    g.rect(34, 70 - lift[1], 8, 18, shade(fur, -0.35), 3, OUTLINE, 2)
    # coat
    g.path("M16 76 C16 52 22 44 32 44 C42 44 48 52 48 76 Z", cl, OUTLINE, 2.5)
    g.path("M32 46 L32 74", "none", shade(cl, -0.3), 2)
    for y in (54, 62):
        g.circle(35, y, 1.6, shade(cl, 0.6))
    # arms swing with the stride
    swing = 3 if step == 0 else -3
    g.path(f"M17 52 C12 60 {12 + swing} 66 {14 + swing} 70", "none", shade(cl, -0.15), 5)
    g.path(f"M47 52 C52 60 {52 - swing} 66 {50 - swing} 70", "none", shade(cl, -0.15), 5)
    ears = spec["ears"]
    if ears == "long":
        for x in (24, 40):
            g.ellipse(x, 12, 5, 13, fur, OUTLINE, 2)
            g.ellipse(x, 13, 2.2, 9, "#F3B6C2")
    elif ears == "pointed":
        g.poly([(17, 26), (21, 8), (29, 20)], fur, OUTLINE, 2)
        g.poly([(47, 26), (43, 8), (35, 20)], fur, OUTLINE, 2)
    elif ears == "big":
        for x in (18, 46):
            g.circle(x, 20, 9, fur, OUTLINE, 2)
            g.circle(x, 20, 5, "#F3B6C2")
    else:
        for x in (20, 44):
            g.circle(x, 20, 5.5, fur, OUTLINE, 2)
    if spec is FOLK["hedgehog"]:
        g.path("M12 34 C10 16 22 8 32 8 C42 8 54 16 52 34 Z", "#7A5234", OUTLINE, 2)
    # head
    g.ellipse(32, 32, 16, 14, fur, OUTLINE, 2.5)
    g.ellipse(32, 38, 8, 6, shade(fur, 0.55))
    g.circle(26, 30, 2.2, "#2E2320")
    g.circle(38, 30, 2.2, "#2E2320")
    g.circle(32, 36, 2.4, "#2E2320")
    g.circle(22, 36, 2.5, "#FF8FA8", opacity=0.5)
    g.circle(42, 36, 2.5, "#FF8FA8", opacity=0.5)
    if spec["hat"]:
        g.rect(19, 17, 26, 4, spec["hat"], 2, OUTLINE, 2)
        g.rect(23, 6, 18, 12, spec["hat"], 3, OUTLINE, 2)
    return g.text()


def market_stall(canopy):
    """A trestle stall under a striped canopy (128 x 128)."""
    g = Svg(128, 128)
    g.ellipse(64, 116, 46, 9, SHADOW, opacity=0.28)
    for x in (26, 102):
        g.rect(x - 3, 50, 6, 64, "#8A5A3B", 2, OUTLINE, 2)
    g.path("M18 80 L110 80 L104 112 L24 112 Z", "#C98E55", OUTLINE, 2.5)
    g.rect(20, 74, 88, 10, "#B5773F", 2, OUTLINE, 2)
    # goods on the counter
    for i, col in enumerate(("#E85D4A", "#F2C14E", "#7BC86C", "#E85D4A", "#F29E4C")):
        g.circle(32 + i * 16, 70, 6, col, OUTLINE, 1.5)
    # the striped canopy
    stripes = 6
    for i in range(stripes):
        x0 = 12 + i * 104 / stripes
        x1 = x0 + 104 / stripes
        col = canopy if i % 2 == 0 else "#FFF6E4"
        g.poly([(x0, 30), (x1, 30), (x1 + 2, 52), (x0 + 2, 52)], col)
    g.path("M12 30 L116 30 L118 52 L14 52 Z", "none", OUTLINE, 2.5)
    for i in range(stripes):
        cx = 14 + (i + 0.5) * 104 / stripes
        g.path(f"M{cx - 8.7:.1f} 52 Q{cx:.1f} 62 {cx + 8.7:.1f} 52", canopy if i % 2 == 0 else "#FFF6E4",
               OUTLINE, 2)
    g.poly([(12, 30), (64, 12), (116, 30)], shade(canopy, -0.2), OUTLINE, 2.5)
    return g.text()


def flower_bed():
    """A low bed edged with stones, full of flowers (128 x 64)."""
    g = Svg(128, 64)
    g.ellipse(64, 44, 58, 16, "#6B4B2E", OUTLINE, 2.5)
    g.ellipse(64, 42, 52, 12, "#7A5A3A")
    colours = ("#FF8FA8", "#F2C14E", "#B98CFF", "#FFFFFF", "#E85D4A", "#7FC8FF")
    k = 0
    for row, (y, n) in enumerate(((34, 7), (42, 8), (50, 6))):
        for i in range(n):
            x = 64 + (i - (n - 1) / 2) * 13 + (row % 2) * 4
            g.path(f"M{x:.1f} {y + 6} L{x:.1f} {y}", "none", "#3F7A3A", 2)
            g.circle(x, y, 4.5, colours[k % len(colours)], OUTLINE, 1.2)
            g.circle(x, y, 1.6, "#FFE08A")
            k += 1
    return g.text()


def fountain():
    """A round stone fountain with a spout (192 x 192)."""
    g = Svg(192, 192)
    g.ellipse(96, 170, 80, 18, SHADOW, opacity=0.28)
    g.path("M20 140 L20 160 C20 176 172 176 172 160 L172 140 Z", "#B9B2A8", OUTLINE, 3)
    g.ellipse(96, 140, 76, 20, "#D8D2C8", OUTLINE, 3)
    g.ellipse(96, 141, 66, 15, "#6FC3EA")
    g.ellipse(86, 138, 30, 5, "#BFE6F7", opacity=0.8)
    g.rect(86, 84, 20, 56, "#C8C1B6", 4, OUTLINE, 2.5)
    g.ellipse(96, 86, 30, 9, "#D8D2C8", OUTLINE, 2.5)
    g.ellipse(96, 86, 24, 6, "#6FC3EA")
    # the spout and its arcs of water
    g.rect(92, 52, 8, 34, "#C8C1B6", 3, OUTLINE, 2)
    for side in (-1, 1):
        g.path(f"M96 52 Q{96 + side * 34} 40 {96 + side * 46} 132", "none", "#8FD3FF", 4, opacity=0.85)
        g.path(f"M96 54 Q{96 + side * 20} 50 {96 + side * 26} 84", "none", "#BFE6F7", 3, opacity=0.8)
    g.circle(96, 48, 7, "#BFE6F7", opacity=0.9)
    return g.text()


def lantern_string():
    """Two posts with a string of paper lanterns between them (192 x 128)."""
    g = Svg(192, 128)
    g.ellipse(96, 120, 84, 6, SHADOW, opacity=0.25)
    for x in (14, 178):
        g.rect(x - 3, 24, 6, 96, "#6B4B2E", 2, OUTLINE, 2)
    g.path("M14 28 Q96 70 178 28", "none", "#3E4A52", 2)
    colours = ("#E85D4A", "#F2C14E", "#7BC86C", "#B98CFF", "#F29E4C")
    for i in range(5):
        t = (i + 1) / 6
        x = 14 + t * 164
        y = 28 + 4 * t * (1 - t) * 42
        g.circle(x, y + 12, 13, colours[i], opacity=0.25)
        g.ellipse(x, y + 12, 8, 10, colours[i], OUTLINE, 2)
        g.rect(x - 4, y + 1, 8, 3, "#3E4A52")
    return g.text()


def well():
    """A stone well with a little roof (128 x 160)."""
    g = Svg(128, 160)
    g.ellipse(64, 148, 44, 10, SHADOW, opacity=0.28)
    g.path("M26 110 L26 140 C26 152 102 152 102 140 L102 110 Z", "#B9B2A8", OUTLINE, 2.5)
    for x in (34, 52, 70, 88):
        g.path(f"M{x} 116 L{x} 144", "none", shade("#B9B2A8", -0.2), 1.5)
    g.ellipse(64, 110, 38, 10, "#D8D2C8", OUTLINE, 2.5)
    g.ellipse(64, 110, 30, 6, "#2F5E86")
    for x in (30, 98):
        g.rect(x - 3, 46, 6, 66, "#8A5A3B", 2, OUTLINE, 2)
    g.poly([(16, 52), (64, 18), (112, 52)], "#C4663F", OUTLINE, 2.5)
    g.path("M64 52 L64 88", "none", "#5B3A29", 2)
    g.rect(56, 86, 16, 12, "#8A5A3B", 2, OUTLINE, 2)
    return g.text()


def bunting():
    """A post of festival bunting (128 x 128)."""
    g = Svg(128, 128)
    g.ellipse(64, 120, 52, 6, SHADOW, opacity=0.25)
    for x in (10, 118):
        g.rect(x - 3, 18, 6, 102, "#8A5A3B", 2, OUTLINE, 2)
    g.path("M10 24 Q64 46 118 24", "none", "#5B3A29", 2)
    colours = ("#E85D4A", "#3F7CC4", "#F2C14E", "#7BC86C", "#D9546B", "#7A5CC4")
    for i in range(6):
        t = (i + 0.5) / 6
        x = 10 + t * 108
        y = 24 + 4 * t * (1 - t) * 22
        g.poly([(x - 7, y), (x + 7, y), (x, y + 16)], colours[i], OUTLINE, 1.5)
    return g.text()


def bubble(icon, full):
    """A speech-bubble badge with a resource's icon, red-rimmed when the store is full (96 x 112)."""
    g = Svg(96, 112)
    rim = "#E0483A" if full else "#FFFFFF"
    g.ellipse(48, 106, 16, 4, SHADOW, opacity=0.3)
    g.path("M40 86 L48 102 L56 86 Z", rim, OUTLINE, 2.5)
    g.circle(48, 48, 42, rim, OUTLINE, 3)
    g.circle(48, 48, 34, "#FFF8EC" if not full else "#FFE3DE")
    icon(g)
    if full:
        g.circle(80, 14, 12, "#E0483A", OUTLINE, 2)
        g.rect(78, 6, 4, 10, "#FFFFFF", 1.5)
        g.circle(80, 20, 2.2, "#FFFFFF")
    return g.text()


def _bolt_icon(g):
    g.open("translate(22 20) scale(0.52)")
    g.poly([(61, 7), (21, 59), (49, 59), (41, 99), (85, 43), (57, 43), (69, 7)], "#1F86B8")
    g.poly([(58, 4), (18, 56), (46, 56), (38, 96), (82, 40), (54, 40), (66, 4)], "#3DC8FF", OUTLINE, 4)
    g.close()


def _coin_icon(g):
    g.circle(48, 48, 22, "#F2B632", OUTLINE, 3)
    g.circle(48, 48, 15, "#FFD45C")
    g.rect(45, 38, 6, 20, "#E09A1E", 2)


def write_all(write):
    n = 0
    for name, spec in FOLK.items():
        for step in (0, 1):
            write(f"art/town/folk_{name}_{step}", walker(spec, step))
            n += 1
    for name, canopy in (("red", "#E0483A"), ("blue", "#3F7CC4"), ("green", "#4F9A4A")):
        write(f"art/town/stall_{name}", market_stall(canopy))
        n += 1
    pieces = {
        "flower_bed": flower_bed(), "fountain": fountain(), "lanterns": lantern_string(), "well": well(),
        "bunting": bunting(),
        "bubble_bolts": bubble(_bolt_icon, False), "bubble_bolts_full": bubble(_bolt_icon, True),
        "bubble_gold": bubble(_coin_icon, False), "bubble_gold_full": bubble(_coin_icon, True),
    }
    for name, text in pieces.items():
        write(f"art/town/{name}", text)
        n += 1
    return n
