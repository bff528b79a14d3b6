"""The role's weapons and other equipment, each named by its id."""

from arms import aslant, axe, bow, spear, steed
from ornament import jewel, rounded, shaded, solid, sparkle, tassel, wire
from palette import AMBER, BLUE, GILT, GOLD, GREEN, OUTLINE, RED, SILVER, UMBER, WHITE
from props import PATINA, sword, turned
from svg import Sprite, across, circle, glow, line, mirrored, path, place, polar, rect, spiral

FOLDER = "Items"


def spring_sword():
    blade = across("#f0fcff", (0.5, "#9fdcf5"), (0.51, "#3f8fc9"), (1, "#1f4f8a"))
    return [
        glow(0, 0, 46, BLUE[0], 0.6),
        aslant(
            solid("M0 -60Q9 -48 7 -34Q5 -6 8 22H-8Q-5 -6 -7 -34Q-9 -48 0 -60Z", blade),
            [circle(x, y, 1.3, WHITE) for x, y in ((0, -40), (2, -31), (1, -22), (-1, -13), (-3, -3), (3, 1), (2, 11))],
            rect(-3.5, 26, 7, 20, turned(BLUE), OUTLINE, 1.6),
            mirrored(0, wire("M0 25H10C22 25 20 11 13 16", SILVER, 4)),
            jewel(0, 24, 4, BLUE),
            circle(0, 50, 5.5, "none", OUTLINE, 5.5),
            circle(0, 50, 5.5, "none", SILVER, 3),
        ),
        sparkle(-14, -22, 8),
    ]


def sovereign_sword():
    blade = across("#fffbe0", (0.5, "#f9d766"), (0.51, "#dc9d2b"), (1, "#a96512"))
    return [
        glow(0, 0, 48, AMBER[0], 0.85),
        aslant(
            solid("M0 -61L11 -46L9 20H-9L-11 -46Z", blade),
            line("M0 -42q6 6 0 12t0 12t0 12t0 12", RED[1], 1.8),
            rect(-4, 26, 8, 21, turned(GREEN), OUTLINE, 1.6),
            solid("M0 8L8 17Q18 18 25 8Q26 24 15 26L8 31H-8L-15 26Q-26 24 -25 8Q-18 18 -8 17Z", GILT, 1.8),
            jewel(0, 22, 4.5),
            solid("M0 43L8 50L0 59L-8 50Z", GOLD, 1.6),
        ),
        sparkle(-20, -20, 10),
        sparkle(27, 14, 7),
    ]


def armour():
    return [
        solid("M-21 14H21L29 39Q0 47 -29 39Z", shaded(RED)),
        mirrored(
            0,
            solid("M-22 16H-4L-7 40L-28 36Z", GILT, 1.6),
            line("M-23 23H-6M-25 30H-7M-13 17L-17 38", UMBER, 1.2),
            solid("M-24 -26Q-43 -20 -43 5L-24 3Z", shaded(RED)),
        ),
        solid("M-11 -37Q0 -26 11 -37L27 -30L22 16H-22L-27 -30Z", GILT),
        mirrored(
            0,
            solid("M-19 -34Q-41 -35 -43 -10Q-30 -9 -24 -18Z", GOLD),
            line(spiral(-31, -22, 6, 1.3), UMBER, 1.3),
            circle(-11.5, -9, 9.5, SILVER, OUTLINE, 1.5),
        ),
        wire("M-12 -36Q0 -20 12 -36", RED[1], 4),
        rect(-24, 9, 48, 8, shaded(RED), OUTLINE, 1.6, r=3),
        jewel(0, 13, 5, GREEN),
        sparkle(-14, -12, 8),
    ]


def seal():
    jade = ("#f4fff2", "#a8dcb8", "#4d9673")
    return [
        glow(0, 0, 47, AMBER[0], 0.6),
        solid("M-34 6L-22 -6H22L34 6Z", jade[0]),
        rect(-34, 6, 68, 32, shaded(jade), OUTLINE, 2, r=2),
        rect(-33, 33, 66, 4, RED[1]),
        mirrored(0, line(spiral(-15, 19, 9, 1.6, 60), jade[2], 1.8)),
        solid("M34 22V38H17Z", GOLD, 1.4),
        wire("M-22 -22Q-30 -10 -17 -4C-4 0 -16 -24 -3 -22C8 -20 0 -2 12 -3Q22 -6 13 -24", jade[1], 9),
        line("M-22 -22Q-30 -10 -17 -4C-4 0 -16 -24 -3 -22C8 -20 0 -2 12 -3Q22 -6 13 -24", jade[0], 2.5),
        wire("M10 -33L1 -41M14 -35L11 -43", GOLD, 2),
        solid("M6 -28Q8 -39 20 -34L31 -32Q33 -25 22 -25L28 -21Q10 -16 6 -28Z", rounded(jade), 1.8),
        circle(17, -30, 1.8, RED[1]),
    ]


def sun_bow():
    rays = "".join("M{} {}L{} {}".format(*polar(25, a), *polar(33, a)) for a in range(0, 360, 30))
    sun = [glow(0, 0, 44, RED[0], 0.7), line(rays, AMBER[0], 2.5), circle(0, 0, 21, rounded(("#fff2a8", "#f9a53a", "#e2562a")))]
    return [sun, aslant(bow(RED), scale=0.98)]


def sprites():
    pictures = (
        [place(-33, 28, tassel(17, GREEN)), aslant(sword(), scale=1.05)],
        spring_sword(),
        aslant(spear()),
        sun_bow(),
        [glow(6, -6, 42, "#c9a0ff", 0.6), place(-3, 3, aslant(axe(), scale=0.92)), sparkle(-24, -28, 7)],
        sovereign_sword(),
        armour(),
        [steed(PATINA, AMBER), path("M22 30q6 -5 9 1q5 -7 13 -4q-8 2 -11 9l4 6l-7 -4l-6 2l3 -5Z", BLUE[0], OUTLINE, 1.2)],
        seal(),
    )
    for number, shapes in enumerate(pictures, 5001):
        yield str(number), Sprite(96, 96, place(48, 48, shapes))
