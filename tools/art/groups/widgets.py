"""Pieces of the common widgets: the item frame, the settings switch, the power arrows and the guide's ring."""

from ornament import jewel, medallion, solid, sparkle
from palette import AMBER, GILT, GLEAM, GREEN, OUTLINE, PAPER, RED, SOOT, WHITE
from svg import Sprite, around, circle, glow, linear, path, place, radial, rect

FOLDER = "Widgets"


def item_frame():
    studs = [jewel(x, y, 4) for x in (9, 103) for y in (9, 103)]
    return Sprite(
        112, 112,
        rect(1, 1, 110, 110, GILT, OUTLINE, 2, r=13),
        rect(6.5, 6.5, 99, 99, radial("#9a7450", (0.7, "#59391f"), "#3a2415", reach=70), OUTLINE, 1.5, r=9),
        glow(56, 54, 44, GLEAM, 0.3),
        *studs)


def switch_track():
    return Sprite(
        112, 48,
        rect(1, 1, 110, 46, GILT, OUTLINE, 2, r=23),
        rect(5, 5, 102, 38, linear(GREEN[2], (0.45, GREEN[1]), (0.55, SOOT[0]), SOOT[2], end=(100, 0)), OUTLINE, 1.5, r=19))


def arrow(tone, turn):
    outline = "M0 -19L16 1H7V18H-7V1H-16Z"
    return Sprite(40, 44, place(20, 22, solid(outline, linear(*tone), 2.5), turn=turn))


def ring():
    return Sprite(
        180, 180,
        circle(90, 90, 70, "none", AMBER[1], 22, opacity=0.25),
        circle(90, 90, 70, "none", AMBER[1], 12, opacity=0.5),
        circle(90, 90, 70, "none", GLEAM, 5),
        place(90, 90, around(4, sparkle(0, -70, 15, WHITE), start=45)))


def hand():
    """A hand in a red sleeve whose forefinger points down; the fingertip is the middle of the bottom edge."""
    palm = ("M50 138C44 138 41 133 41 127V92C33 90 24 84 22 74V46C22 40 27 36 33 36H83C90 36 94 41 94 47V76"
            "C94 86 86 92 76 93H59V127C59 133 56 138 50 138Z")
    knuckles = "M59 93V70M72 93V64M84 88V62"
    return Sprite(
        116, 140,
        rect(16, 2, 84, 38, linear(*RED), OUTLINE, 2.5, r=8),
        rect(16, 14, 84, 8, GILT),
        solid(palm, linear(PAPER[0], (0.6, PAPER[1]), PAPER[2]), 2.5),
        path(knuckles, "none", OUTLINE, 2),
        glow(50, 120, 14, GLEAM, 0.5))


def sprites():
    yield "alpha", Sprite(4, 4)  # an empty picture, for a slot that shows nothing
    yield "propsBG", item_frame()
    yield "switch_track", switch_track()
    yield "switch_knob", Sprite(56, 56, place(28, 28, medallion(26, RED)))
    yield "arrow_rise", arrow(RED, 0)
    yield "arrow_fall", arrow(GREEN, 180)
    yield "guide_ring", ring()
    yield "guide_hand", hand()
