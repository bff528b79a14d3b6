"""The part of SVG that the game's rasteriser draws.

Shapes are strings; wherever shapes are taken, nested lists and generators of them will do. A gradient is a
paint that carries its own definition, so it can be kept in a constant and used in any sprite.
"""

import math
import re


def num(value, digits=1):
    return f"{round(value, digits) + 0:g}"


def joined(shapes):
    return shapes if isinstance(shapes, str) else "".join(joined(shape) for shape in shapes)


class Sprite:
    """A picture in UI units; `slices` is (left, top, right, bottom) for one that stretches."""

    def __init__(self, width, height, *shapes, slices=None):
        self.width, self.height, self.slices = width, height, slices
        self.body = joined(shapes)

    def document(self):
        ids = {}
        body = re.sub("«(.*?)»", lambda found: f"url(#g{ids.setdefault(found[1], len(ids))})", self.body)
        defs = "".join(text.replace(" ", f' id="g{index}" ', 1) + "\n" for text, index in ids.items())
        slices = f' data-slice="{" ".join(map(str, self.slices))}"' if self.slices else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}"{slices}>\n<defs>\n{defs}</defs>\n{body}</svg>\n'
        )


# Paints. A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity).


def _gradient(tag, geometry, stops):
    text = ""
    for index, stop in enumerate(stops):
        offset, colour, *alpha = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        opacity = f' stop-opacity="{num(alpha[0], 2)}"' if alpha else ""
        text += f'<stop offset="{num(offset, 3)}" stop-color="{colour}"{opacity}/>'
    return f"«<{tag} {geometry}>{text}</{tag}>»"


def linear(*stops, start=(0, 0), end=(0, 100)):
    """Top to bottom, or between two points given in percent of the shape's bounds."""
    return _gradient("linearGradient", f'x1="{start[0]}%" y1="{start[1]}%" x2="{end[0]}%" y2="{end[1]}%"', stops)


def across(*stops):
    return linear(*stops, end=(100, 0))


def diagonal(*stops):
    return linear(*stops, end=(100, 100))


def radial(*stops, at=(50, 50), reach=50):
    """Always round, whatever the shape's bounds; see glow() for an oval."""
    return _gradient("radialGradient", f'cx="{at[0]}%" cy="{at[1]}%" r="{reach}%"', stops)


def fade(colour, *opacities):
    """Evenly spread stops of one colour."""
    return [(index / (len(opacities) - 1), colour, alpha) for index, alpha in enumerate(opacities)]


# Shapes. All take fill, stroke, width (of the stroke) and opacity.


def _shape(tag, geometry, fill="none", stroke=None, width=1, opacity=1, cap="round"):
    style = f'fill="{fill}"'
    if stroke:
        join = "round" if cap == "round" else "miter"
        style += f' stroke="{stroke}" stroke-width="{num(width, 2)}" stroke-linejoin="{join}" stroke-linecap="{cap}"'
    if opacity != 1:
        style += f' opacity="{num(opacity, 2)}"'
    return f"<{tag} {geometry} {style}/>\n"


def path(outline, *style, **named):
    short = re.sub(r"\d+\.\d{3,}(e-\d+)?", lambda found: num(float(found[0])), outline)
    return _shape("path", f'd="{short}"', *style, **named)


def line(outline, colour, width=1, **named):
    return path(outline, "none", colour, width, **named)


def rect(x, y, w, h, *style, r=0, **named):
    corner = f' rx="{num(r)}"' if r else ""
    return _shape("rect", f'x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner}', *style, **named)


def circle(x, y, r, *style, **named):
    return _shape("circle", f'cx="{num(x)}" cy="{num(y)}" r="{num(r)}"', *style, **named)


def ellipse(x, y, rx, ry, *style, **named):
    return _shape("ellipse", f'cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}"', *style, **named)


