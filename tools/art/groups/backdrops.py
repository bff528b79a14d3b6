"""Painted backdrops. A short screen shows only y 213 to 1173, so the interest stays there.

Sky and ground meet edge to edge and ranges stop at their because rasterising pays for every layer.
"""

import random

from ornament import cloud, key_fret, rounded, shaded, sparkle
from palette import AMBER, BLACK, BLUE, BRONZE, GLEAM, GOLD, GREEN, INK, PAPER, RED, UMBER, WHITE, WOOD, mix
from props import cauldron, drum, inscribed, turned
from scenery import (
    BRICK,
    HEIGHT,
    SLATE,
    STONE,
    WIDTH,
    balustrade,
    bamboo,
    band,
    beam,
    blossom,
    brazier,
    column,
    crane,
    dais,
    emblem,
    flag,
    gateway,
    hall,
    hazed,
    hill,
    house,
    lamp,
    lantern_string,
    pagoda,
    palisade,
    paving,
    peaks,
    pine,
    rampart,
    rock,
    roof,
    scatter,
    stairs,
    stars,
    streak,
    tent,
    tuft,
)
from svg import (
    Sprite,
    across,
    batched,
    circle,
    ellipse,
    fade,
    glow,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    rect,
    through,
)

FOLDER = "Backdrops"
HORIZON = 340
LOTUS = "M0 4Q-18 12 -28 -6Q-10 -12 0 4Q10 -12 28 -6Q18 12 0 4Q-18 0 -18 -20Q2 -16 0 4Q-2 -16 18 -20Q18 0 0 4Q-13 -10 0 -26Q13 -10 0 4Z"
WHITE_CLOUD = ((WHITE, "#fdf3df", "#ecd8bc"), "#cfae80")


def drifts(rng, count, top, bottom, colour, opacity=0.4):
    return batched(streak(x, y, rng.uniform(140, 300), colour, opacity) for x, y, _ in scatter(rng, count, top, bottom))


def flanking(x, y, shapes, scale=1):
    """A pair of the same thing, one on each side."""
    return mirrored(WIDTH, place(x, y, shapes, scale=scale))


def flags(x, y, tone, character, height=260, scale=1):
    """A pair of flags; not mirrored, which would reverse the writing."""
    return [place(at, y, flag(tone, character, height), scale=scale) for at in (x, WIDTH - x - 62 * scale)]


def long_wall(points, size, tone):
    """A wall that follows a ridge, with a tower at every other point."""
    shapes, merlons = [], []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        shapes.append(path(through([(ax, ay), (bx, by), (bx, by + size), (ax, ay + size)]), tone[1]))
        count = int((bx - ax) / size * 1.8)
        merlons += [
            rect(ax + (bx - ax) * i / count, ay + (by - ay) * i / count - size / 4, size / 3, size / 2, tone[1])
            for i in range(count)
        ]
    tower = [
        path("M-20 24L-17 -20H17L20 24Z", across(*tone)),
        rect(-4, -8, 8, 14, INK, r=4),
        place(0, -24, roof(0, 84, 44, SLATE), scale=0.36),
    ]
    return [shapes, batched(merlons), [place(x, y, tower, scale=size / 20) for x, y in points[1:-1:2]]]


def general():
    """A cloaked figure seen from behind, with his standard."""
    return [
        line("M30 0L36 -190", INK, 3),
        path("M36 -208l5 16l-5 6l-5 -6Z", INK),
        path(
            "M35 -184C0 -196 -24 -168 -68 -182L-50 -164L-72 -150C-30 -136 0 -156 34 -138Z", across("#7c1612", "#d8402a")
        ),
        path("M-12 0L-9 -40L-15 -80L-6 -90H8L17 -82L24 -68L33 -76L34 -68L22 -58L14 -68L13 -40L17 0H7L2 -32L-3 0Z", INK),
        circle(1, -98, 9, INK),
        path("M0 -106Q-2 -124 -22 -116Q-8 -114 -3 -104Z", RED[1]),
        path(
            "M10 -86L-12 -88C-28 -66 -52 -62 -78 -44Q-60 -42 -58 -26Q-42 -32 -32 -18C-8 -28 8 -50 10 -86Z",
            across("#5c100e", "#b82c20"),
        ),
    ]


