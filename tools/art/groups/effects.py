"""Light, strokes and motes for the battle's effects. They are drawn near white, for the effects to tint."""

from palette import WHITE
from svg import Sprite, circle, fade, glow, path, place, polar, radial, starred, through

FOLDER = "Effects"
WARM = "#fff6dc"


def _spark():
    return [glow(32, 32, 30, WARM, 0.8), path(starred(4, 30, 5, 32, 32), WHITE), circle(32, 32, 6, WHITE)]


def _arc():
    outer = [polar(70, angle, 80, 78) for angle in range(200, 341, 10)]
    inner = [polar(52, angle, 80, 92) for angle in range(340, 199, -10)]
    return path(through(outer + inner), radial(*fade(WHITE, 1, 0.9, 0.2), at=(50, 90), reach=60))


def _ring():
    return [
        circle(64, 64, 56, "none", WHITE, 10, opacity=0.9),
        circle(64, 64, 46, "none", WARM, 4, opacity=0.5),
    ]


def _streak():
    return path("M0 8Q40 2 96 8Q40 14 0 8Z", WHITE)


def _plus():
    return [glow(24, 24, 22, WARM, 0.6), path("M19 6H29V19H42V29H29V42H19V29H6V19H19Z", WHITE)]


def _note():
    return [
        circle(16, 38, 8, WHITE),
        path("M22 38V6L40 11V19L26 15V38Z", WHITE),
    ]


def _leaf():
    return path("M2 16Q24 -6 46 16Q24 38 2 16Z", WHITE)


def _bolt():
    return path("M30 0L8 52H24L14 96L42 36H26L38 0Z", WHITE)


def sprites():
    yield "fx_spark", Sprite(64, 64, _spark())
    yield "fx_arc", Sprite(160, 96, _arc())
    yield "fx_ring", Sprite(128, 128, _ring())
    yield "fx_puff", Sprite(64, 64, glow(32, 32, 32, WHITE, 0.9))
    yield "fx_streak", Sprite(96, 16, _streak())
    yield "fx_plus", Sprite(48, 48, _plus())
    yield "fx_note", Sprite(48, 48, place(0, 0, _note()))
    yield "fx_leaf", Sprite(48, 32, _leaf())
    yield "fx_bolt", Sprite(48, 96, _bolt())
