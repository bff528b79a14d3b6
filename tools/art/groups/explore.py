"""The exploration map: its five terrains, fog, explored ground and border, the tents and the compass.

Squares are 80 by 80 and fill their tile edge to edge, so that a stretch of one terrain reads as one landscape.
"""

import random

from ornament import cloud, rounded, shaded, solid, sparkle, wire
from palette import AMBER, BLACK, BRONZE, GILT, GLEAM, GOLD, GREEN, GREY, INK, OUTLINE, PAPER, RED, UMBER, WHITE, WOOD
from scenery import rock, tuft
from svg import Sprite, circle, ellipse, glow, line, linear, path, place, polar, radial, rect, through

FOLDER = "Explore"
SIDE = 80

GRASS = ("#b9d98a", "#8fbf63", "#5f8f3e")
FIELD = ("#ecd98c", "#d0b35a", "#9c7f2e")
FOREST = ("#6fa36b", "#3f7a4c", "#1f4a30")
HILLS = ("#d2b07c", "#ab8352", "#6f4f2a")
PEAKS = ("#c9c6bd", "#918d84", "#55524c")


def ground(tone, seed):
    """A tile of one colour with a soft mottle, and a faint edge that marks the square."""
    rng = random.Random(seed)
    shapes = [rect(0, 0, SIDE, SIDE, linear(tone[0], tone[1], start=(0, 0), end=(100, 100)))]
    for _ in range(7):
        shapes.append(
            ellipse(rng.uniform(0, SIDE), rng.uniform(0, SIDE), rng.uniform(8, 18), rng.uniform(4, 9), tone[2], opacity=0.14)
        )
    return shapes


def edge():
    return rect(0.5, 0.5, SIDE - 1, SIDE - 1, "none", BLACK, 1, opacity=0.12)


def pips(cost):
    """The supply that the square costs, as bronze beads in its lower right corner."""
    return [
        [circle(70 - 9 * k, 71, 4.2, radial(GLEAM, BRONZE, "#8a5d22"), OUTLINE, 1.2)]
        for k in range(cost)
    ]


def grassland():
    rng = random.Random(1)
    return [ground(GRASS, 1), [tuft(rng.uniform(10, 70), rng.uniform(20, 62), rng.uniform(9, 14), GRASS[2]) for _ in range(5)]]


def farmland():
    rows = [line(f"M-4 {y}Q40 {y - 6} 84 {y}", FIELD[2], 2.4, opacity=0.55) for y in range(10, 80, 13)]
    return [ground(FIELD, 2), rows, tuft(20, 40, 10, "#7f9a3a"), tuft(58, 64, 9, "#7f9a3a")]


def forest():
    trees = []
    for x, y, s in ((20, 36, 1.0), (52, 28, 0.9), (38, 62, 1.1), (66, 58, 0.8)):
        trees.append(
            place(
                x,
                y,
                ellipse(2, 2, 11, 4, BLACK, opacity=0.2),
                rect(-2, -8, 4, 10, WOOD[1]),
                path("M0 -30L12 -8H-12Z", shaded(FOREST)),
                path("M0 -38L9 -20H-9Z", shaded(("#8fc48a", FOREST[1], FOREST[2]))),
                scale=s,
            )
        )
    return [ground(FOREST, 3), trees]


def hills():
    ridges = [
        path("M-4 52Q20 30 44 50T84 46V84H-4Z", linear(HILLS[1], HILLS[2]), opacity=0.55),
        path("M-4 30Q24 12 50 30T84 24V40Q50 40 26 34T-4 44Z", linear(HILLS[0], HILLS[1]), opacity=0.6),
        line("M6 64Q24 52 40 62M46 40Q60 30 74 38", HILLS[2], 1.6, opacity=0.6),
    ]
    return [ground(HILLS, 4), ridges]


def mountains():
    return [
        ground(PEAKS, 5),
        path("M-2 70L22 24L34 40L48 14L82 70Z", linear("#e6e3dc", PEAKS[1], PEAKS[2])),
        path("M48 14L40 30L48 28L54 36L58 26Z", WHITE, opacity=0.85),
        path("M22 24L17 36L23 33L28 38Z", WHITE, opacity=0.8),
        place(60, 74, rock(PEAKS), scale=0.35),
    ]


TERRAINS = (grassland, farmland, forest, hills, mountains)


def fog():
    rng = random.Random(9)
    shapes = [rect(0, 0, SIDE, SIDE, linear("#5d6b78", "#3b4754"))]
    for _ in range(5):
        x, y, r = rng.uniform(0, SIDE), rng.uniform(0, SIDE), rng.uniform(12, 22)
        shapes.append(circle(x, y, r, "#c9d3dc", opacity=0.16))
    shapes.append(line("M6 30q14 -10 28 0t28 0M20 58q14 -10 28 0t28 0", "#dfe6ec", 2.2, opacity=0.35))
    return shapes


def explored():
    rng = random.Random(11)
    shapes = [rect(0, 0, SIDE, SIDE, linear("#e9d8ac", "#d4bd86", start=(0, 0), end=(100, 100)))]
    shapes += [circle(rng.uniform(4, 76), rng.uniform(4, 76), rng.uniform(1, 2.4), "#a98e5a", opacity=0.5) for _ in range(12)]
    shapes.append(line("M-2 46Q30 36 44 48T84 40", "#bfa26a", 5, opacity=0.45))
    return shapes