def title(rng):
    haze = "#f3bd86"
    ridge = [(-10, 905), (70, 850), (160, 884), (270, 836), (380, 884), (650, 904)]
    return [
        band(0, 924, "#1b2640", (0.3, "#4a4468"), (0.58, "#c96c56"), (0.8, "#f6b874"), (1, haze)),
        stars(rng, 40, 300),
        circle(330, 668, 104, linear("#fff4cc", "#ffd488")),
        drifts(rng, 6, 330, 700, "#ffd2a0", 0.3),
        peaks(rng, 860, "#a8697a", haze, (190, 190, 200), (480, 200, 230), (340, 180, 130), detail=False),
        peaks(rng, 900, "#46466a", haze, (50, 210, 350), (610, 200, 320)),
        path(
            through([(x, y + 16) for x, y in ridge] + [(650, 1080), (-10, 1080)]),
            linear("#343c58", "#6f5668", "#c98f78"),
        ),
        long_wall(ridge, 20, ("#e0a678", "#94665c", "#4a3c4c")),
        drifts(rng, 5, 970, 1040, haze, 0.4),
        path(f"M0 1076Q120 1040 230 1062Q330 1050 380 1000L420 972L540 962L640 930V{HEIGHT}H0Z", "#171a24"),
        line("M300 1046Q352 1030 380 1000L420 972L540 962L640 930", "#d98a5c", 2),
        path(
            "M420 976L382 1004Q340 1052 240 1068L330 1092L372 1060L360 1130L430 1030L470 1010L452 1090L540 966Z",
            linear("#33304a", "#171a24"),
        ),
        batched(
            tuft(x, y, rng.uniform(18, 30), "#171a24")
            for x, y in ((120, 1060), (200, 1061), (300, 1050), (400, 990), (570, 956), (610, 944))
        ),
        place(530, 1230, cloud(("#34334c", "#1d202e"), "#54485a"), scale=1.5),
        place(90, 1290, cloud(("#34334c", "#1d202e"), "#54485a"), scale=(-1.7, 1.7)),
        place(490, 968, general(), scale=1.05),
        hazed("#171a24", 0.72, place(16, 1100, pine(rng), scale=0.85)),
        [place(x, y, crane(), scale=s) for x, y, s in ((500, 580, 0.7), (560, 540, 0.5), (452, 548, 0.42))],
    ]


def home(rng):
    haze = "#f6e8c8"
    return [
        band(0, 610, "#3f7fae", (0.5, "#9ccad4"), (1, haze)),
        drifts(rng, 5, 120, 380, WHITE),
        peaks(rng, 610, "#4f8c96", haze, (60, 240, 270), (580, 250, 300)),
        place(500, 290, cloud(*WHITE_CLOUD), scale=0.9),
        hazed(haze, 0.2, band(596, 650, RED[2], RED[1]), flanking(20, 650, house(AMBER), 0.85)),
        place(320, 646, hall(AMBER, "史"), scale=1.08),
        band(646, 716, *STONE),
        line(key_fret(0, 672, WIDTH, 16), STONE[2], 1.4, cap="square"),
        mirrored(WIDTH, balustrade(0, 238, 652)),
        paving(rng, 716, "#dcc9a2", (0.4, "#b9a482"), (1, "#5f5044")),
        stairs(646, 730, 72, 100, 8),
        path(f"M270 730H370L470 {HEIGHT}H170Z", linear("#c2402c", "#6c1612")),
        mirrored(WIDTH, line(f"M277 731L184 {HEIGHT}", BRONZE, 3)),
        dais(880, 210, 14, STONE, BRONZE),
        emblem(880, 180, "#a9854a"),
        flanking(150, 776, [ellipse(0, 0, 42, 8, BLACK, opacity=0.2), place(0, -42, cauldron())], 0.8),
        flanking(14, 860, pine(rng), 0.72),
        place(-10, 230, blossom(rng), scale=0.95),
        batched(ellipse(x, y, 4, 2.2, "#ffc8d0") for x, y, _ in scatter(rng, 26, 420, 1200)),
    ]


def lattice(x, y, w, h, light):
    cells = [
        rect(x + 4 + i, y + 4 + j, 12, 12, "none", WOOD[2], 2, cap="butt")
        for i in range(0, w - 10, 20)
        for j in range(0, h - 10, 20)
    ]
    grid = "".join(f"M{x + i} {y}v{h}" for i in range(10, w, 20)) + "".join(
        f"M{x} {y + j}h{w}" for j in range(10, h, 20)
    )
    return [
        rect(x, y, w, h, linear(light, mix(light, RED[2], 0.6)), WOOD[2], 6),
        line(grid, WOOD[2], 1.5),
        batched(cells),
    ]


