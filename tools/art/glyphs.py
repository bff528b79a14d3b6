"""Outlines of characters from the game's typeface (LXGW WenKai, Open Font License), as the rasteriser has no text."""

import functools
import struct
import subprocess
import sys
from pathlib import Path

from svg import num

FAMILY = "LXGW WenKai"
ON_CURVE, REPEAT = 1, 8


class _Font:
    """Reads the simple glyphs of a TrueType file."""

    def __init__(self, data):
        self.data = data
        entries = (self.read("4sII", 12 + 16 * i) for i in range(self.read("H", 4)[0]))
        self.tables = {tag.decode(): offset for tag, _, offset in entries}
        self.em = self.read("H", self.tables["head"] + 18)[0]

    def read(self, layout, offset):
        return struct.unpack_from(">" + layout, self.data, offset)

    def index(self, character):
        cmap = self.tables["cmap"]
        maps = (cmap + self.read("I", cmap + 8 + 8 * i)[0] for i in range(self.read("H", cmap + 2)[0]))
        ranges = next(at for at in maps if self.read("H", at)[0] == 12)
        for i in range(self.read("I", ranges + 12)[0]):
            first, last, glyph = self.read("III", ranges + 16 + 12 * i)
            if first <= ord(character) <= last:
                return glyph + ord(character) - first
        raise ValueError(f"{FAMILY} has no {character}")

    def contours(self, character):
        """Lists of (x, y, on the curve) about the character's centre, in ems with y down."""
        at = self.tables["glyf"] + self.read("I", self.tables["loca"] + 4 * self.index(character))[0]
        count, left, bottom, right, top = self.read("5h", at)
        if count < 0:
            raise ValueError(f"{character} is a composite glyph")
        *ends, hints = self.read(f"{count + 1}H", at + 10)
        at += 12 + 2 * count + hints
        flags = []
        while len(flags) <= ends[-1]:
            flag, more = self.read("BB", at)
            flags += [flag] * (1 + more if flag & REPEAT else 1)
            at += 2 if flag & REPEAT else 1
        xs, at = self.coordinates(flags, at, short=2, same=16)
        ys, at = self.coordinates(flags, at, short=4, same=32)
        points = [
            ((x - (left + right) / 2) / self.em, ((top + bottom) / 2 - y) / self.em, flag & ON_CURVE)
            for x, y, flag in zip(xs, ys, flags)
        ]
        return [points[start + 1 : end + 1] for start, end in zip([-1] + ends, ends)]

    def coordinates(self, flags, at, short, same):
        values, value = [], 0
        for flag in flags:
            if flag & short:
                value += self.data[at] if flag & same else -self.data[at]
                at += 1
            elif not flag & same:
                value += self.read("h", at)[0]
                at += 2
            values.append(value)
        return values, at


@functools.cache
def _font():
    found = subprocess.run(["fc-list", "-f", "%{file}\n", f"{FAMILY}:bold"], capture_output=True, text=True).stdout
    if not found:
        sys.exit(f"the typeface {FAMILY} is not installed (package fonts-lxgw-wenkai)")
    return _Font(Path(min(found.splitlines())).read_bytes())


def glyph(character, x, y, size):
    """The outline of one character centred on (x, y), for path()."""

    def spot(point, neighbour=None):
        # Between two control points lies an implied point of the curve.
        if neighbour and not point[2]:
            point = ((point[0] + neighbour[0]) / 2, (point[1] + neighbour[1]) / 2)
        return f"{num(x + point[0] * size)} {num(y + point[1] * size)}"

    text = ""
    for points in _font().contours(character):
        text += "M" + spot(points[-1], points[0])
        for before, point, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
            if not point[2]:
                text += f"Q{spot(point)} {spot(after, point)}"
            elif before[2]:
                text += "L" + spot(point)
        text += "Z"
    return text
