#!/usr/bin/env python3
"""Writes a portrait of every skin into assets/Sprites/Heroes, from the figures' own pieces."""

import re
import xml.etree.ElementTree as ET
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FIGURES = ASSETS / "Figures"
PORTRAITS = ASSETS / "Sprites" / "Heroes"

# The bust, back to front: where each group of slots sits, measured from the neck with y down.
BUST = [
    ("translate(-4 1)", "back"),
    ("translate(-20 -70)", "tail"),
    ("translate(50 31) rotate(4) scale(.92)", "weapon"),
    ("translate(21 11) rotate(-24) scale(1.1)", "arm"),
    ("translate(0 58) scale(1.1)", "body"),
    ("translate(-22 11) rotate(16) scale(1.1)", "arm"),
    ("translate(0 0)", "face mark eyes brows beard mouth visor hair hat"),
]
VIEW_BOX = "-73 -119 152 152"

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
        (PORTRAITS / f"{name}.svg").write_text(compose(BUST, pieces, colours, VIEW_BOX, 96))


if __name__ == "__main__":
    main()