def throne_hall(rng):
    throne = [
        path(
            "M-78 -20V-84Q-50 -84 -44 -108Q-20 -108 0 -128Q20 -108 44 -108Q50 -84 78 -84V-20Z", turned(AMBER), UMBER, 2
        ),
        rect(-56, -80, 112, 44, shaded(RED), UMBER, r=8),
        rect(-90, -38, 180, 38, turned(AMBER), UMBER, 2, r=5),
        line(key_fret(-80, -26, 160, 14), UMBER, 1.4, cap="square"),
    ]
    drape = path(
        "M0 296H320Q270 372 150 384Q90 470 40 520Q30 700 0 760Z",
        across("#3e0c0a", "#8f231a", "#5a120e", "#a82e20", "#6a1610"),
        BRONZE,
        2,
    )
    return [
        band(0, 820, "#140b0a", "#3a1713", "#52241a"),
        mirrored(WIDTH, lattice(60, 440, 100, 280, "#e8a85a")),
        rect(196, 410, 248, 340, linear("#17302e", "#24483e"), GOLD, 5),
        circle(320, 530, 92, linear("#f2d488", "#b07c30")),
        emblem(530, 86, UMBER, 1),
        hazed("#24483e", 0.25, flanking(256, 628, cloud(AMBER, UMBER), 0.55)),
        paving(rng, 820, "#5a3a28", "#2e1e18", "#120c0a"),
        band(750, 821, "#7a2a1c", "#30100c"),
        stairs(750, 836, 110, 150, 6, ("#c4442e", "#8a2218", "#4a100c")),
        place(320, 752, throne),
        path(f"M220 836H420L540 {HEIGHT}H100Z", linear("#9a281c", "#360c0a")),
        mirrored(WIDTH, line(f"M232 838L122 {HEIGHT}", BRONZE, 3, opacity=0.6)),
        emblem(1010, 108, "#b9823c", 0.4),
        mirrored(
            WIDTH, column(170, 17, 290, 850), drape, column(30, 32, 0, 1010), place(116, 930, brazier(), scale=0.85)
        ),
        beam(250, 48),
        hazed(BLACK, 0.45, beam(110, 56)),
        mirrored(WIDTH, lamp(120, 420, 0.8, 124)),
    ]


def rough_ground(rng, top, tone, plants, count=70):
    """Patches, pebbles and grass that grow with nearness."""
    patches = [
        streak(x, y, rng.uniform(90, 170) * (1 + t), tone[2], 0.16) for x, y, t in scatter(rng, 20, top + 20, HEIGHT)
    ]
    pebbles, sides = [], ([], [])
    for x, y, t in scatter(rng, 60, top + 10, HEIGHT):
        r = rng.uniform(1.5, 3) * (1 + 1.6 * t)
        pebbles += [
            ellipse(x + 1, y + 1, r, r * 0.55, tone[2], opacity=0.55),
            ellipse(x, y, r * 0.85, r * 0.45, tone[0], opacity=0.7),
        ]
    for x, y, t in scatter(rng, count, top + 10, HEIGHT):
        if abs(x - 320) > 170 or rng.random() < 0.3:
            sides[x > 320].append(tuft(x, y, rng.uniform(10, 18) * (1 + 1.5 * t), rng.choice(plants)))
    return [batched(patches, pebbles), [batched(side) for side in sides]]


def camp(rng):
    haze = "#eeb078"
    return [
        band(0, 650, "#232f4c", (0.5, "#7c5a6c"), (0.85, "#e8935c"), (1, haze)),
        circle(470, 440, 48, "#ffe2a8"),
        drifts(rng, 6, 220, 480, "#ffc48e", 0.3),
        peaks(rng, 650, "#54496a", haze, (330, 320, 190), (90, 320, 270), (600, 280, 220)),
        band(646, HEIGHT, "#a87c4e", (0.35, "#7c5c38"), (1, "#2c2218")),
        hazed("#6a4a48", 0.35, palisade(rng, 660, 54)),
        rough_ground(rng, 660, ("#c9a06a", "#7c5c38", "#3a2a1a"), ("#5c5a2c", "#77702f")),
        hazed("#8a5a48", 0.25, flanking(110, 706, tent(BLUE), 0.7)),
        place(320, 770, tent(RED), scale=1.4),
        flags(92, 810, RED, "帅", 330),
        hazed("#2c2218", 0.3, flanking(-30, 980, tent(RED), 1.1)),
        flanking(200, 880, brazier(), 0.8),
        [place(x, y, rock(BRICK), scale=s) for x, y, s in ((70, 1130, 1.5), (590, 1170, 1.9))],
    ]


