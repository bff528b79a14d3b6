"""The way into the game: the servers' lamps, and the scroll on which a role is chosen."""

from glyphs import glyph
from ornament import cloud, embossed, jewel, key_fret, medallion, rounded, shaded, soft_shadow, solid, tassel
from palette import AMBER, BLUE, GILT, GLEAM, GREEN, GREY, OUTLINE, PAPER, RED, UMBER, WOOD
from svg import Sprite, circle, glow, line, linear, mirrored, path, place, rect

FOLDER = "Login"
LAMPS = {"Gray": GREY, "Green": GREEN, "Red": RED, "Gold": AMBER}
SCROLL_WIDTH, SCROLL_HEIGHT = 440, 540


def kind(character, tone):
    return Sprite(96, 96, place(48, 48, medallion(44, tone), embossed(glyph(character, 0, -1, 50), GLEAM)))


def new_mark():
    return Sprite(
        40,
        48,
        solid("M4 2H36V45L20 36L4 45Z", shaded(RED), 1.5),
        path(glyph("新", 20, 19, 24), GLEAM, GLEAM, 0.6),
    )


def dice():
    pips = [circle(x, y, 3.6, OUTLINE) for x in (-11, 11) for y in (-11, 11)]
    face = [rect(-22, -22, 44, 44, rounded(PAPER), OUTLINE, 2, r=9), pips, circle(0, 0, 5, RED[1])]
    return Sprite(88, 88, place(44, 44, medallion(42, GREEN), place(0, 0, face, turn=14, scale=0.92)))


def roller(y):
    return [
        rect(18, y - 12, SCROLL_WIDTH - 36, 24, linear(*WOOD), OUTLINE, 2, r=4),
        mirrored(SCROLL_WIDTH, rect(3, y - 16, 26, 32, GILT, OUTLINE, 2, r=8)),
    ]


def hanging_scroll():
    width, height, middle = SCROLL_WIDTH, SCROLL_HEIGHT, SCROLL_WIDTH / 2
    mist = ("#fffaf0", PAPER[0], PAPER[2])
    return Sprite(
        width,
        height,
        soft_shadow(36, 24, width - 72, height - 44, 4, spread=12),
        rect(36, 20, width - 72, height - 40, linear(RED[1], RED[2]), OUTLINE, 2),
        [line(key_fret(52, y, width - 104, 14), AMBER[0], 1.6, opacity=0.75) for y in (42, height - 56)],
        rect(52, 66, width - 104, height - 132, linear(*PAPER), UMBER, 2),
        circle(middle, 244, 138, linear("#f6b877", "#e9754a"), opacity=0.55),
        glow(middle, 244, 150, GLEAM, 0.6),
        path("M53 370Q90 290 124 356Q170 310 220 390Q280 320 312 352Q352 276 387 360V470H53Z", BLUE[1], opacity=0.22),
        place(126, 112, cloud(mist, "#c39a62"), scale=0.55),
        place(326, 150, cloud(mist, "#c39a62"), scale=(-0.45, 0.45)),
        roller(18),
        roller(height - 18),
        mirrored(width, place(16, 34, tassel(70))),
    )


def sprites():
    for name, tone in LAMPS.items():
        yield f"Server_{name}", Sprite(32, 32, jewel(16, 16, 12, tone))
    yield "server_new", new_mark()
    yield "w_male", kind("男", BLUE)
    yield "w_female", kind("女", RED)
    yield "btn_dice", dice()
    yield "role_scroll", hanging_scroll()
