"""The kit's controls: buttons, tabs, check boxes and progress bars."""

from glyphs import glyph
from ornament import embossed, inner_shadow, jewel, medallion, scroll, shaded, solid, wire
from palette import (
    AMBER,
    BLACK,
    BLUE,
    BRONZE,
    GILT,
    GLEAM,
    GOLD,
    GREEN,
    GREY,
    OLD_BRONZE,
    OUTLINE,
    PEWTER,
    RED,
    SOOT,
    WHITE,
    mix,
    tinted,
)
from svg import Sprite, across, fade, line, linear, mirrored, notched, path, place, rect, spiral

FOLDER = "Kit"
TONES = {"red": RED, "gold": AMBER, "jade": GREEN, "blue": BLUE}


def button(tone, metal=GILT, pressed=False):
    light, body, dark = tinted(tone, BLACK, 0.2) if pressed else tone
    face = linear(dark, (0.35, body), (1, body)) if pressed else linear(light, (0.42, body), (1, mix(body, dark, 0.8)))
    curls = spiral(22, 26, 7, 1.4, 110) + spiral(22, 42, 7, 1.4, 250, -1)
    return Sprite(
        200,
        72,
        path(notched(2, 7, 196, 64, 11), BLACK, opacity=0.35),
        place(
            0,
            2 if pressed else 0,
            solid(notched(2, 2, 196, 64, 11), metal, 1.8),
            path(notched(7, 7, 186, 54, 10), face, OUTLINE, 1.3),
            "" if pressed else path("M19 9H181Q182 18 191 19V31H9V19Q18 18 19 9Z", linear(*fade(WHITE, 0.3, 0.03))),
            line(notched(10, 10, 180, 48, 9.5), light, 1, opacity=0.55),
            mirrored(200, place(0, 1, line(curls, dark, 1.8, opacity=0.5)), line(curls, light, 1.5, opacity=0.6)),
            mirrored(200, solid("M1 34L7 26L13 34L7 42Z", metal, 1.2)),
        ),
        slices=(34, 0, 34, 0),
    )


def round_button(size, tone, *sign):
    return Sprite(size, size, place(size / 2, size / 2 - 1, medallion(size / 2 - 3, tone), sign))


def tab(tone, metal, top):
    def outline(inset):
        left, right, y = 2 + inset, 158 - inset, top + inset
        return f"M{left} 64V{y + 20}q0 -9 8 -10q2 -10 13 -10H{right - 21}q11 0 13 10q8 1 8 10V64Z"

    return [
        solid(outline(0), metal, 1.6),
        solid(outline(3.5), shaded(tone), 1),
        line(outline(7), tone[0], 1, opacity=0.5),
        rect(2, 60, 156, 4, metal),
        mirrored(160, place(19, 50, line(scroll(0.5), tone[0], 1.2, opacity=0.6))),
    ]


def bar_fill(tone):
    return Sprite(
        120,
        20,
        rect(0, 0, 120, 20, linear(tone[0], (0.5, tone[1]), (0.85, mix(tone[1], tone[2], 0.6)), (1, tone[1])), r=8),
        rect(4, 2, 112, 6, linear(*fade(WHITE, 0.6, 0.08)), r=3),
        slices=(9, 0, 9, 0),
    )


def sprites():
    for name, tone in TONES.items():
        yield f"btn_{name}", button(tone)
        yield f"btn_{name}_pressed", button(tone, pressed=True)
        yield f"btn_{name}_disabled", button(GREY, PEWTER)
        yield f"bar_{name}", bar_fill(tone)
    yield "bar_back", Sprite(
        128,
        28,
        rect(1, 1, 126, 26, GILT, OUTLINE, 1.4, r=12),
        rect(3.5, 3.5, 121, 21, linear("#080605", "#33271f"), OUTLINE, r=9.5),
        slices=(14, 0, 14, 0),
    )

    # A list's scroll bar: a dark groove and a gilt thumb, both stretched along their length.
    yield "scroll_track", Sprite(
        14,
        64,
        rect(1, 1, 12, 62, linear("#080605", "#33271f"), OUTLINE, 1.2, r=6),
        slices=(0, 7, 0, 7),
    )
    yield "scroll_thumb", Sprite(
        14,
        64,
        rect(1.5, 1.5, 11, 61, across("#8a5d22", (0.3, "#e9c46e"), (0.5, "#fff4c6"), (0.75, "#e2bb66"), (1, "#8a5d22")), OUTLINE, 1.2, r=5.5),
        rect(4, 5, 3, 54, linear(*fade(WHITE, 0.5, 0.1)), r=1.5),
        slices=(0, 7, 0, 7),
    )

    back = "M-21 -4L-4 -19V-10C14 -11 23 2 15 19C14 7 7 2 -4 3V11Z"
    yield "btn_round", round_button(96, RED)
    yield "btn_close", round_button(64, RED, wire("M-9 -9L9 9M9 -9L-9 9", width=5.5))
    yield "btn_back", round_button(80, RED, embossed(back))
    yield "btn_plus", round_button(56, GREEN, wire("M-10 0H10M0 -10V10", width=5.5))
    yield "btn_minus", round_button(56, RED, embossed("M-12 -3H12V3H-12Z"))
    yield "btn_help", round_button(56, BLUE, embossed(glyph("?", 0, 0, 38)), line(glyph("?", 0, 0, 38), GOLD, 1))
    yield "btn_arrow", Sprite(
        56,
        72,
        embossed("M8 5Q28 25 52 35Q28 45 8 65Q13 48 22 35Q13 22 8 5Z", GILT),
        path("M16 18Q28 29 42 35Q28 41 16 52Q20 43 27 35Q20 27 16 18Z", shaded(RED), OUTLINE),
        jewel(10, 35, 3.6, GREEN),
    )

    yield "tab", Sprite(160, 64, tab(SOOT, OLD_BRONZE, 6), slices=(38, 28, 38, 20))
    yield "tab_on", Sprite(160, 64, tab(RED, GILT, 1), slices=(38, 28, 38, 20))
    yield "check_box", Sprite(
        48,
        48,
        solid(notched(3, 3, 42, 42, 6), GILT, 1.6),
        rect(8, 8, 32, 32, linear(SOOT[2], SOOT[0]), OUTLINE, r=4),
        inner_shadow(8, 8, 32, 32, 6),
        line("M11 41H37", BRONZE),
    )
    yield "check_mark", Sprite(
        48,
        48,
        embossed("M7 24L13 19L21 28Q30 13 43 5L45 9Q31 22 22 41Q15 30 7 24Z", linear("#d8ffd0", "#4cc070")),
        line("M21 31Q30 16 42 8", GLEAM, 1, opacity=0.7),
    )
