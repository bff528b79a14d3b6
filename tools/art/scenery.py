"""Land, plants and buildings for painted scenes 640 wide. Those without a position stand on the origin."""

import math
import re

from ornament import key_fret, shaded
from palette import AMBER, BLACK, BLUE, GOLD, GREEN, INK, OUTLINE, PAPER, RED, SOOT, UMBER, WHITE, WOOD, mix
from props import cauldron, flame, inscribed, lantern, turned
from svg import (
    across,
    batched,
    circle,
    ellipse,
    fade,
    glow,
    joined,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    rect,
    smooth,
    through,
)

WIDTH, HEIGHT = 640, 1386
SEAM = 1  # Bands overlap by this much, or a line would show through between them at some scales.
STONE = ("#eee4cf", "#c4b69c", "#857863")
SLATE = ("#75899a", "#42556a", "#222e3d")
LANTERN_GLOW = ((35, 27, "#b8281a"), (29, 23, "#e4482a"), (20, 17, "#f87c40"), (11, 10, "#ffb868"))
BRICK = ("#a39a8c", "#7c7468", "#4e4942")


def hazed(colour, share, *shapes):
    """The shapes seen through mist or darkness: every colour moves towards one."""
    return re.sub("#[0-9a-f]{6}", lambda found: mix(found[0], colour, share), joined(shapes))


def band(top, bottom, *stops):
    """Sky, water or ground over the whole width."""
    return rect(0, top - SEAM, WIDTH, bottom - top + 2 * SEAM, linear(*stops))


def streak(x, y, length, colour, opacity=0.5):
    """A thin drift of cloud, or a ripple."""
    h = length / 22
    outline = f"M{x - length / 2} {y}q{length * 0.2} {-h} {length * 0.35} {-h}q{length * 0.1} {-h} {length * 0.25} 0"
    return path(
        outline + f"q{length * 0.2} 0 {length * 0.4} {h}q{-length / 2} {h} {-length} 0Z", colour, opacity=opacity
    )


def scatter(rng, count, top, bottom):
    """Places (x, y, nearness from 0 to 1), far to near."""
    return [(rng.uniform(0, WIDTH), top + (bottom - top) * t, t) for t in sorted(rng.random() for _ in range(count))]


def stars(rng, count, bottom):
    return batched(
        circle(x, y, rng.uniform(0.8, 2) - t / 2, WHITE, opacity=0.7) for x, y, t in scatter(rng, count, 0, bottom)
    )


def peak(rng, x, base, width, height, crest, foot, detail=True):
    """A crag whose foot is lost in mist of the colour `foot`."""
    steps = 11

    def flank(way):
        points = []
        for i in range(1, steps + 1):
            reach = (0.62 * (i / steps) ** 0.62 + 0.38 * (i / steps) ** 3) * width / 2
            ledge = (i % 2 - 0.5) * rng.uniform(0.2, 1.5) * height / steps * (i < steps)
            points.append(
                (x + way * (reach + rng.uniform(-1, 1) * width / 60), base - height * (1 - i / steps) + ledge * (i > 1))
            )
        return points

    left, right, top = flank(-1), flank(1), (x, base - height * 1.03)
    paint = linear(crest, (0.4, mix(crest, foot, 0.3)), (0.85, foot), (1, foot, 0))
    shapes = [path(smooth(left[::-1] + [top] + right) + "Z", paint)]
    if not detail:
        return shapes
    ink = mix(crest, BLACK, 0.45)
    for side, way in ((left, 1), (right, -1)):
        for px, py in side[0:5:2]:
            fall, lean = height * rng.uniform(0.2, 0.32), way * width * rng.uniform(0.05, 0.12)
            fold = f"M{px + way * 2} {py + 4}q{lean} {fall * 0.15} {lean * 0.7} {fall * 0.5}t{lean * 0.3} {fall * 0.5}"
            colour = ink if way < 0 else mix(foot, WHITE, 0.2)
            shapes.append(
                path(fold + f"q{-lean * 1.3} {-fall * 0.3} {-lean} {-fall}Z", linear(*fade(colour, 0.42, 0.2, 0)))
            )
    moss = [(px + (x - px) * rng.uniform(0.05, 0.5), py + rng.uniform(2, 12)) for px, py in (left[:5] + right[:5]) * 2]
    return shapes + [batched(ellipse(px, py, width / 60, width / 130, ink, opacity=0.4) for px, py in moss)]


