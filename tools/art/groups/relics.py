"""The fifteen relics dug up on the exploration map, each named by its item id."""

from ornament import key_fret, rounded, shaded, solid, sparkle, tassel, wire
from palette import AMBER, GILT, GLEAM, GOLD, GREEN, GREY, INK, OUTLINE, PAPER, RED, SOOT, UMBER, WHITE, WOOD
from props import PATINA, cauldron, turned
from svg import Sprite, around, circle, ellipse, glow, line, linear, mirrored, path, place, rect, spiral

FOLDER = "Items"

CLAY = ("#f5b57c", "#cf7440", "#7c3a1c")
TERRACOTTA = ("#d9bfa0", "#a5866a", "#5f4a39")
JADE = ("#d8f7dc", "#74c39a", "#2b7357")


def painted_jar():
    return [
        mirrored(0, wire("M-31 -6C-46 -8 -44 14 -29 12", CLAY[1], 4)),
        solid("M-14 -34Q-10 -26 -13 -22C-46 -14 -36 22 -14 39H14C36 22 46 -14 13 -22Q10 -26 14 -34Z", rounded(CLAY)),
        ellipse(0, -35, 17, 5, SOOT[1], OUTLINE, 4.5),
        ellipse(0, -35, 17, 5, "none", CLAY[0], 2),
        line("M-24 -15Q0 -9 24 -15M-29 16Q0 25 29 16M-12 -25Q0 -22 12 -25", SOOT[1], 2.6),
        line("".join(spiral(x, y, 10, 1.6, 120) for x, y in ((-20, 1), (0, 4), (20, 1))), SOOT[1], 2.4),
    ]


def oracle_bone():
    signs = "M-19 -20h10v11h-10zM-15 -15h2M-14 -2v16M-21 2l7 6l7 -6M-20 22l6 -8l6 8"
    signs += "M11 -22q12 7 0 15q5 -8 0 -15M14 0v9l-6 11M14 9l6 11M7 4h14"
    return [
        solid("M0 -41Q20 -42 23 -24L35 -19Q30 0 35 16L24 21Q22 38 9 42L0 36L-9 42Q-22 38 -24 21L-35 16Q-30 0 -35 -19L-23 -24Q-20 -42 0 -41Z", rounded((PAPER[0], "#e6d0a0", "#a88450"))),
        line("M0 -40l-1 20l2 18l-1 37M-22 -26Q0 -32 22 -26M-21 27Q0 23 21 27M33 -4l-8 2l-3 -4", "#a88450", 1.4),
        line(signs, RED[2], 2),
    ]


def knife_coins():
    knife = [
        solid("M-4 24V2H-8Q-10 -26 0 -44L11 -37Q4 -20 7 2L4 24Z", turned(PATINA)),
        line("M-2 -26h5M0 -30v10M-4 -14l3 5l4 -5M-4 -4h7M0 6V22", PATINA[2], 1.5),
        circle(0, 31, 7, "none", OUTLINE, 7),
        circle(0, 31, 7, "none", PATINA[1], 4),
    ]
    return [place(-13, 0, knife, turn=-18), place(12, 1, knife, turn=20), wire("M-3 33Q-8 44 -18 40M-3 33Q8 44 16 38", RED[1], 2)]


def bamboo_slips():
    def slip(x, top, bottom):
        marks = "".join(f"M{x - 3} {y}h6M{x + (y + x) % 3 - 1} {y - 3}v6l{(y + x) % 5 - 2} 1" for y in (-11, 0, 11))
        return [rect(x - 6, top, 12, bottom - top, turned(("#f3dc9c", "#cfa75c", "#8f6a30")), OUTLINE, 1.5, r=2), line(marks, INK, 1.3)]

    slips = [slip(x, top, bottom) for x, top, bottom in ((-25, -36, 36), (-12.5, -38, 37), (0, -36, 30), (12.5, -29, 38), (25, -35, 27))]
    return place(0, 0, slips, wire("M-33 -21H31q7 2 6 10M-33 21H32", WOOD[1], 1.8), turn=-10)


def eave_tile():
    stone = ("#c2c8c8", "#848e92", "#475054")
    curls = spiral(-8, -20, 8, 1.3, 60) + spiral(8, -20, 8, 1.3, 120, -1)
    return [
        circle(0, 0, 40, rounded(stone), OUTLINE, 2),
        circle(0, 0, 33, linear(stone[2], stone[1]), stone[0], 1.5),
        around(4, line(curls, stone[0], 2.4)),
        around(4, line("M0 -10V-32", stone[0], 2), start=45),
        circle(0, 0, 8, rounded(stone), OUTLINE, 1.4),
        line("M24 -32l-4 8l3 4M-38 12l8 1", OUTLINE, 1.4),
    ]