def shelves(rng):
    shapes = [rect(-10, 380, 130, 500, "#20120a", WOOD[1], 8)]
    for y in range(478, 880, 100):
        if y % 200 == 78:
            rolls = [(x + 11 * row, y - 14 - 19 * row) for row in range(3) for x in range(10, 110 - 22 * row, 22)]
            shapes += [
                [
                    circle(x, ry, 10, PAPER[2]),
                    circle(x - 1, ry - 1, 7.5, PAPER[1]),
                    circle(x, ry, 3.5, rng.choice((RED, GREEN))[1]),
                ]
                for x, ry in rolls
            ]
        else:
            shapes += [
                [rect(14 + rng.uniform(0, 12), y - 17 - 13 * i, 76, 12, PAPER[2], rng.choice((BLUE, RED))[2], 3)]
                for i in range(5)
            ]
        shapes.append(rect(0, y - 3, 120, 9, WOOD[1]))
    return batched(shapes)


def study(rng):
    haze = "#e6eed8"
    view = [
        rect(140, 380, 360, 360, linear("#8cc0c8", haze, haze)),
        peaks(rng, 720, "#4c8c84", haze, (390, 200, 220), (290, 170, 140)),
        [
            place(x, 750, bamboo(rng, 380, colour), turn=lean)
            for x, colour, lean in ((230, "#6fa07c", 4), (190, "#2e6248", 2))
        ],
    ]
    wall = "M0 0H640V880H0ZM320 390a170 170 0 0 0 0 340a170 170 0 0 0 0 -340Z"
    desk = [
        ellipse(0, 104, 240, 22, BLACK, opacity=0.3),
        mirrored(0, path("M-190 20h26q-8 50 6 84h-36q10 -40 4 -84Z", shaded(WOOD[1:]))),
        path("M-176 -40H176L222 12H-222Z", linear("#6e2a1a", "#9c4426")),
        rect(-224, 10, 448, 22, shaded(WOOD[1:]), r=4),
        line(key_fret(-210, 16, 420, 10), BRONZE, 1.1, cap="square"),
        batched(
            path(f"M{i * 11} -30h10l{i * 1.2} 34h-11.4Z", "#e2c486", UMBER, 0.6)
            + line(f"M{i * 11.2 + 5} -24l{i * 0.2} 5m{i * 0.2} 4l{i * 0.3} 8", INK, 2)
            for i in range(-7, 7)
        ),
        ellipse(132, -10, 24, 10, INK, BRICK[1], 2),
        line("M108 4L160 -2", AMBER[1], 3),
        glow(-140, -92, 100, "#ffc060", 0.7),
        ellipse(-140, -16, 20, 6, GOLD, UMBER),
        rect(-145, -80, 10, 62, turned(RED)),
        path("M-140 -108Q-128 -88 -140 -81Q-150 -88 -140 -108Z", GLEAM),
    ]
    return [
        view,
        path(wall, linear("#20150e", (0.45, "#8a6c46"), (0.75, "#a08256"), (1, "#5c4228"))),
        circle(320, 560, 174, "none", WOOD[2], 18),
        circle(320, 560, 174, "none", BRONZE, 2),
        rect(120, 790, 400, 90, shaded(WOOD[1:])),
        line(key_fret(124, 812, 392, 26), WOOD[0], 2, cap="square", opacity=0.5),
        paving(rng, 880, "#6e4a2c", "#3a2616", "#160e08"),
        mirrored(WIDTH, shelves(rng)),
        hazed(WOOD[2], 0.35, beam(210, 44)),
        place(320, 930, desk),
    ]


