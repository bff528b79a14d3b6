"""Weapons and war gear that both item and skill icons show, about 88 across and centred on the origin."""

from ornament import jewel, shaded, solid, wire
from palette import GLEAM, GOLD, OUTLINE, PAPER, RED, SILVER, UMBER, WOOD
from props import turned
from svg import circle, line, linear, mirrored, path, place, rect, spiral


def aslant(*shapes, scale=1):
    """Lays an upright thing along the rising diagonal, where it has the most room."""
    return place(0, 0, shapes, turn=45, scale=scale)


def spear():
    """Points up, 116 long."""
    return [
        rect(-2.8, -22, 5.6, 78, turned(WOOD), OUTLINE, 1.6, r=2),
        [rect(-3.8, y, 7.6, 4, GOLD, OUTLINE, 1, r=1) for y in (14, 34, 52)],
        solid("M-4 -22Q-15 -12 -12 4L-7 -4L-4 8L1 -2L8 9L9 -2L16 3Q15 -14 4 -22Z", shaded(RED), 1.5),
        solid("M0 -60Q4 -46 10 -35L3 -24H-3L-10 -35Q-4 -46 0 -60Z", SILVER, 1.8),
        path("M0 -58Q4 -46 9 -35L3 -25H0Z", "#52657a", opacity=0.45),
        rect(-6, -26, 12, 6, GOLD, OUTLINE, 1.4, r=3),
    ]


def arrow(feather=RED):
    """Points up, 96 long."""
    return [
        mirrored(0, solid("M0 22L8 30V47L0 39Z", shaded(feather), 1.3)),
        wire("M0 -34V43", WOOD[0], 2.4),
        solid("M0 -50L8 -28L0 -32L-8 -28Z", SILVER, 1.6),
    ]


def bow(tone):
    """Drawn, and aimed upwards."""
    limb = "M0 -20C16 -22 22 -16 29 -7Q34 0 44 -4"
    return [
        line("M-39 -2L0 32L39 -2", OUTLINE, 2.8),
        line("M-39 -2L0 32L39 -2", GLEAM, 1.2),
        mirrored(0, wire(limb, tone[1], 6.5), line(limb, tone[0], 1.6), circle(44, -4, 4, GOLD, OUTLINE, 1.3)),
        mirrored(0, wire("M17 -22L14 -15", GOLD, 2.5)),
        rect(-8, -25, 16, 10, GOLD, OUTLINE, 1.4, r=3),
        place(0, -8, arrow(PAPER), scale=0.95),
    ]


def axe():
    """Upright, 108 long."""
    edge = "M-3 -36Q-16 -35 -24 -47Q-44 -24 -24 1Q-16 -13 -3 -12Z"
    return [
        rect(-3.5, -44, 7, 94, turned(RED), OUTLINE, 1.6, r=3),
        line("M-3 24l6 3M-3 31l6 3M-3 38l6 3", GLEAM, 1.2),
        mirrored(
            0,
            solid(edge, SILVER),
            path("M-4 -35Q-14 -34 -20 -39Q-31 -24 -20 -8Q-14 -14 -4 -13Z", linear("#66788c", "#2c3949")),
            line(spiral(-16, -24, 7, 1.4), GOLD, 1.5),
        ),
        solid("M0 -57L5 -42H-5Z", GOLD, 1.5),
        rect(-6, -39, 12, 30, GOLD, OUTLINE, 1.5, r=3),
        jewel(0, -24, 3.2),
        circle(0, 50, 5, GOLD, OUTLINE, 1.6),
    ]


def steed(tone, mane):
    """A bridled horse's head, facing right."""
    return [
        solid("M6 -33Q-10 -42 -22 -34L-16 -30Q-32 -28 -37 -15L-29 -16Q-42 -5 -41 9L-35 4Q-43 20 -38 33L-10 20Z", shaded(mane)),
        solid(
            "M-31 38C-32 6 -22 -22 -2 -28L1 -42L10 -29C20 -24 26 -10 39 5Q43 15 33 20Q25 22 20 14Q8 13 4 4Q3 22 17 38Q-8 45 -31 38Z",
            shaded(tone),
        ),
        line("M4 4Q-2 -4 2 -11M31 14l6 2M-14 2Q-19 16 -15 28", tone[2], 1.6),
        wire("M31 -2L21 13M25 7L2 -22", RED[1], 2.4),
        line("M24 8Q2 34 -28 20", RED[1], 2.4),
        circle(25, 7, 3, GOLD, UMBER),
        path("M11 -16Q17 -18 19 -11Q13 -10 11 -16Z", OUTLINE),
        circle(35, 8, 1.7, OUTLINE),
        solid("M3 -31Q16 -35 21 -22Q11 -22 3 -31Z", mane[1], 1.3),
    ]


def dragon(tone):
    """A dragon's head, facing right."""
    return [
        solid("M-8 -18L-36 -20L-27 -11L-44 -4L-30 1L-42 16L-27 14L-32 32L-17 24L-12 39L2 20Z", shaded(RED)),
        wire("M-4 -20Q-12 -32 -30 -38M-15 -31L-14 -41M5 -21Q3 -32 -4 -40", PAPER[0], 3.6),
        path("M2 4H34L28 20H2Z", RED[2]),
        solid("M22 4l3 9l3 -9ZM13 5l2 6l3 -6ZM22 21l4 -8l2 9Z", PAPER[0], 1),
        solid(
            "M-21 -4Q-18 -22 2 -22Q12 -24 15 -13Q23 -8 29 -14Q40 -17 40 -5Q40 5 30 5L8 5Q1 9 7 15Q18 22 31 19Q32 28 18 29Q-24 32 -21 -4Z",
            shaded(tone),
        ),
        line(spiral(-9, 9, 9, 1.3) + "M31 -8q3 -3 5 0M14 -6q4 3 8 2", tone[2], 1.6),
        solid("M-3 -13L11 -10Q3 -2 -3 -13Z", PAPER[0], 1.3),
        circle(5, -9, 2, RED[2]),
        wire("M-8 -18Q2 -18 12 -13", RED[0], 2),
        wire("M34 0Q46 10 39 22T40 37", GLEAM, 1.2),
    ]