def wine_cup():
    bronze = ("#e0c27c", "#9c7c3c", "#4d4423")
    return [
        solid("M-4 14L1 39L6 14Z", bronze[2]),
        mirrored(0, solid("M-15 8Q-15 28 -27 42Q-9 32 -4 16Z", shaded(bronze))),
        wire("M14 -12C33 -14 33 10 14 8", bronze[1], 4),
        [[wire(f"M{x} -22V-35", bronze[1], 3), solid(f"M{x - 5} -34q5 -12 10 0Z", bronze[0], 1.4)] for x in (-12, 1)],
        solid("M-42 -32Q-20 -22 0 -23Q22 -23 41 -35Q30 -18 16 -14Q21 20 0 20Q-21 20 -16 -13Q-34 -15 -42 -32Z", turned(bronze)),
        line(key_fret(-14, -5, 28, 9), GLEAM, 1.2, cap="square"),
        line("M-15 -9H15M-15 8H15", PATINA[1], 2),
    ]


def mirror():
    return [
        around(8, circle(0, -28, 14, OUTLINE)),
        around(8, circle(0, -28, 12, "#d8b86a")),
        circle(0, 0, 32, rounded(("#6d8078", "#34463f", "#1b2622")), GILT, 3),
        around(6, line(spiral(0, -21, 7, 1.3, 160) + "M-7 -19Q-12 -12 -17 -17", "#e6cc88", 1.8)),
        circle(0, 0, 11, "none", GILT, 2),
        place(0, 1, tassel(30)),
        circle(0, 0, 6, GOLD, OUTLINE, 1.4),
        sparkle(-24, -24, 8),
    ]


def tiger_tally():
    body = "M-30 -6Q-20 -15 -4 -10Q8 -10 14 -17L16 -26L24 -20Q36 -21 42 -9L41 -3H33L39 4Q30 9 24 5L26 15H35V23H14L9 11"
    body += "Q-2 14 -12 11L-13 16H-6V23H-29Q-37 8 -30 -6Z"
    return [
        place(0, 3, wire("M-30 -2C-48 -10 -38 -34 -26 -28Q-20 -22 -28 -19", SOOT[0], 4.5), solid(body, linear("#75807a", "#2b3330"))),
        line("M-22 -6q4 4 1 9M-13 -7q4 6 0 14M-4 -5q4 6 0 14M5 -6q4 6 0 14M14 -9q4 6 1 11M22 -13l2 4" + spiral(-23, 14, 6, 1.2), GOLD, 2.2),
        circle(31, -9, 2.2, GOLD),
        wire("M-36 31H38", RED[1], 4),
    ]


def jade_tube():
    def tier(y):
        return mirrored(0, rect(-31, y, 23, 16, shaded(JADE), OUTLINE, 1.5, r=2), line(f"M-28 {y + 4}h17M-26 {y + 12}h6", JADE[2], 1.3), circle(-15, y + 10, 2.6, "none", JADE[2], 1.3))

    return [
        solid("M-23 -30V34Q0 46 23 34V-30Z", turned(JADE)),
        [tier(y) for y in (-19, -2, 15)],
        ellipse(0, -31, 23, 9, JADE[0], OUTLINE, 2),
        ellipse(0, -31, 14, 4.5, linear(GREEN[2], JADE[2]), OUTLINE, 1.2),
    ]


def clay_warrior():
    dark = TERRACOTTA[2]
    return [
        solid("M-36 42Q-34 26 -12 22H12Q34 26 36 42Z", shaded(TERRACOTTA)),
        line("M-27 29v12M-18 26v15M18 26v15M27 29v12M-33 35h20M33 35h-20", dark, 1.4),
        ellipse(10, -35, 10, 8, rounded(GREY), OUTLINE, 1.8),
        mirrored(0, ellipse(-21, -3, 4, 7, TERRACOTTA[1], OUTLINE, 1.5)),
        wire("M-14 21Q0 35 14 21", "#a5543c", 6),
        solid("M-20 -12Q-21 22 0 24Q21 22 20 -12Q0 -34 -20 -12Z", rounded(TERRACOTTA)),
        solid("M-21 -7Q-25 -32 0 -32Q25 -32 21 -7L15 -18H-15Z", shaded(GREY), 1.8),
        mirrored(0, line("M-15 -10Q-9 -13 -3 -9M-14 -5Q-9 -7 -5 -4M-1 10Q-7 13 -12 8", OUTLINE, 1.8)),
        line("M-1 -6L-4 6H3M-4 15H4M0 18v3", dark, 1.5),
    ]