def peaks(rng, base, crest, foot, *sizes, detail=True):
    """A range; each size is (x, width, height)."""
    return [peak(rng, x, base, width, height, crest, foot, detail) for x, width, height in sizes]


def hill(rng, top, bottom, swell, *stops):
    points = [(x, top + rng.uniform(-swell, swell)) for x in range(-40, WIDTH + 81, 80)]
    return path(smooth(points) + f"V{bottom}H-40Z", linear(*stops))


def rock(tone):
    return [
        ellipse(4, 1, 38, 7, BLACK, opacity=0.2),
        path("M-32 0L-26 -20L-8 -33L14 -28L28 -12L33 1Q0 7 -32 0Z", shaded(tone), tone[2], 1.2),
        path("M14 -28L28 -12L33 1L6 4L10 -12L-2 -20Z", tone[2], opacity=0.5),
    ]


def tuft(x, y, size, colour):
    blades = "".join(
        f"M{x + i * size / 8 - size / 12} {y}q0 {-size / 2} {i * size / 4} {-size * (1 - abs(i) / 5)}Q{x + i * size / 6} {y - size / 3} {x + i * size / 8 + size / 12} {y}Z"
        for i in range(-2, 3)
    )
    return path(blades, colour)


def pine(rng, tone=("#4f8f6a", "#27584a", "#12302c")):
    """Leans to the right, about 270 high."""
    trunk = "M-16 0C-4 -60 -26 -96 6 -146C26 -176 14 -204 40 -240C28 -200 40 -176 20 -140C0 -100 18 -60 16 0Z"
    shapes = [
        path(trunk, across("#5a3c28", "#241710")),
        line("M4 -120Q50 -118 96 -146M16 -160Q-14 -166 -44 -186M26 -196Q60 -194 86 -212", "#2e1e14", 6),
    ]
    for x, y, r in ((100, -150, 58), (-44, -188, 50), (88, -214, 46), (34, -246, 54)):
        for dx, dy in ((0, -10), (-0.55, 3), (0.55, 4), (0, 9)):
            cx, cy = x + dx * r, y + dy
            fan = [
                (cx + math.cos(i / 18 * math.pi) * k, cy - math.sin(i / 18 * math.pi) * k * 0.55)
                for i in range(19)
                for k in [r * (0.5 if i % 2 else rng.uniform(0.6, 0.7))]
            ]
            shapes.append(path(through(fan + [(cx, cy + 5)]), shaded(tone)))
    return shapes


def blossom(rng, petal="#ffc2cc"):
    """A plum branch that reaches 260 to the right."""
    limbs = (
        [(0, 0), (60, 6), (100, 44), (170, 36), (260, 70)],
        [(70, 16), (110, -22), (190, -26)],
        [(104, 38), (116, 90), (170, 112)],
    )
    shapes = [line(smooth(limb), "#3b241c", width) for limb, width in zip(limbs, (7, 4, 3.5))]
    hearts = []
    for limb in limbs:
        for (ax, ay), (bx, by) in zip(limb, limb[1:]):
            for t in (rng.random() for _ in range(7)):
                x, y, r = (
                    ax + (bx - ax) * t + rng.uniform(-9, 9),
                    ay + (by - ay) * t + rng.uniform(-16, 16),
                    rng.uniform(2.6, 4.8),
                )
                colour = mix(petal, rng.choice((WHITE, petal, "#e8577a")), 0.5)
                shapes += [circle(*polar(r, 72 * i + x, x, y), r * 0.78, colour) for i in range(5)]
                hearts.append(circle(x, y, r * 0.4, "#c8384e"))
    return batched(shapes, hearts)


