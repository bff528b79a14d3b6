#!/usr/bin/env python3
"""Lays the journeys' pictures of every screen side by side, so that their looks can be compared at a glance.

    ANNALS_ALBUM=album/640x960 ANNALS_ALBUM_SIZE=640x960 build/dev/bin/journeys
    tools/figures/sheets.py sheets/short album/640x960
    tools/figures/sheets.py sheets/sizes album/640x960 album/640x1386 album/1280x1920 album/1280x2772 --rows 3

With one album a sheet holds columns × rows pictures. With several, each row is one picture as each album has it,
scaled to the same height, so that the sizes and scales of a screen stand next to each other.
"""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw

CAPTION = 18
GAP = 4
INK = (29, 26, 23)
PARCHMENT = (239, 226, 196)


def scaled(path, width=None, height=None):
    picture = Image.open(path).convert("RGB")
    if width:
        return picture.resize((width, round(picture.height * width / picture.width)))
    return picture.resize((round(picture.width * height / picture.height), height))


def readable(path):
    """Whether the picture is whole: one that a journey was still writing is left out, and named."""
    try:
        Image.open(path).load()
        return True
    except OSError:
        print(f"left out: {path}")
        return False


def lay_out(cells, columns):
    """Pastes rows of (caption, picture) cells on one sheet."""
    rows = [cells[first : first + columns] for first in range(0, len(cells), columns)]
    heights = [max(picture.height for _, picture in row) + CAPTION + GAP for row in rows]
    widths = [sum(picture.width + GAP for _, picture in row) for row in rows]
    sheet = Image.new("RGB", (max(widths), sum(heights)), INK)
    draw = ImageDraw.Draw(sheet)
    y = 0
    for row, height in zip(rows, heights):
        x = 0
        for caption, picture in row:
            sheet.paste(picture, (x, y + CAPTION))
            draw.text((x + 4, y + 2), caption, fill=PARCHMENT)
            x += picture.width + GAP
        y += height
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("prefix", help="the sheets are <prefix>-01.png and on")
    parser.add_argument("albums", type=Path, nargs="+")
    parser.add_argument("--columns", type=int, default=6)
    parser.add_argument("--rows", type=int, default=2)
    parser.add_argument("--width", type=int, default=320, help="of a picture, with one album")
    parser.add_argument("--height", type=int, default=480, help="of a picture, with several albums")
    parser.add_argument("--match", default="*")
    arguments = parser.parse_args()

    names = sorted(path.name for path in arguments.albums[0].glob(f"{arguments.match}.png") if readable(path))
    if len(arguments.albums) == 1:
        columns = arguments.columns
        cells = [(Path(name).stem, lambda name=name: scaled(arguments.albums[0] / name, width=arguments.width))
                 for name in names]
    else:
        columns = len(arguments.albums)
        # Only the pictures that every album has, so that each row is whole.
        shared = [name for name in names if all((album / name).exists() and readable(album / name)
                                                for album in arguments.albums)]
        cells = [(f"{Path(name).stem} {album.name}",
                  lambda name=name, album=album: scaled(album / name, height=arguments.height))
                 for name in shared for album in arguments.albums]
    per_sheet = columns * arguments.rows
    for number, first in enumerate(range(0, len(cells), per_sheet), 1):
        batch = [(caption, make()) for caption, make in cells[first : first + per_sheet]]
        file = f"{arguments.prefix}-{number:02d}.png"
        lay_out(batch, columns).save(file)
        print(file)


if __name__ == "__main__":
    main()