def booth(rng, tone):
    stripes = [
        path(f"M{-70 + 20 * i} -150h20L{-65 + 26 * i} -108a13 11 0 0 1 -26 0Z", shaded(PAPER if i % 2 else tone))
        for i in range(7)
    ]
    # Cloth sags between the seams: a sheen down the middle of each stripe and a fold at each seam.
    sheen = "".join(f"M{-60 + 20 * i} -147L{-78 + 26 * i} -104" for i in range(7))
    seams = "".join(f"M{-70 + 20 * i} -150L{-91 + 26 * i} -109" for i in range(1, 7))
    hem = "M-91 -108" + "a13 11 0 0 0 26 0" * 7
    tassels = [circle(-91 + 26 * i, -106, 3.5, rounded(AMBER), UMBER, 0.8) for i in range(8)]
    # The counter's front cloth: a lit, bordered drape with a fret band and a scalloped hem.
    scallops = "a10 8 0 0 1 -20 0" * 5
    cloth = [
        path(f"M-50 -50H50V-18{scallops}Z", linear(tone[0], (0.35, tone[1]), (1, tone[2])), tone[2], 1.4),
        rect(-50, -50, 100, 6, shaded(AMBER), UMBER, 0.8),
        line(key_fret(-42, -40, 84, 10), AMBER[0], 1.3, cap="square", opacity=0.85),
        line("M-44 -26H44", BRONZE, 1.4),
        line(f"M50 -18{scallops}", BRONZE, 1.6),
        mirrored(0, circle(-47, -44, 3.5, rounded(AMBER), UMBER, 0.8)),
    ]
    awning = [
        path("M-84 -108H84L78 -88H-78Z", BLACK, opacity=0.28),
        batched(stripes),
        line(sheen, WHITE, 3, opacity=0.22),
        line(seams, tone[2], 1.4, opacity=0.7),
        path("M-70 -150L-91 -108" + "a13 11 0 0 0 26 0" * 7 + "L70 -150Z", "none", tone[2], 1.6),
        line(hem, BRONZE, 2.2),
        batched(tassels),
        rect(-78, -157, 156, 9, turned(WOOD), WOOD[2], 1, r=4),
        line("M-74 -153H74", AMBER[1], 1.2, opacity=0.8),
    ]
    wares = [
        circle(x, -52 - row * 12, 9, shaded(colour[:2]), colour[2])
        for left, colour in ((-62, AMBER), (14, rng.choice((RED, GREEN))))
        for row in range(3)
        for x in range(left + 8 * row, left + 52 - 8 * row, 16)
    ]
    return [
        ellipse(0, 0, 104, 12, BLACK, opacity=0.25),
        mirrored(0, rect(-78, -116, 6, 116, turned(WOOD))),
        batched(wares),
        rect(-82, -48, 164, 46, shaded(WOOD), WOOD[2]),
        cloth,
        awning,
    ]


def market(rng):
    haze = "#f8dcaa"
    shop = [place(0, -112, house(SLATE), scale=0.9), house(SLATE)]
    return [
        band(0, 700, "#3f7fae", (0.5, "#b4d0cc"), (1, haze)),
        drifts(rng, 5, 150, 420, WHITE, 0.3),
        peaks(rng, 660, "#8ca4a8", haze, (230, 260, 230), (440, 240, 190), detail=False),
        paving(rng, 696, "#dcc096", (0.4, "#a88c6a"), (1, "#463828")),
        hazed(haze, 0.45, place(320, 700, pagoda(SLATE), scale=0.8)),
        hazed(haze, 0.35, flanking(200, 716, house(SLATE), 0.62)),
        hazed(haze, 0.16, flanking(116, 760, shop, 0.98)),
        flanking(-10, 840, house(SLATE), 1.55),
        place(132, 850, flag(BLUE, "酒", 300), scale=0.8),
        place(462, 850, flag(RED, "市", 300), scale=0.8),
        place(80, 1000, booth(rng, RED)),
        place(566, 1020, booth(rng, GREEN), scale=1.05),
        lantern_string(380, 50, 7, 0.42),
        lantern_string(230, 60, 5, 0.66),
    ]


