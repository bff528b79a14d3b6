"""The events, achievements and sign-in: the events' tabs, their marks and the captions drawn on buttons."""

from glyphs import glyph
from groups.icons import diamond
from groups.marks import stamp
from ornament import shaded, solid, sparkle
from palette import AMBER, BLACK, BLUE, GILT, GREEN, OUTLINE, PAPER, RED, SOOT, VIOLET
from svg import Sprite, circle, line, notched, path, place

FOLDER = "Events"

# The events' tabs by id: the caption and the lacquer.
_TABS = {
    0: ("礼包码", BLUE),
    1: ("连登", RED),
    2: ("竞技", RED),
    3: ("招募", VIOLET),
    4: ("红包", RED),
    5: ("探索", GREEN),
    6: ("兑换", AMBER),
    7: ("挂机", GREEN),
    8: ("收集", VIOLET),
    9: ("送礼", RED),
    10: ("讨伐", SOOT),
    12: ("回归", BLUE),
}


def caption(text, x, y, size, face=PAPER[0], edge=OUTLINE):
    """Characters side by side about (x, y), light on a dark edge."""
    shapes = []
    first = x - size * (len(text) - 1) / 2
    for index, character in enumerate(text):
        outline = glyph(character, first + index * size, y, size)
        shapes += [path(outline, edge, edge, size / 7), path(outline, face, face, 0.6)]
    return shapes


def tab(text, tone):
    size = 26 if len(text) < 3 else 22
    return Sprite(
        92,
        72,
        path(notched(3, 5, 88, 66, 10), BLACK, opacity=0.3),
        solid(notched(2, 2, 88, 66, 10), GILT, 1.6),
        path(notched(6, 6, 80, 58, 8), shaded(tone), OUTLINE, 1),
        line(notched(9, 9, 74, 52, 7), tone[0], 1, opacity=0.5),
        caption(text, 46, 36, size),
    )


def title(text, face, edge):
    """The caption of a button, drawn on nothing: a button of the kit lies under it."""
    return Sprite(112, 40, caption(text, 56, 20, 30, face, edge))


def collection_mark(done):
    tone = GREEN if done else SOOT
    tick = "M-8 0L-2 7L9 -7" if done else "M-6 -6L6 6M6 -6L-6 6"
    return Sprite(
        32,
        32,
        place(
            16,
            16,
            circle(0, 0, 14, GILT, OUTLINE, 1.2),
            circle(0, 0, 11, shaded(tone)),
            line(tick, PAPER[0], 3.4),
        ),
    )


def sprites():
    for actId, (text, tone) in _TABS.items():
        yield f"Act_{actId}", tab(text, tone)
    yield "diamand", Sprite(96, 96, place(48, 48, diamond(), sparkle(28, -28, 9)))
    yield "w_gain", title("领取", "#4a2408", AMBER[0])
    yield "w_got", title("已领", PAPER[0], OUTLINE)
    yield "Sign", title("签到", PAPER[0], OUTLINE)
    yield "Signed", title("已签", PAPER[0], OUTLINE)
    yield "act_CollectYes", collection_mark(True)
    yield "act_CollectNo", collection_mark(False)
    yield "signed_mark", Sprite(40, 40, place(20, 20, stamp(36), caption("签", 0, 0, 22, PAPER[0], RED[2])))
