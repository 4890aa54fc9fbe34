"""The harbour on the river (the pier and the quest boats) and the icons of the main screen's
column of shortcuts (daily gifts calendar, achievements trophy, new town)."""

from svgkit import Svg, OUTLINE, shade

# One hull and sail colour per boat of the fleet, in the order the boats join it.
BOAT_COLOURS = [
    ("#E5484D", "#FFF3DC"),
    ("#3D8BFF", "#FFFFFF"),
    ("#F2A93B", "#FFF8EC"),
    ("#3FAE5A", "#FFF3DC"),
    ("#B05CFF", "#FFFFFF"),
    ("#FF6FA3", "#FFF8EC"),
]

WOOD = "#B9814F"
WOOD_DARK = "#8A5A3B"


def pier():
    """A plank jetty seen from above, laid flat along the river bank: 160 x 384."""
    g = Svg(160, 384)
    # Shadow on the water, then the deck on its posts.
    g.rect(18, 14, 136, 364, "#1F6F96", 14, opacity=0.25)
    g.rect(12, 6, 136, 364, WOOD_DARK, 12)
    for k in range(17):
        y = 10 + k * 21.2
        col = WOOD if k % 2 == 0 else shade(WOOD, 0.12)
        g.rect(16, y, 128, 18, col, 4, OUTLINE, 1.5)
    # Rails along both sides, posts and mooring bollards with their ropes.
    for x in (14, 134):
        g.rect(x, 4, 12, 368, shade(WOOD_DARK, -0.1), 6)
    for y in (18, 130, 242, 354):
        for x in (20, 140):
            g.circle(x, y, 11, "#6E4A33", OUTLINE, 2)
            g.circle(x - 3, y - 3, 4, shade(WOOD, 0.3))
    for y in (74, 186, 298):
        g.circle(140, y, 8, "#3B2F2A")
        g.path(f"M140 {y} C152 {y + 8} 156 {y + 18} 158 {y + 24}", "none", "#E6D3A3", 3)
    # A lantern at the far end for the boats coming home at night.
    g.circle(80, 24, 14, "#FFD27A", OUTLINE, 2)
    g.circle(80, 24, 26, "#FFD27A", opacity=0.3)
    return g.text()


def boat(hull, sail):
    """A little sailing boat at rest, 128 x 96, its waterline at about y = 80."""
    g = Svg(128, 96)
    g.ellipse(64, 82, 54, 9, "#2F8FB8", opacity=0.35)
    # Hull with a pale stripe, seen a little from the side.
    g.path("M10 60 L118 60 L104 84 L26 84 Z", hull, OUTLINE, 3)
    g.path("M14 60 L114 60 L110 67 L18 67 Z", shade(hull, 0.45))
    g.rect(22, 54, 84, 8, WOOD, 3, OUTLINE, 2)
    # Mast, sail and pennant.
    g.rect(61, 8, 5, 50, WOOD_DARK, 2)
    g.path("M68 12 C92 22 100 40 102 54 L68 54 Z", sail, OUTLINE, 2.5)
    g.path("M60 16 C44 28 38 42 36 54 L60 54 Z", shade(sail, -0.08), OUTLINE, 2.5)
    g.path("M66 8 L84 12 L66 17 Z", hull, OUTLINE, 1.5)
    # Ripples by the bow and stern.
    for x in (8, 112):
        g.path(f"M{x - 6} 88 Q{x} 84 {x + 6} 88", "none", "#FFFFFF", 2.5, opacity=0.8)
    return g.text()


