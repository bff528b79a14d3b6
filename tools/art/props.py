"""Objects that both icons and backdrops show, each about 88 across and centred on the origin."""

from glyphs import glyph
from ornament import embossed, jewel, key_fret, rounded, shaded, solid, tassel, wire
from palette import AMBER, GILT, GLEAM, GOLD, GREEN, OUTLINE, RED, SILVER, UMBER, WOOD
from svg import across, batched, circle, ellipse, line, linear, mirrored, path, place, polar, radial, rect, spiral

PATINA = ("#a9cfa6", "#568a6c", "#24463a")


def turned(tone):
    """Paint for an upright cylinder."""
    return across(tone[2], (0.28, tone[0]), (0.6, tone[1]), (1, tone[2]))


def inscribed(character, x, y, size, paint=GOLD, edge=OUTLINE):
    outline = glyph(character, x, y, size)
    return [path(outline, edge, edge, size / 8), path(outline, paint, paint, size / 50)]


def sword():
    """Points up, 108 long."""
    return [
        solid("M0 -58L7 -46V22H-7V-46Z", SILVER),
        path("M0 -56L6 -46V22H0Z", "#52657a", opacity=0.45),
        rect(-3.5, 26, 7, 19, turned(RED), OUTLINE, 1.6),
        line("M-3 32l6 2M-3 37l6 2", AMBER[0]),
        solid("M0 14Q6 21 15 16Q19 25 9 28L0 31L-9 28Q-19 25 -15 16Q-6 21 0 14Z", GOLD, 1.7),
        circle(0, 23, 2.6, RED[1], UMBER, 0.6),
        circle(0, 47, 5, GOLD, OUTLINE, 1.7),
    ]


def lantern():
    return [
        line("M0 -45V-34", UMBER, 2.5),
        place(0, 23, tassel(21, AMBER), scale=(1.3, 1)),
        ellipse(0, -4, 35, 27, radial("#ffd780", "#f0532e", "#a01c14", reach=62), OUTLINE, 1.8),
        [ellipse(0, -4, rx, 26.5, "none", "#ffcf6a", 1, opacity=0.6) for rx in (11, 25)],
        [rect(-14, y, 28, 8, turned(AMBER), OUTLINE, 1.6, r=2) for y in (-35, 20)],
    ]


def drum():
    return [
        mirrored(0, wire("M-16 14L-32 42", WOOD[1], 6)),
        wire("M-28 35H28", WOOD[1], 4),
        circle(0, -6, 37, rounded(RED), OUTLINE, 2),
        batched(circle(*polar(32, 22.5 * i, 0, -6), 2.1, GOLD, UMBER, 0.6) for i in range(16)),
        circle(0, -6, 27, rounded(("#fff6dc", "#eed9a6", "#bd9758")), OUTLINE, 1.6),
        circle(0, -6, 23, "none", RED[1], 1, opacity=0.6),
    ]


def cauldron(tone=PATINA):
    return [
        rect(-5, 14, 10, 22, tone[2], OUTLINE, 1.6, r=3),
        mirrored(
            0,
            wire("M-30 -20L-32 -37H-19L-18 -20", tone[1], 4.5),
            solid("M-30 8Q-33 20 -26 26Q-25 36 -30 42H-16Q-19 32 -13 16Z", turned(tone)),
        ),
        solid("M-33 -18H33Q42 24 0 25Q-42 24 -33 -18Z", turned(tone)),
        rect(-38, -24, 76, 8, turned(tone), OUTLINE, 2, r=3),
        line(key_fret(-31, -12, 62, 8), tone[2], 1.2, cap="square"),
        mirrored(
            0,
            line(spiral(-19, 7, 8, 1.5, 60), tone[2], 1.5),
            circle(-7, 6, 3, GLEAM, tone[2]),
            line("M0 1V14l-7 3", tone[2], 1.6),
        ),
    ]


def standard(tone, character):
    """A hanging banner."""
    return [
        wire("M0 -38V44", WOOD[1], 3.5),
        solid("M-26 -30H26V32L13 26L0 39L-13 26L-26 32Z", shaded(tone)),
        line("M-21 -27V24L-12 20L0 32L12 20L21 24V-27", AMBER[0], 1.5),
        mirrored(0, place(-34, -30, tassel(30, AMBER), scale=(0.8, 1))),
        wire("M-36 -31H36", AMBER[1], 4),
        solid("M0 -46L5 -38L0 -33L-5 -38Z", GOLD, 1.4),
        inscribed(character, 0, -3, 36, edge=tone[2]),
    ]


def flame(*colours):
    tongue = "M2 -44C4 -28 20 -24 19 -8C25 -12 28 -18 27 -25C46 2 40 42 0 42C-40 42 -45 6 -29 -17C-28 -10 -25 -6 -21 -4"
    tongue += "C-24 -22 -6 -28 2 -44Z"
    return [
        path(tongue, linear(*colours)),
        place(0, 12, path(tongue, linear("#ffb338", "#fff2b0")), scale=(-0.66, 0.66)),
    ]


def ingot():
    return [
        ellipse(0, -6, 36, 13, linear(AMBER[2], AMBER[1]), OUTLINE, 2),
        ellipse(0, -9, 20, 20, rounded(("#fffbe0", "#f9cb4c", "#bd7a16")), OUTLINE, 1.8),
        solid(
            "M-43 -17C-30 -14 -22 3 0 3C22 3 30 -14 43 -17C44 6 30 30 0 30C-30 30 -44 6 -43 -17Z",
            linear("#fff2ae", "#f3bb3c", "#ad6812"),
        ),
        line("M-38 -10C-27 -5 -20 8 0 8C20 8 27 -5 38 -10", GLEAM, 2),
        mirrored(0, line(spiral(-8, 18, 6, 1.3, 60) + "M-14 20Q-22 18 -26 11", AMBER[2], 1.4)),
    ]


def coin(radius):
    r = radius
    return [
        circle(0, 0, r, GILT, OUTLINE, 1.6),
        circle(0, 0, r * 0.78, AMBER[1], UMBER),
        rect(-r * 0.28, -r * 0.28, r * 0.56, r * 0.56, OUTLINE, GLEAM, 0.8),
    ]


def beast_mask():
    """A boss for shields and doors, 44 across."""
    return [
        embossed(
            "M0 -14Q8 -20 13 -14L21 -21Q25 -8 18 -3Q20 12 9 14L0 22L-9 14Q-20 12 -18 -3Q-25 -8 -21 -21L-13 -14Q-8 -20 0 -14Z"
        ),
        mirrored(
            0, path("M-14 -6L-3 -1Q-12 3 -14 -6Z", OUTLINE), line("M-11 7Q-6 13 0 9M-4 4L0 6M-7 10l1 5", UMBER, 1.6)
        ),
        jewel(0, -9, 2.4, GREEN),
    ]
