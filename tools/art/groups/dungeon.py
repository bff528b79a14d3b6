"""The dungeon: the gate medallions of each chapter, the three strips of the idle fight's march, the chapter list's
stars and the numerals of its chapters."""

import random

from glyphs import glyph
from ornament import embossed, faceted_star, medallion
from palette import AMBER, BLUE, GREEN, GREY, OUTLINE, RED, VIOLET, WOOD, mix
from scenery import hill, house, pagoda, peaks, pine, rock, tuft
from svg import Sprite, batched, ellipse, fade, linear, path, place, rect, smooth

FOLDER = "Dungeon"
CHAPTERS = 54
STRIP = 1280  # two screens wide; the picture repeats after one, so it can scroll for ever
PERIOD = 640
TONES = (RED, BLUE, GREEN, VIOLET, AMBER, WOOD)
NUMERALS = "十一二三四五六七八九"  # the digit 0 stands for ten


def tower(tone):
    """A gate tower on a stone base."""
    return [
        rect(-40, -6, 80, 30, linear("#c4b69c", "#857863"), OUTLINE, 2),
        path("M-14 24v-16a14 14 0 0 1 28 0v16Z", linear("#2c0c0a", RED[1]), OUTLINE, 1.5),
        place(0, -6, house(tone), scale=0.32),
    ]


def building(chapter, tone):
    kind = (chapter - 1) // len(TONES) % 3
    if kind == 0:
        return place(0, 14, house(tone), scale=0.36)
    if kind == 1:
        return place(0, 26, pagoda(tone, 3), scale=0.3)
    return place(0, 6, tower(tone))


def gate(chapter):
    tone = TONES[(chapter - 1) % len(TONES)]
    ground = TONES[(chapter + 2) % len(TONES)]
    return Sprite(
        104,
        104,
        place(
            52,
            52,
            medallion(49, ground),
            ellipse(0, 26, 34, 8, mix(ground[2], "#000000", 0.3), opacity=0.5),
            building(chapter, tone),
        ),
    )


def repeated(shapes):
    """The shapes of one period, again to its left and to its right, so the strip joins up with itself."""
    return [place(x, 0, shapes) for x in (-PERIOD, 0, PERIOD, 2 * PERIOD)]


def far_range():
    rng = random.Random("runmap1")
    haze = "#e6eed0"
    return Sprite(
        STRIP,
        300,
        repeated(
            [
                peaks(rng, 300, "#8fb0b8", haze, (80, 300, 200), (330, 360, 250), (560, 280, 180), detail=False),
                peaks(rng, 300, "#5f8f8a", haze, (200, 260, 150), (470, 240, 130)),
            ]
        ),
    )


def near_hills():
    rng = random.Random("runmap2")
    trees = [place(x, 190 + rng.uniform(-10, 10), pine(rng), scale=rng.uniform(0.35, 0.5)) for x in range(40, 640, 150)]
    return Sprite(
        STRIP,
        220,
        repeated([hill(rng, 120, 220, 18, *fade("#6f9a56", 1, 1, 0.9)), trees]),
    )


def ground():
    rng = random.Random("runmap3")
    tufts = [tuft(x, 40 + rng.uniform(0, 100), rng.uniform(10, 18), "#4f7a36") for x in range(10, 640, 34)]
    stones = [place(x, 130, rock(("#a39a8c", "#7c7468", "#4e4942")), scale=0.5) for x in (120, 430)]
    return Sprite(
        STRIP,
        160,
        repeated(
            [
                path(smooth([(x, 18 + 8 * ((x // 80) % 2)) for x in range(-40, 721, 80)]) + "V160H-40Z",
                    linear("#a6b666", (0.3, "#86a050"), (1, "#4c6a34"))),
                batched(tufts),
                stones,
            ]
        ),
    )


def numeral(digit):
    return Sprite(44, 48, place(22, 24, embossed(glyph(NUMERALS[digit], 0, 1, 40))))


def sprites():
    for chapter in range(1, CHAPTERS + 1):
        yield f"gate{chapter}", gate(chapter)
    yield "runmap1", far_range()
    yield "runmap2", near_hills()
    yield "runmap3", ground()
    yield "starLight", Sprite(40, 40, place(20, 21, faceted_star(18, "#fff6b8", "#f5b12a")))
    yield "starGrey", Sprite(40, 40, place(20, 21, faceted_star(18, GREY[0], GREY[2])))
    for digit in range(10):
        yield f"chapnum{digit}", numeral(digit)