def bamboo(rng, height, colour):
    shapes = [batched(rect(-3.5, -y - 44, 7, 44, colour) for y in range(0, height, 47))]
    for y in range(height // 3, height, 47):
        way = rng.choice((-1, 1))
        spray = "M0 0Q22 -8 56 0Q22 5 0 0Q22 4 48 28Q16 16 0 0Q14 -18 46 -30Q22 -8 0 0Z"
        shapes.append(place(way * 4, -y, path(spray, colour), turn=90 - way * rng.uniform(60, 80)))
    return shapes


def crane():
    return [
        path("M-4 0Q-8 -26 -34 -40Q-26 -16 -18 2Z", "#e6dccf"),
        line("M-20 4L-48 12M-20 5L-46 16", INK, 1),
        path("M-26 4Q-8 -8 10 -2Q22 -4 32 -10L34 -7Q22 2 10 4Q-6 12 -26 4Z", WHITE),
        path(
            "M4 0Q16 -28 -8 -52L-8 -42L-15 -44L-12 -33L-19 -33L-13 -22Q-14 -8 -12 2Z",
            linear(INK, (0.3, INK), (0.34, WHITE), (1, WHITE)),
        ),
        line("M22 -3L32 -8L44 -11", INK, 1.8),
        circle(32, -10, 1.8, RED[1]),
    ]


def roof(y, half, height, tone, ridge=0.56):
    """Sweeping eaves whose edge is at y."""
    top, lift = half * ridge, height * 0.36
    edge = f"M{-half} {y - lift}Q{-half * 0.9} {y} {-half * 0.62} {y}H{half * 0.62}Q{half * 0.9} {y} {half} {y - lift}"
    hip = f"Q{half * 0.72} {y - lift * 0.7} {top} {y - height}"
    count = int(half / 9)
    tiles = "".join(
        f"M{top * t} {y - height}Q{(top + half * 0.06) * t} {y - height * 0.4} {half * 0.88 * t} {y - lift * 0.4 * t**6}"
        for t in (i / count for i in range(-count, count + 1))
    )
    return [
        path(f"M{-half * 0.9} {y - 4}L{-half * 0.72} {y + 12}H{half * 0.72}L{half * 0.9} {y - 4}Z", "#1d3a3c"),
        path(edge + hip + f"H{-top}Q{-half * 0.72} {y - lift * 0.7} {-half} {y - lift}Z", shaded(tone)),
        line(tiles, tone[2], 1.6, opacity=0.55, cap="butt"),
        line(edge, tone[2], 5),
        line(edge, tone[0], 1.8),
        mirrored(0, line(f"M{half} {y - lift}{hip}H0M{top} {y - height}q4 -11 -5 -14", mix(tone[1], tone[2], 0.5), 5)),
    ]


def storey(y, half, height, bays, light="#ffd98a"):
    """Columns and lit lattices that stand at y."""
    step = 2 * half / bays
    shapes = [rect(-half, y - height, 2 * half, height, linear("#3a100c", RED[2], RED[1]))]
    for x in (-half + step * i for i in range(bays)):
        w, h, top = step - 16, height * 0.45, y - height * 0.68
        bars = "".join(f"M{x + 8 + w * i / 4} {top}v{h}M{x + 8} {top + h * i / 4}h{w}" for i in range(1, 4))
        shapes += [rect(x + 8, top, w, h, linear(mix(light, RED[2], 0.5), light)), line(bars, RED[2], 1.4, cap="butt")]
    for x in (-half + step * i for i in range(bays + 1)):
        shapes += [rect(x - 4, y - height, 8, height, RED[1]), rect(x - 3, y - height, 2.5, height, RED[0])]
    return batched(shapes, rect(-half - 4, y - height + 10, 2 * half + 8, 8, "#2b6f72"))


def hall(tone, character=None):
    """A double-roofed hall, 440 wide and 250 high."""
    board = [rect(-22, -166, 44, 34, BLUE[2], GOLD, 2.5), inscribed(character, 0, -149, 26)] if character else ""
    return [storey(-124, 118, 56, 5), storey(0, 165, 92, 7), roof(-90, 220, 42, tone), roof(-176, 178, 62, tone), board]


def house(tone):
    return [storey(0, 78, 80, 3), roof(-78, 112, 46, tone)]


def pagoda(tone, floors=5):
    shapes = [line(f"M0 {-62 * floors}v-50", AMBER[1], 4)]
    for i in range(floors):
        shapes += [
            storey(-62 * i, 52 - 6 * i, 44, 3),
            roof(-62 * i - 42, 88 - 9 * i, 24, tone, 0.5 if i < floors - 1 else 0.1),
        ]
    return shapes


def rampart(top, bottom, tone=BRICK):
    merlons = [rect(x, top - 16, 26, 17, shaded(tone[:2])) for x in range(-13, WIDTH, 40)]
    rows = list(enumerate(range(top + 4, bottom - 14, 18)))
    joints = [
        line(
            f"M0 {y}H{WIDTH}" + "".join(f"M{x} {y}v18" for x in range(22 * (i % 2), WIDTH, 44)),
            tone[2],
            1,
            opacity=0.45,
            cap="butt",
        )
        for i, y in rows
    ]
    return batched(merlons, band(top, bottom, *tone), joints)


def gateway(x, y, half, height):
    arch = f"M{x - half} {y}v{half - height}a{half} {half} 0 0 1 {2 * half} 0V{y}Z"
    studs = [
        circle(x + half * i / 4.2, y - 12 - j * (height - half) / 4, 2, AMBER[0])
        for i in (-3, -2, -1, 1, 2, 3)
        for j in range(5)
    ]
    return [path(arch, linear("#2c0c0a", RED[1]), STONE[2], 8), line(f"M{x} {y}v{-height}", OUTLINE, 2), batched(studs)]


def balustrade(left, right, y, tone=STONE):
    posts = [
        [rect(x - 3.5, y - 30, 8, 30, tone[2]), rect(x - 3.5, y - 30, 5, 30, tone[0]), circle(x, y - 32, 4.6, tone[0])]
        for x in range(left, right + 1, 34)
    ]
    return [
        rect(left, y - 23, right - left, 5, shaded(tone)),
        rect(left, y - 12, right - left, 12, shaded(tone)),
        batched(posts),
    ]


def stairs(top, bottom, narrow, wide, count, tone=STONE):
    rise = (bottom - top) / count
    halves = [narrow + (wide - narrow) * i / count for i in range(1, count + 1)]
    steps = [
        rect(
            320 - half,
            top + rise * i,
            2 * half,
            rise + 0.6,
            linear(tone[0], (0.35, tone[0]), (0.4, tone[2]), (1, tone[1])),
        )
        for i, half in enumerate(halves)
    ]
    rail = through(
        [
            (320 - narrow, top - 14),
            (320 - wide, bottom - 20),
            (320 - wide, bottom),
            (304 - wide, bottom),
            (304 - wide, bottom - 22),
            (310 - narrow, top - 14),
        ]
    )
    return [steps, mirrored(WIDTH, path(rail, shaded(tone), tone[2]))]


def paving(rng, top, *stops):
    """Flagstones in perspective from `top` to the foot of the picture."""
    courses, columns, stains = [], {}, []
    y, depth, row = top, 11, 0
    while y < HEIGHT:
        near, far = (y + depth - top + 260) / 5.2, (y - top + 260) / 5.2
        courses += [rect(0, y, WIDTH, 1.3, BLACK, opacity=0.22), rect(0, y + 1.3, WIDTH, 1, WHITE, opacity=0.1)]
        for n in (n for n in range(-7, 7) if abs(n + 0.5) * far < 400):
            i = n + row % 2 / 2
            corners = [
                (320 + i * far, y),
                (320 + i * near, y + depth),
                (320 + (i + 1) * near, y + depth),
                (320 + (i + 1) * far, y),
            ]
            columns.setdefault(n, []).append(
                line(through(corners[:2], close=False), BLACK, 1.3, opacity=0.2, cap="butt")
            )
            if rng.random() < 0.14:
                stains.append(path(through(corners), rng.choice((WHITE, BLACK)), opacity=0.06))
        y, depth, row = y + depth, depth * 1.17, row + 1
    return [band(top, HEIGHT, *stops), batched(courses, stains), [batched(joints) for joints in columns.values()]]


def dais(y, rx, rise, tone, trim):
    """A round platform whose top is centred on (320, y)."""
    ry = rx * 0.26
    wall = f"M{320 - rx} {y}v{rise}a{rx} {ry} 0 0 0 {2 * rx} 0v{-rise}Z"
    studs = [
        circle(320 + rx * math.cos(a / 22 * math.pi), y + rise / 2 + ry * math.sin(a / 22 * math.pi), 2.6, trim)
        for a in range(1, 22)
    ]
    return [
        path(wall, across(tone[2], tone[1], tone[2])),
        batched(studs),
        ellipse(320, y, rx, ry, linear(tone[1], tone[0]), trim, 2),
    ]


def emblem(y, radius, colour, flat=0.26):
    """A lotus in a ring of key fret, inlaid about (320, y)."""
    key = ((0, 0), (0, 4), (4, 4), (4, 1), (2, 1), (2, 2.5), (1, 2.5), (1, 0))
    fret = through(polar(81 + 3.8 * out, 15 * i + 3 * along) for i in range(24) for along, out in key)
    petal = ((18, 0), (51, -30), (68, 0), (68, 0), (51, 30), (18, 0))
    petals = "".join(smooth([polar(reach, 45 * i + turn) for reach, turn in petal]) for i in range(8))
    style = dict(fill="none", stroke=colour, width=1.6, cap="butt")
    rings = [circle(0, 0, r, **style) for r in (102, 75, 14)]
    return place(320, y, batched(rings, path(fret + petals, **style)), scale=(radius / 100, radius * flat / 100))


def flag(tone, character, height=260):
    """A long flag to the right of its pole."""
    teeth = "".join(f"M58 {y}l13 9l-12 9Z" for y in range(0, 126, 18))
    cloth = [
        path(teeth, AMBER[1]),
        path("M3 0H60Q56 70 62 140L32 126L3 142Z", across(tone[2], tone[1], tone[0], tone[1]), tone[2]),
    ]
    return [
        rect(-3, -height, 6, height, turned(WOOD)),
        path(f"M0 {-height - 26}l7 20l-7 8l-7 -8Z", GOLD, UMBER),
        place(
            0,
            14 - height,
            cloth,
            line("M-4 0H66", AMBER[2], 4),
            circle(31, 52, 23, PAPER[1], AMBER[1], 2),
            inscribed(character, 31, 52, 33, INK, PAPER[1]),
        ),
    ]


def tent(tone):
    return [
        ellipse(8, 0, 125, 13, BLACK, opacity=0.22),
        path("M-92 -72L-100 0Q0 12 100 0L92 -72Z", turned(("#f4e4c0", "#cfb68a", "#8a7050"))),
        path("M0 -70L-34 5H34Z", linear("#3a1c10", "#e89a3c")),
        mirrored(0, path("M0 -70Q-14 -24 -46 -20L-34 5Q-12 -20 0 -70Z", tone[1]), line("M-98 -68L-132 4", UMBER, 1.4)),
        path("M0 -150Q-34 -96 -104 -72H104Q34 -96 0 -150Z", turned(("#fbefd2", "#dcc499", "#97794f"))),
        mirrored(0, line("M0 -148Q-18 -100 -58 -73M0 -148Q-6 -100 -20 -73", "#97794f", 1.2)),
        path("M-104 -76v10" + "a13 10 0 0 0 26 0" * 8 + "v-10Z", shaded(tone)),
        line("M0 -148v-30", UMBER, 3),
        path("M0 -178l32 8l-32 9Z", tone[1]),
    ]


def palisade(rng, y, height):
    stakes = [
        path(f"M{x} {y}v{-height - rng.uniform(0, 12)}l7 -12l7 12V{y}Z", shaded(WOOD), WOOD[2], cap="butt")
        for x in range(-4, WIDTH, 15)
    ]
    return batched(stakes, rect(0, y - height * 0.6, WIDTH, 5, WOOD[2]))


def brazier():
    return [
        glow(0, -76, 84, "#ff9c3a", 0.6),
        place(0, -86, flame("#ffb030", "#e8481c"), scale=0.62),
        place(0, -36, cauldron(("#b98c48", "#6e4a22", "#2c1c0e")), scale=0.85),
    ]


def lamp(x, y, size, cord=0):
    """A lit lantern centred on (x, y)."""
    return [
        line(f"M{x} {y}v{-cord}", SOOT[2], 1.6) if cord else "",
        glow(x, y, 66 * size, "#ffa640", 0.55),
        place(x, y, lantern(), scale=size),
    ]


def lantern_string(y, sag, count, size):
    spots = [(WIDTH * t, y + 4 * sag * t * (1 - t)) for t in ((i + 0.5) / count for i in range(count))]
    bulbs = [
        [
            rect(x - 3 * size, top, 6 * size, 90 * size, AMBER[1]),
            rect(x - 14 * size, top + 9 * size, 28 * size, 62 * size, AMBER[1]),
            [ellipse(x, top + 40 * size, rx * size, ry * size, colour) for rx, ry, colour in LANTERN_GLOW],
            [ellipse(x, top + 40 * size, rx * size, 26 * size, "none", AMBER[0], 0.7, opacity=0.6) for rx in (11, 25)],
        ]
        for x, top in spots
    ]
    return [line(f"M0 {y}Q320 {y + 2 * sag} {WIDTH} {y}", SOOT[2], 1.6), batched(bulbs)]


def column(x, half, top, bottom):
    cuffs = [
        [
            rect(x - half - 2, y, 2 * half + 4, half, turned(AMBER)),
            line(key_fret(x - half, y + half / 4, 2 * half, half / 2), UMBER, 1.2, cap="square"),
        ]
        for y in (top + 130, bottom - half * 2.4)
    ]
    return [
        rect(x - half, top, 2 * half, bottom - top, turned(("#c9492f", "#85221a", "#360b09"))),
        cuffs,
        rect(x - half * 1.35, bottom - half * 0.7, half * 2.7, half * 0.9, turned(BRICK), r=half / 3),
    ]


def beam(y, height):
    """A painted roof beam across the picture."""
    panels = [
        path(
            f"M{x} {y + height / 2}l16 {7 - height / 2}h96l16 {height / 2 - 7}l-16 {height / 2 - 7}h-96Z",
            shaded(GREEN[1:]),
            AMBER[1],
            1.6,
        )
        for x in range(-64, WIDTH, 160)
    ]
    frets = [
        line(key_fret(x + 24, y + height / 2 - 6, 80, 12), AMBER[1], 1.2, cap="square") for x in range(-64, WIDTH, 160)
    ]
    return batched(
        band(y, y + height, *BLUE[1:]),
        panels,
        frets,
        [rect(0, edge, WIDTH, 3, AMBER[1]) for edge in (y - 1, y + height - 2)],
    )
