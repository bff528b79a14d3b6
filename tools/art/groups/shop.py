"""The bag, the role and the shop: their tabs, the empty slot and the captions drawn on the put-on button."""

from groups.controls import tab
from groups.events import title
from palette import GILT, OLD_BRONZE, OUTLINE, PAPER, RED, SOOT
from svg import Sprite

FOLDER = "Shop"


def sprites():
    yield "prop_tabNormalBG", Sprite(160, 64, tab(SOOT, OLD_BRONZE, 6), slices=(38, 28, 38, 20))
    yield "prop_tabChoseBG", Sprite(160, 64, tab(RED, GILT, 1), slices=(38, 28, 38, 20))
    # An empty slot shows nothing over its frame.
    yield "ClickEquip", title("装备", PAPER[0], OUTLINE)
    yield "Equipped", title("已装备", PAPER[0], OUTLINE)
