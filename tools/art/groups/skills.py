"""The skill icons: an emblem on a lacquer tile for each style of skill."""

from arms import arrow, aslant, axe, bow, dragon, spear, steed
from ornament import rounded, shaded, solid, sparkle, tassel, wire
from palette import AMBER, BLUE, GILT, GLEAM, GOLD, GREEN, INK, OUTLINE, PAPER, RED, SILVER, SOOT, VIOLET, WHITE, WOOD
from props import beast_mask, drum, flame, inscribed, standard, sword
from svg import Sprite, around, circle, ellipse, fade, glow, line, linear, mirrored, path, place, radial, rect, starred

FOLDER = "Skills"

TEAL = ("#7fdcd8", "#23808a", "#0f343f")
NIGHT = ("#7f76b8", "#373063", "#15122b")
EMBER = ("#ffb35a", "#b5481a", "#47150c")
MOSS = ("#b9d96a", "#4f7524", "#1c2e12")
PLUM = ("#f5a8c4", "#a83a6b", "#47142f")
STEEL = ("#b9cbdc", "#52687f", "#1d2836")


def tile(tone, emblem):
    return [
        rect(3, 3, 90, 90, radial(tone[0], (0.5, tone[1]), (1, tone[2]), reach=68), r=14),
        place(48, 48, around(12, path("M0 0L-5 -42H5Z", linear(*fade(WHITE, 0, 0.25)))), place(0, 0, emblem, scale=0.86)),
        rect(4, 4, 88, 88, "none", OUTLINE, 6.5, r=14),
        rect(4, 4, 88, 88, "none", GILT, 3.5, r=14),
    ]


def slash():
    return [path("M-42 -18C-14 -54 54 -32 30 40C34 -16 -4 -34 -42 -18Z", linear(WHITE, "#9fe4ff")), aslant(sword(), scale=0.95), sparkle(22, -22, 13)]


def pierce():
    rings = [ellipse(0, y, rx, rx * 0.3, "none", GLEAM, 2.4, opacity=0.85) for y, rx in ((-38, 17), (-20, 25), (2, 32))]
    return aslant(rings, spear(), scale=0.95)


def volley():
    return [place(x, y, line("M-4 -56V-30M4 -52V-30", GLEAM, 1.5, opacity=0.6), place(0, 0, arrow(), turn=180), turn=-28, scale=0.72) for x, y in ((-22, 9), (1, 3), (23, -4))]


def water():
    wave = "M-41 30C-38 -10 -20 -38 8 -36C30 -34 38 -14 26 -6C26 -18 8 -20 4 -6C0 12 24 22 42 12Q40 36 14 39H-28Q-40 38 -41 30Z"
    foam = [circle(x, y, r, WHITE, BLUE[2], 1.2) for x, y, r in ((-9, -32, 6), (2, -35, 7), (14, -33, 7), (25, -26, 7), (30, -15, 6), (25, -6, 4), (37, -2, 2.5), (32, 5, 2))]
    return [solid(wave, linear("#bff0ff", "#3f9fe0", "#1c4f9c")), line("M-31 28C-28 -4 -16 -22 2 -24M-19 30Q-20 4 -8 -10M-7 12Q0 32 28 27", WHITE, 2, opacity=0.8), foam]


def thunder():
    bolt = solid("M6 -44L-25 6H-4L-13 45L27 -12H5L22 -44Z", linear(WHITE, "#ffe65a", "#f5a21f"))
    return [glow(0, 0, 44, "#fff2a8", 0.7), line("M-22 -32l-9 12l7 2l-12 14M32 4l-8 12l8 2l-11 15", "#e6d8ff", 2.4), bolt]


def wind():
    gusts = "M-40 -10H8C30 -10 28 -38 10 -36Q-2 -33 3 -23M-32 3H26C46 3 44 -20 31 -17M-40 16H8C28 16 26 40 10 38Q0 35 5 27"
    leaf = solid("M0 0Q8 -10 18 -4Q10 6 0 0Z", GREEN[0], 1.2)
    return [wire(gusts, "#effffa", 5, TEAL[2]), place(-32, -26, leaf), place(-26, 32, leaf, turn=-20)]


def frost():
    arm = "M0 0V-41M-11 -35L0 -25L11 -35M-7 -19L0 -13L7 -19"
    return [around(6, line(arm, BLUE[2], 7)), around(6, line(arm, "#f2fcff", 4)), path(starred(6, 12, 7), "#9fe4ff", WHITE, 1.5), sparkle(0, 0, 9)]