def chime_bell():
    return [
        wire("M-34 -38H34", RED[1], 6),
        rect(-4, -42, 8, 22, turned(PATINA), OUTLINE, 1.6, r=2),
        solid("M-20 -22H20Q28 6 31 42Q0 22 -31 42Q-28 6 -20 -22Z", turned(PATINA)),
        line("M-5 -21L-6 12M5 -21L6 12M-27 13H27", PATINA[2], 1.5),
        mirrored(0, [circle(x - (y + 14) / 8, y, 2.3, GOLD, UMBER, 0.7) for x in (-17, -10) for y in (-14, -4, 6)], line(spiral(-9, 21, 6, 1.3), GOLD, 1.5)),
    ]


def glazed_camel():
    glaze = ("#ffe9b0", "#dc9a3a", "#8f5014")
    body = "M-34 0Q-34 -10 -27 -12Q-22 -30 -15 -14H-8Q-1 -30 5 -10Q16 2 17 -18Q16 -36 28 -36L41 -33Q43 -25 30 -24Q32 6 13 13"
    body += "L12 37H5L2 16Q-8 19 -19 15L-24 24L-23 37H-30L-33 20Z"
    return [
        wire("M-15 14L-13 35M14 10L20 22L19 35", glaze[2], 4),
        solid(body, shaded(glaze)),
        solid("M-26 -11Q-11 -5 4 -11Q6 12 -11 12Q-28 12 -26 -11Z", shaded(GREEN), 1.5),
        line("M-21 -6Q-22 7 -11 7Q0 7 -1 -6M-11 -5V2", PAPER[0], 2),
        line("M27 -19Q28 -2 17 6", GREEN[1], 3),
        circle(29, -31, 1.5, OUTLINE),
        rect(-37, 36, 64, 6, shaded(PAPER), OUTLINE, 1.6, r=2),
    ]


def gold_mask():
    return [
        glow(0, 0, 47, AMBER[0], 0.5),
        mirrored(0, solid("M-25 -12L-44 -26Q-45 2 -35 15H-25Z", GOLD), line(spiral(-35, -6, 6, 1.1), UMBER, 1.4)),
        solid("M-28 -33Q0 -27 28 -33V20Q24 36 0 37Q-24 36 -28 20Z", GILT),
        mirrored(0, path("M-26 -23Q-12 -26 -3 -15Q-14 -18 -25 -16Z", UMBER), solid("M-25 -10Q-10 -14 -4 1Q-20 5 -25 -10Z", SOOT[2], 1.4), line("M-22 -7L-8 -1", GREEN[0], 2)),
        solid("M0 -12L9 12L0 16L-9 12Z", GOLD, 1.4),
        line("M-20 20Q0 28 20 20", OUTLINE, 2.4),
    ]


def jade_disc():
    white = ("#ffffff", "#d5f0dc", "#79b896")
    return [
        glow(0, 0, 48, JADE[0], 0.7),
        circle(0, 0, 24, "none", OUTLINE, 30),
        circle(0, 0, 24, "none", linear(*white), 26),
        [circle(0, 0, r, "none", white[2], 1.2) for r in (14, 34)],
        around(10, line(spiral(0, -24, 5.5, 1.3), JADE[2], 1.3)),
        wire("M0 -10V-42M0 10V30", RED[1], 2.5),
        place(0, 24, tassel(19)),
        sparkle(-24, -23, 10, WHITE),
    ]


def sprites():
    pictures = (
        painted_jar(), oracle_bone(), knife_coins(), bamboo_slips(), eave_tile(), wine_cup(), mirror(), tiger_tally(),
        jade_tube(), clay_warrior(), chime_bell(), glazed_camel(), gold_mask(), jade_disc(),
        [glow(0, 0, 48, AMBER[0], 0.8), cauldron(("#f3dc92", "#b58a3a", "#5a4019")), sparkle(0, -34, 9), sparkle(37, 22, 6)],
    )
    for number, shapes in enumerate(pictures, 1041):
        yield str(number), Sprite(96, 96, place(48, 48, shapes))