def arena(rng):
    haze = "#f4d09a"
    war_drum = place(0, -42, drum(), circle(0, -6, 10, RED[1]))
    return [
        band(0, 580, "#5c2c34", (0.5, "#c8683e"), (1, haze)),
        drifts(rng, 7, 140, 460, "#ffd9a0", 0.3),
        peaks(rng, 590, "#9a5c54", haze, (40, 260, 190), (600, 260, 220), detail=False),
        place(320, 566, hall(SLATE, "武"), scale=0.9),
        rampart(570, 730),
        gateway(320, 730, 52, 122),
        paving(rng, 730, "#b99c74", "#7c6448", "#30241a"),
        flags(28, 780, RED, "武", 330),
        flags(150, 750, BLUE, "勇", 250, 0.8),
        dais(930, 330, 26, BRICK, STONE[2]),
        dais(892, 286, 38, ("#c8523a", "#92281e", "#40100c"), BRONZE),
        emblem(892, 240, "#efc470"),
        flanking(84, 850, war_drum, 1.15),
        flanking(60, 1130, brazier(), 1.1),
    ]


def guild(rng):
    haze = "#d6e4d8"
    archway = [
        mirrored(
            0,
            column(-196, 11, -190, 0),
            rect(-200, -176, 100, 24, shaded(BLUE), AMBER[1], 1.5),
            place(-160, 0, roof(-192, 78, 36, GREEN)),
            column(-104, 14, -270, 0),
        ),
        rect(-118, -262, 236, 40, shaded(BLUE), AMBER[1], 2),
        roof(-282, 164, 52, GREEN),
        rect(-66, -270, 132, 56, RED[2], GOLD, 4),
        [inscribed(character, x, -242, 44) for character, x in zip("聚义", (-27, 27))],
    ]
    return [
        band(0, 720, "#2c5670", (0.55, "#8fb8bc"), (1, haze)),
        drifts(rng, 5, 150, 400, WHITE, 0.3),
        peaks(rng, 620, "#47808e", haze, (360, 380, 370), detail=False),
        peaks(rng, 730, "#27605e", haze, (50, 280, 460), (600, 280, 420)),
        hazed(haze, 0.1, place(320, 590, hall(GREEN, "盟"), scale=0.72), rampart(596, 800)),
        paving(rng, 800, "#a9ad9c", "#6c7466", "#262c28"),
        stairs(592, 820, 44, 110, 18),
        place(320, 930, archway),
        flanking(-24, 960, pine(rng), 0.8),
        flags(30, 1090, BLUE, "盟", 250),
        flanking(200, 1010, brazier(), 0.7),
    ]


def altar(rng):
    night, light = "#1a2448", "#8fe0ff"
    dipper = [(60, 300), (112, 284), (150, 304), (192, 328), (196, 378), (262, 390), (278, 338)]
    stone = ("#9db4d8", "#5c6e9c", "#232c54")
    return [
        band(0, 820, "#070a1c", (0.5, night), (1, "#46548c")),
        stars(rng, 130, 700),
        glow(484, 340, 130, "#b8ccff", 0.6),
        circle(484, 340, 58, linear("#fffdf0", "#d6dcf0")),
        [circle(x, y, r, "#aab4d8", opacity=0.3) for x, y, r in ((466, 324, 13), (500, 360, 16), (508, 318, 7))],
        place(530, 398, cloud(("#8e9cd0", "#4a568c"), "#aebcec"), scale=0.9),
        line(through(dipper, close=False), light, 1, opacity=0.45),
        [sparkle(x, y, 8) for x, y in dipper],
        peaks(rng, 830, "#141c40", "#46548c", (60, 280, 320), (590, 280, 280)),
        paving(rng, 820, "#3c4878", "#1a2040", "#080a18"),
        [dais(y, rx, 34, stone, "#bcd4f4") for y, rx in ((930, 320), (876, 244), (828, 168))],
        emblem(828, 146, "#d8f6ff"),
        path("M290 730L250 400H390L350 730Z", linear(*fade(light, 0, 0.2, 0.6))),
        emblem(590, 104, "#6fb4e0", 1),
        glow(320, 720, 110, light, 0.7),
        [sparkle(320 + rng.uniform(-90, 90), rng.uniform(470, 720), rng.uniform(4, 9), light) for _ in range(10)],
        flanking(70, 950, brazier(), 0.85),
    ]