def poison():
    coil = "M-36 30C-20 44 34 40 26 20C20 8 -22 22 -22 0C-22 -12 -8 -10 -10 -22"
    head = solid("M-18 -22Q-18 -40 2 -37Q16 -35 21 -26Q8 -14 -8 -15Z", rounded(VIOLET))
    bubbles = [circle(x, y, r, "#d8ff7a", MOSS[2], 1.2) for x, y, r in ((30, -4, 5), (19, -6, 2.5), (-34, -16, 4), (-29, -30, 2.5))]
    return [wire(coil, VIOLET[1], 12), line(coil, VIOLET[0], 3), line("M20 -26h9l6 -5M29 -26l6 4", RED[0], 2), head, path("M0 -32l9 3q-7 4 -9 -3Z", "#f5ff7a"), bubbles]


def shadow():
    dagger = [
        solid("M0 -48Q14 -20 7 12H-6Q-2 -20 0 -48Z", SILVER),
        rect(-3.5, 15, 8, 20, SOOT[0], OUTLINE, 1.6),
        rect(-11, 11, 23, 6, GOLD, OUTLINE, 1.4, r=3),
        circle(0.5, 39, 4.5, "none", RED[0], 3),
    ]
    moon = path("M4 -40A39 39 0 1 0 38 16A33 33 0 0 1 4 -40Z", linear("#f2ecff", "#9f94dc"))
    return [moon, place(7, -3, dagger, turn=-140, scale=0.95), sparkle(28, -30, 6)]


def scheme():
    feather = [solid("M0 0C-14 -24 -12 -50 0 -60C12 -50 14 -24 0 0Z", linear(STEEL[1], (0.25, WHITE), (1, PAPER[1])), 1.4), line("M0 -4V-48", PAPER[2], 1)]
    fan = [place(0, 18, feather, turn=turn) for turn in (-42, 42, -21, 21, 0)]
    return place(0, 0, wire("M0 18V42", WOOD[1], 5), fan, solid("M-15 10Q0 -2 15 10Q10 24 0 25Q-10 24 -15 10Z", GOLD, 1.5), circle(0, 13, 4, GREEN[1], OUTLINE), turn=18)


def formation():
    def trigram(number):
        bars = (f"M-9 {y}H9" if number >> bit & 1 else f"M-9 {y}H-2M2 {y}H9" for bit, y in enumerate((-25, -30.5, -36)))
        return place(0, 0, line("".join(bars), GLEAM, 3, cap="butt"), turn=45 * number)

    return [
        place(0, 0, path(starred(4, 45, 45), SOOT[1], GOLD, 2.5), turn=22.5),
        [trigram(number) for number in range(8)],
        circle(0, 0, 18, PAPER[0], GOLD, 2),
        path("M0 -17A17 17 0 0 1 0 17A8.5 8.5 0 0 1 0 0A8.5 8.5 0 0 0 0 -17Z", INK),
        circle(0, -8.5, 2.8, INK),
        circle(0, 8.5, 2.8, PAPER[0]),
    ]


def war_drum():
    stick = [wire("M38 36L20 8", WOOD[0], 4), circle(19, 6, 6, rounded(RED), OUTLINE, 1.4)]
    return [drum(), inscribed("战", -1, -7, 32, RED[1], PAPER[1]), place(4, 6, stick)]


def music():
    lute = [
        mirrored(0, wire("M0 -42L11 -45M0 -35L11 -36", PAPER[0], 2.4)),
        solid("M-4 -50H4V-24C8 -6 24 6 24 25C24 52 -24 52 -24 25C-24 6 -8 -6 -4 -24Z", rounded(("#ffe0a0", "#dc9c4a", "#8f5420"))),
        line("M-4 -26h8M-5 -19h10M-8 -12h16M-10 -5h20M-13 2h26", WOOD[2], 1.6),
        mirrored(0, line("M-12 12q-6 5 0 10", WOOD[2], 2)),
        line("M-2 -44L-5 32M0 -44V32M2 -44L5 32", WHITE, 0.8),
        rect(-10, 30, 20, 5, RED[2], OUTLINE, 1, r=2),
    ]
    return [around(2, line("M-33 -6Q-32 -28 -10 -33M-41 -12Q-38 -36 -17 -41", GLEAM, 2.4)), place(0, 0, lute, turn=38, scale=0.98)]


def dance():
    ribbon = path("M-42 20C-24 56 50 34 38 -2C34 30 -20 40 -42 20ZM42 -22C20 -56 -50 -36 -38 2C-34 -32 18 -42 42 -22Z", linear(WHITE, "#ffc4dc"))
    rib = [solid("M0 0L-9 -42Q0 -47 9 -42Z", linear("#ff7f9f", "#fff0e6", PAPER[1]), 1.2), circle(0, -34, 2.4, GOLD)]
    return [ribbon, place(2, 20, tassel(20, AMBER)), [place(2, 20, rib, turn=turn) for turn in range(-66, 50, 22)], circle(2, 20, 3.5, GOLD, OUTLINE, 1.2)]