def border():
    return [
        rect(0, 0, SIDE, SIDE, linear("#2a2521", INK)),
        line("M10 10h60v60h-60z", BRONZE, 1.5, opacity=0.35),
        line("M22 22h36v36h-36z", BRONZE, 1.2, opacity=0.25),
    ]


def highlight():
    return [
        rect(0, 0, SIDE, SIDE, radial((0, "#fff1b0", 0.1), (0.7, "#f2c14e", 0.35), (1, "#d2a955", 0.8))),
        rect(3, 3, SIDE - 6, SIDE - 6, "none", "#ffe9a0", 4, r=6),
        rect(3, 3, SIDE - 6, SIDE - 6, "none", OUTLINE, 1, r=6, opacity=0.6),
    ]


def tent_sprite(tone):
    return Sprite(80, 80, place(40, 70, ellipse(0, 0, 30, 6, BLACK, opacity=0.3), scale=1), place(40, 68, tent_shape(tone)))


def tent_shape(tone):
    return [
        path("M-30 0L-26 -26H26L30 0Z", linear(PAPER[0], PAPER[2])),
        path("M0 -26L-11 0H11Z", linear("#3a1c10", "#e89a3c")),
        path("M0 -54Q-12 -36 -34 -26H34Q12 -36 0 -54Z", shaded(tone), OUTLINE, 1.5),
        path("M-34 -28v5" + "a5.7 4 0 0 0 11.3 0" * 6 + "v-5Z", shaded(tone)),
        line("M0 -54v-12", UMBER, 2),
        path("M0 -66l13 4l-13 4Z", tone[0], OUTLINE, 0.8),
    ]


def spade():
    return Sprite(
        64,
        64,
        place(
            32,
            32,
            line("M-16 16L10 -10", WOOD[1], 5),
            path("M8 -22L22 -8L14 0L0 -14Z", GILT, OUTLINE, 1.5),
            path("M-22 12L-12 22L-8 18L-18 8Z", WOOD[0], OUTLINE, 1.2),
            sparkle(18, -18, 7),
            turn=0,
        ),
    )


def uprising():
    flame = "M0 -34C10 -22 16 -14 12 -2C10 6 4 10 0 10C-4 10 -10 6 -12 -2C-16 -14 -6 -18 0 -34Z"
    return Sprite(
        64,
        64,
        place(32, 44, glow(0, -10, 26, "#ff7a3c", 0.7), path(flame, linear("#ffe28c", "#ee7550", RED[1])), scale=1),
        place(32, 44, path("M0 -18C6 -10 6 -4 4 2C2 6 -2 6 -4 2C-6 -4 -4 -10 0 -18Z", "#fff3c8"), scale=1),
    )


def compass_face():
    ticks = [line(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", INK, 2 if k % 2 else 3) for k in range(16)
             for (x1, y1) in [polar(64, k * 22.5, 80, 80)] for (x2, y2) in [polar(56 if k % 2 else 50, k * 22.5, 80, 80)]]
    return Sprite(
        160,
        160,
        circle(80, 84, 76, BLACK, opacity=0.25),
        circle(80, 80, 76, GILT, OUTLINE, 3),
        circle(80, 80, 66, radial("#fdf6e0", "#efe2c4", "#cdb483"), OUTLINE, 2),
        ticks,
        circle(80, 80, 30, "none", "#a98e5a", 1.5),
        path("M80 18L86 30H74Z", RED[1], OUTLINE, 1),
    )


def compass_needle():
    return Sprite(
        120,
        28,
        path("M60 14L112 14L60 4Z", linear("#ee7550", RED[1]), OUTLINE, 1.2),
        path("M60 14L112 14L60 24Z", RED[2], OUTLINE, 1.2),
        path("M60 4L8 14L60 24Z", linear("#d5dde4", "#6b7784"), OUTLINE, 1.2),
        circle(60, 14, 7, GILT, OUTLINE, 1.5),
    )


def portal():
    rings = [circle(48, 48, r, "none", c, w, opacity=o) for r, c, w, o in ((40, "#8fe0b0", 6, 0.5), (30, "#3f8a6e", 5, 0.8), (19, "#c9f5dc", 4, 0.9))]
    return Sprite(96, 96, glow(48, 48, 46, "#8fe0b0", 0.8), rings, circle(48, 48, 9, WHITE), sparkle(70, 26, 9), sparkle(24, 68, 7))


def sprites():
    for cost, paint in enumerate(TERRAINS, 1):
        yield f"squBG_{cost}", Sprite(SIDE, SIDE, paint(), edge(), pips(cost))
    yield "DanYuanGe", Sprite(SIDE, SIDE, fog(), edge())
    yield "mapBG", Sprite(SIDE, SIDE, explored(), edge())
    yield "boundSquBG", Sprite(SIDE, SIDE, border())
    yield "guideSqu", Sprite(SIDE, SIDE, highlight())
    yield "tent_red", tent_sprite(RED)
    yield "tent_green", tent_sprite(GREEN)
    yield "spade", spade()
    yield "uprising_flame", uprising()
    yield "compass_face", compass_face()
    yield "compass_needle", compass_needle()
    yield "portal", portal()