def place(x, y, *shapes, scale=1, turn=0):
    """Moves shapes to (x, y), turned clockwise in degrees; `scale` is a number or an (x, y) pair."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({num(x)} {num(y)})"
    if turn:
        transform += f" rotate({num(turn)})"
    if (sx, sy) != (1, 1):
        transform += f" scale({num(sx, 3)} {num(sy, 3)})"
    return f'<g transform="{transform}">\n{joined(shapes)}</g>\n'


def mirrored(width, *shapes):
    """The shapes and their mirror image in a picture of that width (0 mirrors about the origin)."""
    body = joined(shapes)
    return body + place(width, 0, body, scale=(-1, 1))


def cornered(width, height, *shapes):
    """Shapes drawn for the top left corner, in all four."""
    top = mirrored(width, *shapes)
    return top + place(0, height, top, scale=(1, -1))


def around(count, *shapes, start=0):
    """Copies turned evenly about the origin."""
    body = joined(shapes)
    return [place(0, 0, body, turn=start + 360 * index / count) for index in range(count)]


def _outline(tag, geometry):
    """Any shape as a path; a rectangle loses its rounding."""
    values = re.findall('"(.*?)"', geometry)
    if tag == "path":
        return values[0]
    x, y, a, b = map(float, (values + values[-1:])[:4])
    if tag == "rect":
        return f"M{x:g} {y:g}h{a:g}v{b:g}h{-a:g}Z"
    return f"M{num(x - a)} {y:g}a{a:g} {b:g} 0 0 1 {2 * a:g} 0a{a:g} {b:g} 0 0 1 {-2 * a:g} 0Z"


def batched(*shapes):
    """Joins ungrouped shapes of one style into one path, in the order in which the styles first appear.

    The rasteriser walks the whole picture for each shape, so many small ones are slow. A gradient spans the batch.
    """
    batches = {}
    for text in joined(shapes).splitlines():
        tag, geometry, style = re.fullmatch(r"<(\w+) (.*?) (fill=.*)/>", text).groups()
        batches[style] = batches.get(style, "") + _outline(tag, geometry)
    return "".join(f'<path d="{outline}" {style}/>\n' for style, outline in batches.items())


def glow(x, y, rx, colour, strength=1, ry=None):
    paint = radial(*fade(colour, strength, strength * 0.72, strength * 0.34, strength * 0.1, 0))
    return place(x, y, circle(0, 0, rx, paint), scale=(1, (ry or rx) / rx))


# Outlines, for path() and line().


def polar(radius, degrees, x=0, y=0):
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def through(points, close=True):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + ("Z" if close else "")


def smooth(points):
    """An open curve from the first point to the last that rounds off those between."""
    text = f"M{num(points[0][0])} {num(points[0][1])}"
    for (x, y), (nx, ny) in zip(points[1:], points[2:]):
        text += f"Q{num(x)} {num(y)} {num((x + nx) / 2)} {num((y + ny) / 2)}"
    return text + f"L{num(points[-1][0])} {num(points[-1][1])}"


def chamfered(x, y, w, h, cut):
    c = cut
    return f"M{x + c} {y}H{x + w - c}l{c} {c}V{y + h - c}l{-c} {c}H{x + c}l{-c} {-c}V{y + c}Z"


def notched(x, y, w, h, r):
    """A box whose corners are bitten out, as on a lacquer tray."""
    return (
        f"M{x + r} {y}H{x + w - r}q0 {r} {r} {r}V{y + h - r}q{-r} 0 {-r} {r}"
        f"H{x + r}q0 {-r} {-r} {-r}V{y + r}q{r} 0 {r} {-r}Z"
    )


def starred(points, outer, inner, x=0, y=0):
    return through(polar(inner if i % 2 else outer, 180 * i / points - 90, x, y) for i in range(2 * points))


def spiral(x, y, radius, turns=1.5, start=0, way=1):
    """Winds inwards from the angle `start`, clockwise unless `way` is -1."""
    steps = int(turns * 10)
    return smooth([polar(radius * (1 - 0.85 * i / steps), start + way * 36 * i, x, y) for i in range(steps + 1)])