def road(rng):
    """A map of the roads: ink hills on old paper, a red route past way stations, and mist."""
    paper, ink = "#ecdcb4", "#5a4a36"
    route = [(80, 1250), (230, 1130), (130, 990), (330, 890), (520, 950), (560, 800), (380, 700), (170, 620),
             (240, 480), (450, 430), (560, 300)]
    stations = route[1::2]
    return [
        band(0, HEIGHT, "#f2e4c2", (0.55, paper), (1, "#c9ae7e")),
        peaks(rng, 420, "#9aa696", paper, (110, 220, 200), (330, 200, 150), (540, 240, 230), detail=False),
        place(420, 250, cloud(*WHITE_CLOUD), scale=0.8),
        hazed(paper, 0.35, peaks(rng, 760, "#6e8a7a", paper, (40, 200, 230), (600, 220, 260))),
        [place(x, y, pine(rng), scale=0.36) for x, y in ((60, 600), (600, 640), (420, 1120), (580, 1180), (30, 900))],
        [place(x, y, rock(SLATE), scale=0.8) for x, y in ((470, 560), (250, 1010), (600, 1040))],
        place(120, 460, house(RED), scale=0.42),
        place(520, 760, house(SLATE), scale=0.4),
        place(470, 410, pagoda(SLATE, 3), scale=0.3),
        line(through(route, close=False), "#f7ecd0", 18, opacity=0.7),
        line(through(route, close=False), "#9c2f25", 6, opacity=0.85),
        [circle(x, y, 17, "#efe2c4", ink, 3) for x, y in stations],
        [circle(x, y, 7, "#9c2f25") for x, y in stations],
        drifts(rng, 14, 300, 1300, WHITE, 0.25),
    ]


def firework(x, y, radius, colour):
    sparks = [
        [
            path(
                through(
                    polar(radius * reach, angle + turn, x, y) for reach, turn in ((0.25, 0), (0.85, -1.4), (0.85, 1.4))
                ),
                colour,
            ),
            [circle(*polar(radius * reach, angle + turn, x, y), 1.9, GLEAM) for reach, turn in ((1, 0), (0.62, 9))],
        ]
        for angle in range(0, 360, 18)
    ]
    return [glow(x, y, radius * 0.6, colour, 0.5), batched(sparks)]


def festival(rng):
    dusk = "#c8503c"
    return [
        band(0, 830, "#1c0e2c", (0.5, "#5c1a3c"), (0.85, dusk), (1, "#f09a54")),
        stars(rng, 50, 500),
        [
            firework(*burst)
            for burst in (
                (150, 470, 84, "#ffd060"),
                (470, 420, 100, "#ff8aa0"),
                (340, 540, 50, "#8fe6d0"),
                (300, 130, 70, "#ffd060"),
            )
        ],
        hazed(dusk, 0.3, flanking(70, 810, pagoda(SLATE), 0.72), flanking(170, 816, house(SLATE), 0.6)),
        place(320, 816, hall(AMBER, "庆"), scale=0.78),
        band(826, HEIGHT, "#8c3430", (0.35, "#44162e"), (1, "#140a1c")),
        band(812, 836, "#8a5a48", "#40241f"),
        hazed(dusk, 0.3, balustrade(-3, 643, 816)),
        batched(
            streak(320 + rng.gauss(0, 110), y, rng.uniform(40, 110), "#ffb85c", round(0.6 - 0.5 * t, 1))
            for _, y, t in scatter(rng, 60, 842, 1200)
        ),
        [
            place(
                x,
                y,
                glow(0, -8, 44, "#ffb050", 0.6),
                path(LOTUS, linear("#ff8fa4", GLEAM), "#c8506c", 0.8),
                scale=0.5 + 0.8 * t,
            )
            for x, y, t in scatter(rng, 10, 890, 1260)
        ],
        lantern_string(216, 56, 5, 0.72),
    ]


