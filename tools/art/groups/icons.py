"""Icons, 96 square and drawn about their centre: currencies, properties, navigation and the home screen's buttons."""

from glyphs import glyph
from ornament import cloud, embossed, jewel, key_fret, medallion, rounded, scroll, shaded, solid, sparkle, tassel, wire
from palette import (
    AMBER,
    BLUE,
    GILT,
    GLEAM,
    GOLD,
    GREEN,
    INK,
    OUTLINE,
    PAPER,
    RED,
    SILVER,
    SOOT,
    UMBER,
    VIOLET,
    WHITE,
    WOOD,
)
from props import beast_mask, cauldron, coin, drum, flame, ingot, inscribed, lantern, standard, sword, turned
from svg import (
    Sprite,
    around,
    circle,
    diagonal,
    ellipse,
    fade,
    glow,
    line,
    linear,
    mirrored,
    notched,
    path,
    place,
    polar,
    radial,
    rect,
    spiral,
    through,
)

FOLDER = "Icons"
ROSE = ("#ffc4cc", "#f0587a", "#9c1c46")
SKIN = ("#ffe6c8", "#f3c598", "#cf9262")
NIGHT = ("#587c9c", "#2c4257", "#141f2c")


def gold():
    return [place(0, 2, ingot(), scale=(1.04, 1.2), turn=-8), sparkle(-14, -21, 12), sparkle(32, 24, 8)]


def book():
    return [
        glow(0, 0, 48, "#7fe0ff", 0.8),
        place(
            0,
            0,
            rect(-26, -31, 57, 70, shaded(PAPER), OUTLINE, 2, r=3),
            line("M28 -27V36H-22", PAPER[2]),
            rect(-30, -37, 55, 70, diagonal(*BLUE), OUTLINE, 2, r=3),
            line("M-21 -36V32M-29 -25h8M-29 -10h8M-29 6h8M-29 21h8", PAPER[0], 1.4),
            rect(-10, -31, 28, 48, shaded(PAPER), UMBER),
            [path(glyph(character, 4, y, 22), INK, INK, 0.4) for character, y in zip("经验", (-18, 4))],
            place(-8, 25, line(scroll(0.65), BLUE[0], 1.2)),
            turn=10,
        ),
        sparkle(-31, -27, 10),
    ]


def diamond():
    top, girdle, tip = [(-23, -30), (0, -30), (23, -30)], [(-42, -8), (-16, -8), (16, -8), (42, -8)], (0, 40)
    facets = (
        ([top[0], *girdle[:2]], "#8fe0ff"),
        ([*top[:2], girdle[1]], "#effcff"),
        ([top[1], *girdle[1:3]], "#b4eeff"),
        ([*top[1:], girdle[2]], "#74d0fa"),
        ([top[2], *girdle[2:]], "#3ea4e8"),
        ([*girdle[:2], tip], linear("#4db8f2", "#2a7ad0")),
        ([*girdle[1:3], tip], linear("#62ccfa", "#d6f8ff")),
        ([*girdle[2:], tip], linear("#1c5cb4", "#3d96e0")),
    )
    return [
        embossed(through([top[0], top[2], girdle[3], tip, girdle[0]]), BLUE[1], "#10254a", 5),
        [path(through(points), paint, "#e2f8ff", 0.7) for points, paint in facets],
        sparkle(-22, -27, 14),
        sparkle(22, 10, 8),
    ]


def heart():
    outline = "M0 -20C10 -42 42 -34 39 -9C37 8 14 18 0 29C-14 18 -37 8 -39 -9C-42 -34 -10 -42 0 -20Z"
    return [
        [place(0, 20, tassel(24), turn=turn) for turn in (-28, 28)],
        place(0, -4, embossed(outline, GILT), place(0, -1, solid(outline, rounded(ROSE), 1), scale=0.85)),
        mirrored(0, line(spiral(-13, -12, 10, 1.4, 70), ROSE[0], 1.8, opacity=0.8)),
        sparkle(-24, -26, 9),
    ]


def power():
    return [flame("#ff8a2a", "#d8281a", "#8c1410"), inscribed("战", 0, 12, 48, linear(WHITE, "#ffe08a"), "#5c0e0a")]


