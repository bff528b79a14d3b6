"""The guild's badges, the tiles of its hall and their signs."""

from glyphs import glyph
from ornament import embossed, jewel, medallion, rounded, shaded, solid
from palette import AMBER, BLUE, GILT, GLEAM, GREEN, GREY, OUTLINE, RED, SOOT, VIOLET, WOOD
from groups.icons import chest_open
from svg import Sprite, circle, ellipse, line, linear, path, place, rect

FOLDER = "Guild"
SHIELD = "M0 -42C14 -36 28 -34 38 -34C38 -4 32 24 0 44C-32 24 -38 -4 -38 -34C-28 -34 -14 -36 0 -42Z"
INNER = "M0 -34C11 -29 22 -27 30 -27C30 -3 25 18 0 35C-25 18 -30 -3 -30 -27C-22 -27 -11 -29 0 -34Z"
# The badge's picture number gives its colours and its character.
BADGES = (
    (RED, "汉"),
    (BLUE, "唐"),
    (GREEN, "虎"),
    (AMBER, "龙"),
    (VIOLET, "凤"),
    (SOOT, "鹰"),
    (RED, "剑"),
    (GREEN, "山"),
    (BLUE, "月"),
    (WOOD, "日"),
    (VIOLET, "星"),
    (AMBER, "盟"),
)
SIGNS = {
    "league_badge": (AMBER, "徽"),
    "league_weal": (RED, "福"),
    "league_hunt": (GREEN, "猎"),
    "league_war": (RED, "战"),
    "league_manage": (BLUE, "令"),
    "league_inbox": (VIOLET, "请"),
    "league_members": (GREEN, "众"),
    "league_soon": (GREY, "待"),
}


def badge(tone, character):
    return Sprite(
        96,
        96,
        place(
            48,
            48,
            path(SHIELD, "#000000", opacity=0.3),
            solid(SHIELD, GILT, 2),
            solid(INNER, shaded(tone), 1.4),
            line(INNER, tone[0], 1, opacity=0.5),
            embossed(glyph(character, 0, 2, 40), GLEAM),
            jewel(0, -36, 3.4, tone),
        ),
    )


def tile(tone, metal):
    """The face of one of the hall's buttons: lacquer in a metal frame."""
    return Sprite(
        176,
        150,
        rect(3, 5, 170, 142, "#000000", r=16, opacity=0.35),
        rect(2, 2, 172, 142, metal, OUTLINE, 2, r=16),
        rect(10, 10, 156, 126, shaded(tone), OUTLINE, 1.2, r=11),
        rect(14, 14, 148, 40, linear((0, "#ffffff", 0.22), (1, "#ffffff", 0)), r=8),
        slices=(40, 40, 40, 40),
    )


def selection():
    ring = [circle(0, 0, 50, "none", AMBER[0], 5), circle(0, 0, 45, "none", AMBER[1], 2)]
    return Sprite(112, 112, place(56, 56, ring, [jewel(x, y, 4, RED) for x, y in ((0, -50), (0, 50), (-50, 0), (50, 0))]))


BOSSES = ((RED, "赤焰兽", "炎"), (BLUE, "玄冰兽", "冰"), (VIOLET, "雷霆兽", "雷"))


def boss(tone, character):
    """A beast's seal: a great medallion with horns."""
    horns = [
        solid("M-40 -52Q-70 -96 -34 -112Q-46 -84 -22 -62Z", GILT, 2),
        solid("M40 -52Q70 -96 34 -112Q46 -84 22 -62Z", GILT, 2),
    ]
    return Sprite(180, 180, place(90, 100, horns, medallion(72, tone), embossed(glyph(character, 0, -2, 84), GLEAM)))


def name_plaque(tone, name):
    letters = [path(glyph(character, -44 + 44 * i, 1, 36), GLEAM, GLEAM, 0.6) for i, character in enumerate(name)]
    return Sprite(
        180,
        56,
        rect(2, 4, 176, 50, "#000000", r=12, opacity=0.35),
        rect(2, 2, 176, 48, GILT, OUTLINE, 2, r=12),
        rect(8, 8, 164, 36, shaded(tone), OUTLINE, 1, r=8),
        place(90, 26, letters),
    )


def sprites():
    for number, (tone, character) in enumerate(BADGES, start=1):
        yield f"LeagueBadge_{number}", badge(tone, character)
    yield "lgBtn", tile(RED, GILT)
    yield "lgBG", tile(GREY, linear("#c9c6bf", "#8b8882", "#5c5a56"))
    yield "SelectedBadge", selection()
    for number, (tone, name, character) in enumerate(BOSSES, start=1):
        yield f"League_HuntBoss_{number}", name_plaque(tone, name)
        yield f"hunt_boss_{number}", boss(tone, character)
    yield "League_ChestOpen", Sprite(96, 96, place(48, 56, chest_open(), scale=1.1))
    for name, tone, character in (("League_PVPWin", RED, "胜"), ("League_PVPLose", GREY, "败")):
        yield name, Sprite(96, 96, place(48, 48, medallion(40, tone), embossed(glyph(character, 0, -1, 46), GLEAM)))
    yield "mapBlock", Sprite(80, 80, rect(2, 2, 76, 76, shaded(SOOT), OUTLINE, 1.5, r=6),
        [circle(x, y, r, GREY[2], opacity=0.8) for x, y, r in ((26, 30, 12), (52, 46, 15), (34, 56, 9))])
    for name, (tone, character) in SIGNS.items():
        yield name, Sprite(96, 96, place(48, 48, medallion(44, tone), embossed(glyph(character, 0, -1, 50), GLEAM)))
