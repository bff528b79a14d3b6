#!/usr/bin/env python3
"""Writes a portrait of every skin into assets/Sprites/Heroes, from the figures' own pieces."""

import math
import re
import xml.etree.ElementTree as ET
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FIGURES = ASSETS / "Figures"
PORTRAITS = ASSETS / "Sprites" / "Heroes"

# The bust, back to front: where each group of slots sits, measured from the neck with y down.
HAND = (50, 31)
BACK = (-4, 1)
WEAPON_TURN, WEAPON_SCALE = 4, 0.92


def held(x):
    """The weapon's transform, its hand at x."""
    return f"translate({round(x, 1):g} {HAND[1]}) rotate({WEAPON_TURN}) scale({str(WEAPON_SCALE).lstrip('0')})"


BUST = [
    (f"translate({BACK[0]} {BACK[1]})", "back"),
    ("translate(-20 -70)", "tail"),
    (held(HAND[0]), "weapon"),
    ("translate(21 11) rotate(-24) scale(1.1)", "arm"),
    ("translate(0 58) scale(1.1)", "body"),
    ("translate(-22 11) rotate(16) scale(1.1)", "arm"),
    ("translate(0 0)", "face mark eyes brows beard mouth visor hair hat"),
]
VIEW_BOX = "-73 -119 152 152"
# How far inside the portrait's edges a weapon and what is worn on the back stay.
WEAPON_MARGIN = 6

# What a colour is mixed with, and how much, for each shade; FigureArt.cpp holds the same numbers.
SHADES = {"": ((0, 0, 0), 0), "-light": ((255, 250, 235), 0.3), "-dark": ((50, 16, 40), 0.36)}


def read_skins():
    """Yields (name, pieces by slot, colours by name), with each skin's looks applied."""
    root = ET.parse(FIGURES / "Skins.xml").getroot()
    looks = {look.get("name"): look for look in root.iter("look")}
    for skin in root.iter("skin"):
        pieces, colours = {}, {}
        for source in [looks[name] for name in skin.get("looks").split()] + [skin]:
            pieces.update(source.attrib)
            for element in source.iter("colours"):
                colours.update(element.attrib)
        yield skin.get("name"), pieces, colours


def paint(markup, colours):
    def shade(match):
        towards, amount = SHADES[match[2] or ""]
        base = bytes.fromhex(colours[match[1]][1:])
        return "#" + bytes(round(a + (b - a) * amount) for a, b in zip(base, towards)).hex()

    return re.sub(r"var\(--(\w+)(-light|-dark)?\)", shade, markup)


def read_piece(slot, name):
    """Returns the piece's gradients and its drawing."""
    text = (FIGURES / "Pieces" / slot / f"{name}.svg").read_text()
    drawing = text[text.index("<g ") : text.rindex("</svg>")]
    return re.findall(r"<linearGradient.*\n", text), drawing


def weapon_right(name):
    """Where the far side of a weapon comes in the bust, from the corners of its piece's view box."""
    text = (FIGURES / "Pieces" / "weapon" / f"{name}.svg").read_text()
    left, top, width, height = (float(v) for v in re.search(r'viewBox="([^"]+)"', text)[1].split())
    turn = math.radians(WEAPON_TURN)
    return HAND[0] + WEAPON_SCALE * max(x * math.cos(turn) - y * math.sin(turn)
                                        for x in (left, left + width) for y in (top, top + height))


def back_left(name):
    """Where the near side of what is worn on the back comes in the bust."""
    text = (FIGURES / "Pieces" / "back" / f"{name}.svg").read_text()
    return BACK[0] + float(re.search(r'viewBox="([^"]+)"', text)[1].split()[0])


def bust(pieces):
    """The bust, with a long weapon held further in and wide banners on the back moved in, so that neither is cut by
    the portrait's edge."""
    left, _, width, _ = (float(v) for v in VIEW_BOX.split())
    weapon = weapon_right(pieces["weapon"]) - (left + width - WEAPON_MARGIN) if pieces.get("weapon") else 0
    back = left + WEAPON_MARGIN - back_left(pieces["back"]) if pieces.get("back") else 0
    moved = {
        "weapon": held(HAND[0] - weapon) if weapon > 0 else None,
        "back": f"translate({round(BACK[0] + back, 1):g} {BACK[1]})" if back > 0 else None,
    }
    return [(moved.get(slots) or transform, slots) for transform, slots in BUST]


def compose(groups, pieces, colours, view_box, size):
    gradients, drawing = set(), ""
    for transform, slots in groups:
        worn = [read_piece(slot, pieces[slot]) for slot in slots.split() if pieces.get(slot)]
        if worn:
            gradients.update(gradient for own, _ in worn for gradient in own)
            drawing += f'<g transform="{transform}">\n{"".join(part for _, part in worn)}</g>\n'
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="{view_box}">'
    return paint(f'{head}\n<defs>\n{"".join(sorted(gradients))}</defs>\n{drawing}</svg>\n', colours)


def main():
    PORTRAITS.mkdir(parents=True, exist_ok=True)
    for name, pieces, colours in read_skins():
        (PORTRAITS / f"{name}.svg").write_text(compose(bust(pieces), pieces, colours, VIEW_BOX, 96))


if __name__ == "__main__":
    main()