def arrow():
    return place(
        0,
        0,
        line("M-15 -8V22M15 -14V14M-24 4V20M24 0V22", GLEAM, 2.4, opacity=0.8),
        mirrored(0, solid("M-1 16L-13 28V48L-1 38Z", linear(WHITE, RED[0], RED[1]))),
        wire("M0 -24V42", WOOD[0], 4),
        solid("M0 -54Q12 -36 15 -17L0 -24L-15 -17Q-12 -36 0 -54Z", SILVER),
        line("M0 -50V-25", BLUE[2], 1.2),
        turn=45,
    )


def shield():
    outline = "M0 -42Q14 -31 33 -33Q38 20 0 43Q-38 20 -33 -33Q-14 -31 0 -42Z"
    return [
        embossed(outline, SILVER),
        place(0, 0, solid(outline, diagonal(*RED), 1.4), scale=0.82),
        place(0, -1, beast_mask()),
    ]


def feather():
    vane = "M36 -42C40 -14 28 2 18 8L8 8L12 14C2 24 -10 27 -22 25C-24 10 -20 0 -14 -8L-9 -2L-9 -13C4 -26 22 -28 36 -42Z"
    return [
        place(-26, -20, wire(scroll(1.1), GREEN[0], 2.4)),
        place(28, 27, wire(scroll(1.1), GREEN[0], 2.4), turn=180),
        solid(vane, diagonal(WHITE, WHITE, "#8fd0c8")),
        line("M2 2l16 -2M12 -9l15 -4M-8 13l12 1M0 0l1 -14M13 -12l1 -10", "#6aa8a4", 1.2),
        wire("M-32 39Q-8 10 26 -26", AMBER[0], 1.8),
    ]


def crown():
    return [
        embossed("M-29 22L-41 -20Q-26 -14 -19 -2Q-16 -22 0 -35Q16 -22 19 -2Q26 -14 41 -20L29 22Z"),
        mirrored(0, line(spiral(-21, 9, 7, 1.4, 60), AMBER[2], 1.5), jewel(-39, -22, 3.6, GREEN)),
        rect(-32, 19, 64, 14, turned(RED), OUTLINE, 2, r=4),
        line(key_fret(-28, 22.5, 56, 7), AMBER[0], 1, cap="square"),
        jewel(0, -35, 4.4, GREEN),
        jewel(0, 0, 8),
    ]


def eaves(y, half, height, tone):
    outline = f"M{-half} {y - 7}Q{-half * 0.6} {y - 3} {-half * 0.5} {y - height}H{half * 0.5}"
    outline += f"Q{half * 0.6} {y - 3} {half} {y - 7}Q{half - 3} {y + 1} {half - 12} {y + 1}H{12 - half}Q{3 - half} {y + 1} {-half} {y - 7}Z"
    tiles = "".join(f"M{half * i / 7} {y - height + 2}L{half * i / 5} {y}" for i in range(-3, 4))
    return [solid(outline, shaded(tone)), line(tiles, tone[2], 1.1)]


def palace():
    return [
        solid("M-38 40L-34 28H34L38 40Z", shaded(PAPER)),
        rect(-28, 4, 56, 25, shaded(RED), OUTLINE, 2),
        solid("M-9 29V19A9 9 0 0 1 9 19V29Z", linear(AMBER[1], GLEAM), 1.5),
        mirrored(0, rect(-23, 13, 8, 9, AMBER[0], OUTLINE)),
        rect(-18, -22, 36, 16, shaded(RED), OUTLINE, 2),
        rect(-7, -18, 14, 7, BLUE[1], AMBER[0]),
        eaves(6, 45, 15, AMBER),
        eaves(-21, 35, 16, AMBER),
        wire("M-20 -42Q-19 -37 -14 -37H14Q19 -37 20 -42", AMBER[0], 2.5),
    ]


def war_flag():
    return [
        solid("M-44 38L-26 12L-16 22L4 2L22 24L30 16L44 38Z", shaded(GREEN)),
        line("M4 4L0 20L8 30M-26 14L-28 28", GREEN[2], 1.4),
        solid("M-21 -33C0 -42 16 -26 44 -32L35 -21L43 -13L32 -7L38 4C14 8 0 -4 -18 6Z", diagonal(*RED)),
        inscribed("征", 7, -15, 29, edge=RED[2]),
        wire("M-22 -34L-17 32", WOOD[0], 3.5),
        solid("M-23 -47L-17 -37L-22 -32L-27 -36Z", SILVER, 1.5),
    ]


