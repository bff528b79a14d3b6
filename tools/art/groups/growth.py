"""The growth screen's buttons, tabs, cost icons and the captions of its row buttons."""

from groups.controls import button, tab
from groups.events import title
from groups.icons import book, gold
from palette import AMBER, GILT, GREEN, GREY, OUTLINE, PAPER, PEWTER, RED, SOOT, OLD_BRONZE
from svg import Sprite, place

FOLDER = "Growth"


def icon(*shapes):
    return Sprite(96, 96, place(48, 48, *shapes))


def sprites():
    for name, tone in (("btnSuperYellow", AMBER), ("btnSuperGreen", GREEN)):
        yield name, button(tone)
        yield f"{name}_pressed", button(tone, pressed=True)
        yield f"{name}_disabled", button(GREY, PEWTER)
    yield "gold", icon(gold())
    yield "experience", icon(book())
    yield "wUpgrade", title("升级", "#4a2408", AMBER[0])
    yield "juexing", title("觉醒", PAPER[0], OUTLINE)