def mountains(rng):
    silk = "#efe2bc"
    boat = [
        path("M-44 -8Q0 4 46 -12Q34 8 0 8Q-30 8 -44 -8Z", WOOD[2]),
        path("M-20 -2Q-18 -20 0 -20Q14 -20 16 -3Z", WOOD[0]),
        line("M30 -8V-26M22 -30L50 10", INK, 2.4),
    ]
    return [
        band(0, 900, "#a9c2b8", (0.4, "#eadcb0"), (1, silk)),
        circle(440, 350, 46, "#d9583c", opacity=0.9),
        band(900, HEIGHT, silk, (0.3, "#9cc4b0"), (1, "#2f6068")),
        peaks(rng, 680, "#86aab0", silk, (330, 220, 270), (540, 240, 230), detail=False),
        peaks(rng, 800, "#235e86", silk, (150, 290, 470), (590, 230, 330)),
        place(250, 560, cloud(*WHITE_CLOUD), scale=0.9),
        peaks(rng, 940, "#237a68", silk, (20, 240, 320), (470, 280, 280)),
        place(470, 672, pagoda(SLATE, 3), scale=0.32),
        place(540, 800, cloud(*WHITE_CLOUD), scale=(-0.9, 0.9)),
        drifts(rng, 12, 950, 1300, WHITE, 0.22),
        place(380, 1020, boat),
        path(f"M0 1090Q70 1070 120 1120Q190 1140 200 1220Q270 1280 280 {HEIGHT}H0Z", linear("#3a7458", "#16302c")),
        place(40, 1120, pine(rng), scale=0.9),
        place(150, 1170, rock(SLATE), scale=1.3),
        [place(x, y, crane(), scale=s) for x, y, s in ((350, 320, 0.62), (410, 270, 0.45))],
    ]


def battlefield(rng, sky, tone, plants, stone, *skyline):
    """Open ground for two armies, with rocks only at its edges."""
    ruts = [
        streak(
            320 + rng.uniform(-90, 90) * (0.4 + t),
            y,
            rng.uniform(160, 300) * (0.6 + t),
            mix(tone[0], sky[-1], 0.5),
            0.2,
        )
        for _, y, t in scatter(rng, 26, HORIZON + 50, HEIGHT)
    ]
    return [
        band(0, HORIZON + 2, *sky),
        drifts(rng, 5, 60, 260, WHITE, 0.3),
        band(HORIZON, HEIGHT, sky[-1], (0.05, tone[0]), (0.45, tone[1]), (1, tone[2])),
        batched(ruts),
        skyline,
        rough_ground(rng, HORIZON + 30, tone, plants, 150),
        [
            place(
                rng.uniform(0, 40) if i % 2 else rng.uniform(600, 640), 480 + 105 * i, rock(stone), scale=0.6 + 0.13 * i
            )
            for i in range(8)
        ],
    ]


def grassland(rng):
    haze = "#e6eed0"
    return battlefield(
        rng,
        ("#4c8cbc", "#a4d0dc", haze),
        ("#bcc878", "#86a050", "#38542e"),
        ("#4f7a36", "#668f3c", "#b4c868"),
        BRICK,
        peaks(rng, HORIZON + 14, "#7ca8b0", haze, (230, 220, 110), (420, 240, 130), detail=False),
        peaks(rng, HORIZON + 24, "#3a7c74", haze, (70, 240, 190), (580, 220, 170)),
        hill(rng, HORIZON + 10, HORIZON + 70, 16, *fade("#7ca460", 1, 0.6, 0)),
        flanking(6, 450, pine(rng), 0.5),
        place(110, 400, tent(RED), scale=0.3),
        place(520, 396, tent(BLUE), scale=0.28),
    )


def desert(rng):
    haze = "#f8d8a0"
    return battlefield(
        rng,
        ("#7c4450", "#e08c58", haze),
        ("#ecc486", "#c8965a", "#6c4428"),
        ("#8a7038", "#a08440"),
        ("#d9a870", "#a06e42", "#5c3a22"),
        circle(470, 240, 40, GLEAM),
        peaks(rng, HORIZON, "#b06a54", haze, (80, 340, 150), (580, 300, 120)),
        hazed(
            "#d9a068",
            0.4,
            place(320, 318, hall(SLATE), scale=0.36),
            place(0, 312, rampart(0, 60), gateway(320, 60, 24, 52), scale=(1, 0.8)),
        ),
        place(22, 480, flag(RED, "汉"), scale=0.6, turn=-5),
        place(580, 490, flag(BLUE, "楚"), scale=0.6, turn=6),
    )


SCENES = {
    "title": title,
    "home": home,
    "hall": throne_hall,
    "camp": camp,
    "study": study,
    "market": market,
    "arena": arena,
    "guild": guild,
    "altar": altar,
    "road": road,
    "festival": festival,
    "mountains": mountains,
    "field1": grassland,
    "field2": desert,
}


def sprites():
    for name, paint in SCENES.items():
        yield f"bg_{name}", Sprite(WIDTH, HEIGHT, paint(random.Random(name)))