def chart():
    return [
        place(
            0,
            -4,
            solid("M-35 -27Q0 -20 35 -27V27Q0 34 -35 27Z", shaded(PAPER)),
            path("M-28 0L-19 -16L-12 -6L-6 -13L3 0Z", shaded(GREEN), GREEN[2]),
            line("M-30 20Q-14 6 0 16T30 10", BLUE[0], 4),
            line("M-18 9h3M-8 7h3M2 6l3 -1M10 0l2 -2M15 -17l9 9m0 -9l-9 9", RED[1], 2.6),
            mirrored(0, wire("M-37 -34V35", WOOD[1], 3.5), rect(-42, -29, 10, 59, turned(PAPER), OUTLINE, 1.8, r=3)),
            turn=-8,
        ),
        place(
            21,
            24,
            medallion(18, NIGHT),
            place(0, 0, path("M-4 0L0 -13L4 0Z", RED[0]), path("M-4 0L0 13L4 0Z", WHITE), turn=35),
        ),
    ]


def swords():
    return mirrored(0, place(0, 2, sword(), turn=42))


def token():
    outline = "M0 -42Q8 -34 20 -33Q30 -30 25 -18L21 34L0 42L-21 34L-25 -18Q-30 -30 -20 -33Q-8 -34 0 -42Z"
    return [
        place(18, -30, tassel(44), turn=-26),
        place(
            -4,
            0,
            embossed(outline, GILT),
            solid(notched(-18, -22, 36, 54, 5), shaded(RED), 1.3),
            inscribed("贤", 0, 5, 33, edge=RED[2]),
            jewel(0, -30, 3.4, GREEN),
            turn=-10,
        ),
        sparkle(-31, -26, 11),
        sparkle(29, 29, 8),
    ]


def helmet():
    return [
        solid("M-2 -28C-12 -48 22 -52 36 -30C30 -34 26 -33 24 -31L30 -20C18 -30 10 -32 4 -26Z", shaded(RED), 1.6),
        solid("M-27 0L-39 34Q0 48 39 34L27 0Z", shaded(RED)),
        solid("M-18 0H18V22Q0 44 -18 22Z", linear(SOOT[2], SOOT[0])),
        mirrored(
            0,
            solid("M-28 2L-33 29L-14 38L-16 4Z", SILVER, 1.6),
            line("M-28 13l12 3M-30 21l14 5", BLUE[2]),
            path("M-13 13L-3 17L-11 19Z", GLEAM),
        ),
        solid("M-29 4C-30 -38 30 -38 29 4Z", rounded((WHITE, "#b4c0cc", "#56647a"))),
        mirrored(0, solid("M-25 8Q-42 2 -43 -20Q-36 -12 -31 -12L-33 -18Q-24 -10 -22 0Z", GOLD, 1.6)),
        solid("M-30 -3Q-12 -2 0 -17Q12 -2 30 -3V7Q10 5 0 13Q-10 5 -30 7Z", GOLD, 1.6),
        rect(-4, -33, 8, 9, GOLD, OUTLINE, 1.4, r=3),
        jewel(0, -1, 4),
    ]


def stall():
    stripes = [
        solid(
            f"M{-30 + 12 * i} -32h12L{-25.2 + 16.8 * i} -11a8.4 8 0 0 1 -16.8 0Z", shaded(PAPER if i % 2 else RED), 1.5
        )
        for i in range(5)
    ]
    return [
        rect(-31, -12, 62, 34, shaded(SOOT[::-1]), OUTLINE, 2),
        mirrored(0, wire("M-32 -10V22", WOOD[0], 4)),
        place(0, 8, ingot(), scale=0.5),
        rect(-37, 20, 74, 17, shaded(WOOD), OUTLINE, 2, r=2),
        stripes,
        wire("M-32 -33H32", AMBER[1], 4),
    ]


