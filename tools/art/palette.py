"""The game's colours and materials: ink, lacquer and bronze."""

from svg import linear

INK = "#1d1a17"
LACQUER = "#9c2f25"
BRONZE = "#d2a955"
PARCHMENT = "#efe2c4"
JADE = "#3f8a6e"
DUSK = "#2c4257"

WHITE = "#ffffff"
BLACK = "#000000"
OUTLINE = "#26140b"
GLEAM = "#fff3c8"
UMBER = "#6b431a"

# Tones: (light, body, dark) of one material.
RED = ("#ee7550", "#b5342a", "#621512")
AMBER = ("#ffe28c", "#e2a233", "#96560f")
GREEN = ("#8fdcb0", "#35916c", "#144636")
BLUE = ("#86bfe6", "#34699c", "#172f4e")
VIOLET = ("#d3a0f2", "#8146b4", "#361a58")
GREY = ("#b4b0a8", "#7b7872", "#45433f")
WOOD = ("#b57c45", "#7c4a25", "#422410")
SOOT = ("#54423a", "#2e231f", "#17110f")
PAPER = ("#fdf6e0", PARCHMENT, "#cdb483")

# Qualities 1 to 6.
QUALITIES = (("#e6e4dc", "#94958f", "#474a4b"), GREEN, BLUE, VIOLET, AMBER, ("#fff2a8", "#f58a1f", "#a51f12"))

GILT = linear("#fff4c6", (0.3, "#e9c46e"), (0.55, "#b9863a"), (0.75, "#e2bb66"), (1, "#8a5d22"))
GOLD = linear("#fff8d2", (0.4, "#f7cf62"), (1, "#c07f22"))
OLD_BRONZE = linear("#c9a561", "#8c6631", "#5d3f1b")
SILVER = linear("#ffffff", (0.35, "#d5dde4"), (0.6, "#8f9ca9"), (0.8, "#c9d2da"), (1, "#6b7784"))
COPPER = linear("#ffd9b4", (0.35, "#dd9760"), (0.6, "#a05a2c"), (0.8, "#cf8752"), (1, "#743a19"))
PEWTER = linear("#c9c6bf", "#8b8882", "#5c5a56")


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def tinted(tone, colour, share):
    return tuple(mix(shade, colour, share) for shade in tone)