def calendar_icon():
    g = Svg(256, 256)
    g.rect(24, 44, 208, 196, shade("#FF6FA3", -0.3), 30)
    g.rect(24, 36, 208, 196, "#FFF8EC", 30, OUTLINE, 6)
    g.path("M27 94 L27 66 C27 48 42 39 56 39 L200 39 C214 39 229 48 229 66 L229 94 Z", "#E5484D")
    for x in (72, 184):
        g.rect(x - 10, 16, 20, 48, "#7A6A5E", 10, OUTLINE, 4)
    # A gift in the day's square.
    g.rect(92, 128, 72, 72, "#F2A93B", 8, OUTLINE, 5)
    g.rect(120, 128, 16, 72, "#E5484D")
    g.rect(92, 152, 72, 14, "#E5484D")
    g.path("M128 128 C108 100 92 116 112 128 Z", "#E5484D", OUTLINE, 4)
    g.path("M128 128 C148 100 164 116 144 128 Z", "#E5484D", OUTLINE, 4)
    for x, y in ((60, 120), (60, 170), (196, 120), (196, 170), (60, 210), (196, 210)):
        g.circle(x, y, 9, "#E0C9A6")
    return g.text()


def trophy_icon():
    g = Svg(256, 256)
    gold = g.linear([("0%", "#FFE07A"), ("100%", "#E8A21E")])
    g.path("M70 40 L186 40 L180 118 C176 150 152 168 128 168 C104 168 80 150 76 118 Z", gold, OUTLINE, 6)
    for side in (-1, 1):
        x = 128 + side * 58
        g.path(f"M{x} 58 C{x + side * 48} 58 {x + side * 48} 120 {x - side * 4} 126", "none", OUTLINE, 14)
        g.path(f"M{x} 58 C{x + side * 48} 58 {x + side * 48} 120 {x - side * 4} 126", "none", "#F2B736", 7)
    g.rect(114, 166, 28, 34, "#E8A21E", 4, OUTLINE, 5)
    g.rect(78, 198, 100, 32, "#8A5A3B", 10, OUTLINE, 6)
    g.rect(98, 206, 60, 14, "#FFE07A", 4)
    g.star(128, 98, 30, "#FFFFFF", opacity=0.85)
    g.rect(92, 50, 16, 60, "#FFFFFF", 8, opacity=0.35)
    return g.text()


def new_town_icon():
    """A young town on a green hill: two cottages, a signpost pointing on and a sparkle."""
    g = Svg(256, 256)
    g.ellipse(128, 214, 112, 34, shade("#5FB352", -0.3))
    hill = g.linear([("0%", "#8BD47A"), ("100%", "#5FB352")])
    g.ellipse(128, 204, 112, 36, hill, OUTLINE, 6)
    for x, base, size, roof in ((84, 190, 1.0, "#E5484D"), (160, 176, 0.8, "#F2A93B")):
        w, h = 76 * size, 56 * size
        g.rect(x - w / 2, base - h, w, h, "#FFF3DC", 6, OUTLINE, 5)
        g.path(f"M{x - w / 2 - 12} {base - h + 4} L{x} {base - h - 46 * size} L{x + w / 2 + 12} {base - h + 4} Z",
               roof, OUTLINE, 5)
        g.rect(x - 10 * size, base - 30 * size, 20 * size, 30 * size, WOOD_DARK, 4)
        g.rect(x + 16 * size, base - h + 14 * size, 14 * size, 14 * size, "#8FD3FF", 3)
    # The signpost: the road goes on.
    g.rect(206, 120, 10, 80, WOOD_DARK, 4, OUTLINE, 3)
    g.path("M186 108 L228 108 L242 122 L228 136 L186 136 Z", WOOD, OUTLINE, 4)
    g.star(60, 54, 26, "#FFE07A", stroke=OUTLINE, sw=4)
    g.sparkle(200, 52, 18, "#FFFFFF")
    g.sparkle(118, 40, 12, "#FFFFFF")
    return g.text()


def write_all(write):
    write("art/harbour/pier", pier())
    for k, (hull, sail) in enumerate(BOAT_COLOURS):
        write(f"art/harbour/boat_{k + 1}", boat(hull, sail))
    write("art/icons/calendar", calendar_icon())
    write("art/icons/trophy", trophy_icon())
    write("art/icons/new_town", new_town_icon())
    return 1 + len(BOAT_COLOURS) + 3