def letter():
    return place(
        0,
        0,
        rect(-39, -26, 78, 54, shaded(PAPER), OUTLINE, 2, r=4),
        line("M-37 26L-9 1M37 26L9 1", PAPER[2], 1.6),
        line(key_fret(-33, 19, 66, 5), RED[1], 0.9, cap="square"),
        solid("M-38 -25H38L0 7Z", linear(WHITE, PAPER[1]), 1.5),
        circle(0, 2, 13, rounded(RED), OUTLINE, 1.5),
        path(glyph("信", 0, 2, 18), GLEAM),
        turn=-9,
    )


def calendar():
    return [
        rect(-33, -28, 60, 66, PAPER[2], OUTLINE, 2, r=4),
        rect(-35, -32, 60, 65, shaded(PAPER), OUTLINE, 2, r=4),
        rect(-35, -32, 60, 16, shaded(RED), OUTLINE, 2, r=4),
        wire("M-21 -39V-27M11 -39V-27", AMBER[0], 3.5),
        path(glyph("签", -6, 8, 40), RED[1], RED[1], 0.8),
        place(
            32,
            4,
            rect(-3, -38, 6, 50, turned(GREEN), OUTLINE, 1.5, r=2),
            solid("M-4 12Q-9 24 0 37Q9 24 4 12Z", linear(WHITE, WHITE, INK, INK), 1.5),
            turn=16,
        ),
    ]


def month_card():
    return place(
        0,
        0,
        embossed(notched(-40, -28, 80, 56, 6), GILT),
        solid(notched(-35, -23, 70, 46, 6), diagonal(*VIOLET), 1),
        solid("M-14 -17A17 17 0 1 0 2 8A14 14 0 0 1 -14 -17Z", GOLD, 1.2),
        inscribed("月", 17, 0, 30, edge=VIOLET[2]),
        sparkle(-4, -8, 6),
        turn=-12,
    )


def gear():
    teeth = [
        polar(radius, 45 * i + turn) for i in range(8) for radius, turn in ((30, -14), (40, -9), (40, 9), (30, 14))
    ]
    return [
        embossed(through(teeth), GILT),
        circle(0, 0, 23, rounded(GREEN), OUTLINE, 1.6),
        around(8, circle(17.5, 0, 1.6, GREEN[0])),
        coin(12),
    ]


def bust(tone):
    return [
        solid("M-32 40Q-32 14 -9 10H9Q32 14 32 40Z", shaded(tone)),
        wire("M-10 11L3 27M10 11L-9 38", PAPER[0], 3.5),
        circle(0, -33, 8, SOOT[1], OUTLINE, 1.6),
        wire("M-14 -32H14", AMBER[0], 2),
        ellipse(0, -7, 18, 20, rounded(SKIN), OUTLINE, 1.8),
        solid("M-19 -4C-24 -36 24 -36 19 -4Q14 -16 0 -19Q-14 -16 -19 -4Z", shaded(SOOT), 1.4),
        mirrored(0, ellipse(-7, -3, 1.8, 2.4, INK), line("M-11 -10L-4 -8", INK, 1.5)),
        line("M-4 6Q0 9 4 6", RED[2], 1.3),
    ]


def friends():
    return [place(18, -3, bust(GREEN), scale=0.82), place(-15, 2, bust(BLUE), scale=0.9)]


def chest(*lid):
    return [
        lid,
        rect(-37, 0, 74, 36, shaded(RED), OUTLINE, 2, r=3),
        mirrored(0, rect(-29, 0, 8, 36, GILT, OUTLINE, 1.2), solid("M-39 25Q-30 28 -27 39H-39Z", GOLD, 1.5)),
        rect(-40, -3, 80, 7, GILT, OUTLINE, 1.6, r=2),
        place(0, 10, beast_mask(), scale=0.62),
    ]


def chest_closed():
    return chest(
        solid("M-38 0C-40 -22 -32 -30 -22 -30H22C32 -30 40 -22 38 0Z", shaded(RED)),
        mirrored(
            0,
            solid("M-29 0Q-30 -24 -22 -31H-14Q-22 -22 -21 0Z", GOLD, 1.2),
            line(spiral(-7, -15, 7, 1.4, 60), AMBER[0], 1.3),
        ),
    )