def heal():
    gourd = solid("M-5 -32C-22 -28 -20 -10 -10 -5C-38 6 -30 41 0 41C30 41 38 6 10 -5C20 -10 22 -28 5 -32Z", rounded(AMBER))
    flask = [rect(-5, -41, 10, 11, shaded(WOOD), OUTLINE, 1.6, r=2), gourd, wire("M-11 -5H11Q24 -8 28 4", RED[1], 3), inscribed("药", 0, 19, 27, RED[2], AMBER[0])]
    return [glow(0, 0, 46, "#d8ffd0", 0.7), place(0, 0, flask, turn=12), sparkle(-28, -22, 11), sparkle(33, -24, 7), sparkle(-35, 10, 6)]


def shield():
    outline = "M0 -42Q14 -32 34 -32Q40 22 0 43Q-40 22 -34 -32Q-14 -32 0 -42Z"
    return [solid(outline, GILT), place(0, 0, path(outline, shaded(RED), OUTLINE, 1.5), scale=0.82), place(0, -1, beast_mask(), scale=1.02)]


def bond():
    def ring(x, tone):
        return [circle(x, 0, 21, "none", OUTLINE, 13), circle(x, 0, 21, "none", shaded(tone), 9.5), circle(x, 0, 21, "none", WHITE, 1.2, opacity=0.6)]

    crossing = "M-9.6 -20.3A21 21 0 0 1 4 -8.9"
    over = [line(crossing, OUTLINE, 13, cap="butt"), line(crossing, AMBER[0], 9.5, cap="butt")]
    return [place(0, 0, ring(-15, AMBER), ring(15, GREEN), over, turn=-20), sparkle(-6, -33, 9), sparkle(8, 33, 7)]


def fury():
    horn = solid("M-12 -20Q-24 -26 -22 -43Q-38 -26 -24 -8Z", shaded(PAPER), 1.6)
    half = [path("M-21 -8L-4 1Q-18 7 -21 -8Z", "#fff27a", OUTLINE, 1.5), line("M-23 -13L-3 -3", OUTLINE, 4), solid("M-15 15L-11 28L-7 17Z", WHITE, 1)]
    face = solid("M0 -26Q28 -26 28 2Q28 24 14 33L0 40L-14 33Q-28 24 -28 2Q-28 -26 0 -26Z", rounded(RED))
    mouth = solid("M-18 13Q0 19 18 13Q14 31 0 31Q-14 31 -18 13Z", SOOT[2], 1.4)
    return [path(starred(10, 47, 32), linear("#ffe066", "#f5761f")), mirrored(0, horn), face, mouth, mirrored(0, half), line("M-5 9L0 12L5 9M0 -20v9", RED[2], 2)]


def sprites():
    speed_lines = line("M-44 -24h14M-46 22h10M24 30h18M28 -28h14", GLEAM, 2.4)
    emblems = {
        "slash": (BLUE, slash()),
        "pierce": (STEEL, pierce()),
        "smash": (EMBER, [path(starred(9, 45, 22), linear(GLEAM, AMBER[1])), place(2, 4, axe(), turn=-38, scale=0.9)]),
        "arrow": (GREEN, aslant(bow(WOOD), scale=0.98)),
        "volley": (TEAL, volley()),
        "charge": (AMBER, [speed_lines, steed((WHITE, "#e6e0d4", "#9c9484"), SOOT)]),
        "fire": (("#c9381f", "#7c1a12", "#2b0a08"), [glow(0, 6, 46, "#ffb338", 0.7), flame("#ff5a2a", "#ff9d2a")]),
        "water": (TEAL, water()),
        "thunder": (VIOLET, thunder()),
        "wind": (GREEN, wind()),
        "frost": (BLUE, frost()),
        "poison": (MOSS, poison()),
        "shadow": (NIGHT, shadow()),
        "scheme": (BLUE, scheme()),
        "formation": (TEAL, formation()),
        "drum": (AMBER, war_drum()),
        "music": (VIOLET, music()),
        "dance": (PLUM, dance()),
        "heal": (GREEN, heal()),
        "shield": (STEEL, shield()),
        "banner": (EMBER, standard(RED, "令")),
        "dragon": (NIGHT, [glow(0, 0, 46, AMBER[0], 0.6), dragon(AMBER)]),
        "bond": (RED, bond()),
        "fury": (SOOT, fury()),
    }
    for style, (tone, emblem) in emblems.items():
        yield f"skill_{style}", Sprite(96, 96, tile(tone, emblem))