def chest_open():
    return chest(
        solid("M-34 -2L-40 -32Q-38 -41 -28 -41H28Q38 -41 40 -32L34 -2Z", GILT),
        solid("M-29 -2L-34 -33H34L29 -2Z", linear(RED[2], RED[1]), 1.2),
        glow(0, -10, 44, "#ffe57a", ry=36),
        [place(x, y, coin(9), turn=x) for x, y in ((-25, -5), (25, -5), (-14, -9), (15, -10))],
        place(0, -12, ingot(), scale=0.42),
        sparkle(-22, -26, 10),
        sparkle(25, -24, 8),
    )


def gift():
    return [
        rect(-32, -6, 64, 45, diagonal(*RED), OUTLINE, 2, r=3),
        mirrored(0, line(spiral(-19, 20, 9, 1.5, 60), AMBER[0], 1.3, opacity=0.7)),
        rect(-37, -17, 74, 16, shaded(RED), OUTLINE, 2, r=3),
        rect(-7, -17, 14, 56, turned(AMBER), OUTLINE, 1.4),
        mirrored(
            0,
            solid("M0 -19C-10 -48 -38 -40 -28 -24Q-20 -16 0 -19Z", GOLD),
            path("M-5 -21Q-16 -34 -22 -28Q-18 -21 -5 -21Z", AMBER[2]),
        ),
        jewel(0, -20, 5, GREEN),
    ]


def pouch():
    return [
        solid("M-13 -18L-24 -37Q-14 -42 -8 -36Q0 -44 8 -36Q14 -42 24 -37L13 -18Z", shaded(WOOD)),
        solid("M-13 -20C-46 0 -48 40 0 40C48 40 46 0 13 -20Z", rounded(("#eec384", "#b57a3a", "#64381a"))),
        line("M-9 -16Q-18 -8 -21 0M8 -16Q16 -10 19 -2", WOOD[2], 1.3),
        place(-2, 16, coin(15)),
        wire("M-15 -20Q0 -15 15 -20", RED[0], 4),
        place(13, -18, tassel(28), turn=-35),
        jewel(12, -19, 3.4, GREEN),
    ]


def hourglass():
    return [
        solid(
            "M-19 -32C-22 -8 -4 -6 -4 0C-4 6 -22 8 -19 32H19C22 8 4 6 4 0C4 -6 22 -8 19 -32Z",
            diagonal("#f2fcff", "#94c4dc"),
        ),
        path("M-15 -18H15Q10 -9 1 -3V16Q14 22 17 31H-17Q-14 22 -1 16V-3Q-10 -9 -15 -18Z", shaded(AMBER)),
        mirrored(0, wire("M-27 -32V32", RED[1], 4)),
        [rect(-34, y, 68, 10, GILT, OUTLINE, 2, r=4) for y in (-41, 31)],
    ]


def lute():
    return [
        place(
            4,
            0,
            wire("M-11 -42H11M-11 -35H11", PAPER[0], 2.6),
            solid(
                "M-5 -50H5V-24C8 -4 24 6 24 25C24 52 -24 52 -24 25C-24 6 -8 -4 -5 -24Z",
                rounded(("#ffe2a4", "#d99a4c", WOOD[1])),
            ),
            line("M-5 -22H5M-6 -15H6M-8 -8H8M-10 -1H10", WOOD[2], 2),
            mirrored(0, line("M-11 12Q-17 17 -12 22", WOOD[2], 2)),
            line("M-2 -44L-5 31M0 -44V31M2 -44L5 31", WHITE, 0.7),
            rect(-10, 29, 20, 5, RED[1], OUTLINE, 1.2, r=2),
            jewel(0, -50, 4, GREEN),
            turn=35,
        ),
        wire("M-28 -14V-36Q-24 -29 -17 -28", GREEN[0], 2.6),
        ellipse(-33, -13, 6, 4.6, GREEN[0], OUTLINE, 1.4),
    ]


def bell():
    return [
        wire("M-6 -28V-36Q0 -44 6 -36V-28", AMBER[1], 4),
        solid("M-17 -28H17Q25 0 28 37Q0 22 -28 37Q-25 0 -17 -28Z", turned(AMBER)),
        mirrored(
            0,
            [circle(x - (y + 19) / 7, y, 2, GLEAM, UMBER) for x in (-6, -13) for y in (-19, -10, -1)],
            wire("M-30 -16Q-36 -4 -33 8M-38 -23Q-46 -4 -41 14", GREEN[0], 2.4),
        ),
        line(key_fret(-21, 11, 42, 8) + "M-22 6H22", UMBER, 1.2, cap="square"),
    ]


def horn():
    return place(
        -3,
        0,
        place(-14, 4, tassel(28), turn=18),
        solid("M-38 -4Q4 -4 21 -27V27Q4 4 -38 4Z", shaded(AMBER)),
        ellipse(22, 0, 9, 27, GOLD, OUTLINE, 2),
        ellipse(23, 0, 5, 20, shaded(RED[::-1])),
        [rect(x, -8, 6, 16, shaded(RED), OUTLINE, 1.4, r=2) for x in (-41, -17)],
        wire("M37 -14l7 -5M39 0h8M37 14l7 5", GLEAM, 2.2),
        turn=-18,
    )


def lens():
    return [
        wire("M12 12L35 35", RED[1], 10),
        wire("M13 13L17 17", AMBER[1], 11),
        circle(-10, -10, 31, GILT, OUTLINE, 2),
        circle(-10, -10, 23, rounded(("#f4fdff", "#a4d8ee", "#4a8cb8")), OUTLINE, 1.5),
        line("M-26 -12Q-25 -25 -12 -27", WHITE, 3.5),
    ]


def order():
    pointer = "M-20 -38L0 -10H-12V34H-28V-10H-40Z"
    return [embossed(pointer), place(0, 0, embossed(pointer, shaded(GREEN[::-1]), drop=-1.5), turn=180)]


def badge(tone, shapes, scale=0.84):
    return [medallion(43, tone), place(0, 0, shapes, scale=scale)]


def on_cloud(shapes):
    return [
        circle(0, 0, 41, radial(*fade(NIGHT[2], 0.55, 0.7, 0.85)), GILT, 2.2),
        place(0, -4, shapes, scale=0.9),
        place(-1, 37, cloud((WHITE, PAPER[0], "#e9c98c"), UMBER), scale=(0.45, 0.3)),
    ]


def sprites():
    plain = {
        "icon_gold": gold(),
        "icon_exp": book(),
        "icon_diamond": diamond(),
        "icon_friend_point": heart(),
        "icon_power": power(),
        "chest_closed": chest_closed(),
        "chest_open": chest_open(),
        "icon_gift": gift(),
        "icon_mail": letter(),
        "icon_bag": pouch(),
        "icon_clock": hourglass(),
        "icon_swords": swords(),
        "icon_music": lute(),
        "icon_sound": bell(),
        "icon_horn": horn(),
        "icon_search": lens(),
        "icon_sort": order(),
    }
    properties = {"xg": (RED, arrow()), "fy": (BLUE, shield()), "sb": (GREEN, feather()), "wz": (VIOLET, crown())}
    navigation = {
        "home": palace(),
        "dungeon": war_flag(),
        "explore": chart(),
        "pvp": swords(),
        "recruit": token(),
        "hero": helmet(),
    }
    home = {
        "risk": [drum(), inscribed("战", 0, -6, 38, RED[1], PAPER[0])],
        "shop": stall(),
        "activity": [lantern(), inscribed("庆", 0, -4, 30, edge=RED[2])],
        "mail": letter(),
        "signin": calendar(),
        "monthcard": month_card(),
        "achievement": [cauldron(AMBER), sparkle(0, -34, 11)],
        "setting": gear(),
        "league": standard(BLUE, "盟"),
        "friend": friends(),
        "role": bust(RED),
    }
    icons = (
        plain
        | {f"icon_{name}": badge(tone, shapes, 0.78) for name, (tone, shapes) in properties.items()}
        | {f"nav_{name}": badge(NIGHT, shapes, 0.94) for name, shapes in navigation.items()}
        | {f"home_{name}": on_cloud(shapes) for name, shapes in home.items()}
    )
    for name, shapes in icons.items():
        yield name, Sprite(96, 96, place(48, 48, shapes))
