"""Motifs and finishes that the groups share. Those without a position are drawn about the origin: place() them."""

from palette import BLACK, GILT, GLEAM, GOLD, OUTLINE, RED, UMBER, WHITE
from svg import (
    across,
    around,
    circle,
    ellipse,
    fade,
    glow,
    line,
    linear,
    mirrored,
    path,
    place,
    polar,
    radial,
    rect,
    spiral,
    starred,
    through,
)


def shaded(tone):
    """Paint for a flat thing lit from above."""
    return linear(*tone)


def rounded(tone):
    """Paint for a ball or a dome lit from the upper left."""
    return radial(*tone, at=(38, 30), reach=75)


def solid(outline, fill, width=2):
    """A shape with the dark contour that all objects have."""
    return path(outline, fill, OUTLINE, width)


def embossed(outline, fill=GOLD, edge=OUTLINE, width=3, drop=1.5):
    """A raised shape: its contour lies outside the fill, and it casts a small shadow."""
    return [place(0, drop, path(outline, edge, edge, width)), path(outline, edge, edge, width), path(outline, fill)]


def wire(outline, paint=GOLD, width=3, edge=OUTLINE, cap="round"):
    """A raised line."""
    return [line(outline, edge, width + 2.6, cap=cap), line(outline, paint, width, cap=cap)]


def soft_shadow(x, y, w, h, r, spread=6, colour=BLACK, strength=0.1):
    """Rings that fade outwards from a box, standing in for a blur."""
    return [rect(x, y, w, h, "none", colour, 2 * spread * i / 4, r=r, opacity=strength) for i in range(1, 5)]


def inner_shadow(x, y, w, h, depth, colour=BLACK, strength=0.35, r=2):
    """Shade that fades inwards from a box's four edges."""
    stops = fade(colour, strength, strength * 0.3, 0)
    edges = mirrored(w, rect(0, 0, depth, h, across(*stops), r=r)), rect(0, 0, w, depth, linear(*stops), r=r)
    return place(x, y, edges, place(0, h, edges[1], scale=(1, -1)))


def sparkle(x, y, size, colour=WHITE):
    s, k = size, size * 0.12
    points = f"M0 {-s}Q{k} {-k} {s} 0Q{k} {k} 0 {s}Q{-k} {k} {-s} 0Q{-k} {-k} 0 {-s}Z"
    return [glow(x, y, size * 0.8, colour, 0.6), place(x, y, path(points, colour))]


def jewel(x, y, r, tone=RED):
    """A polished stone in a gilt setting."""
    return [
        circle(x, y, r * 1.35, GILT, OUTLINE, 1),
        circle(x, y, r, rounded(tone), UMBER, 0.6),
        circle(x - r * 0.3, y - r * 0.38, r * 0.26, WHITE, opacity=0.85),
    ]


def medallion(radius, tone, metal=GILT):
    """A lacquer disc in a beaded metal ring."""
    face = radius * 0.8
    return [
        circle(0, 2, radius + 1, BLACK, opacity=0.35),
        circle(0, 0, radius, metal, OUTLINE, 1.6),
        around(24, circle(radius * 0.9, 0, radius * 0.03, UMBER, opacity=0.8)),
        circle(0, 0, face, radial(*tone, at=(50, 22), reach=80), OUTLINE, 1.4),
        circle(0, 0, face - 2, "none", tone[0], 1, opacity=0.4),
        ellipse(0, -face * 0.46, face * 0.68, face * 0.44, linear(*fade(WHITE, 0.3, 0))),
    ]


def key_fret(x, y, width, size):
    """The outline of a running key-fret band, `size` high."""
    count = max(1, round(width / (size * 1.25)))
    u, v = width / count / 5, size / 4
    key = f"v{-4 * v}h{4 * u}v{3 * v}h{-2 * u}v{-v}h{u}v{-v}h{-2 * u}v{3 * v}h{4 * u}"
    return f"M{x} {y + size}" + key * count


def fret_corner(x, y, u):
    """The outline of a key-fret knot for a top left corner, 7 `u` wide."""
    arms = [(0, 7), (0, 3), (3, 3), (3, 0), (7, 0)], [(0, 0), (1.5, 0), (1.5, 4.5)], [(0, 0), (0, 1.5), (4.5, 1.5)]
    return "".join(through([(x + a * u, y + b * u) for a, b in arm], close=False) for arm in arms)


def scroll(size=1):
    """The outline of a cloud scroll: a curl at the origin whose tail runs 34 `size` to the right."""
    s = size
    return (
        f"M{34 * s} {5 * s}C{22 * s} {0} {14 * s} {9 * s} {1 * s} {8 * s}C{-10 * s} {7 * s} {-10 * s} {-8 * s} 0 {-8 * s}"
        f"C{8 * s} {-8 * s} {8 * s} {3 * s} {1 * s} {3 * s}C{-3 * s} {3 * s} {-3 * s} {-2 * s} 0 {-2 * s}"
        f"M{9 * s} {2 * s}C{11 * s} {-6 * s} {20 * s} {-5 * s} {20 * s} {-1 * s}"
    )


def cloud(tone, edge, puffs=((-38, 4, 17), (34, 3, 18), (-12, -13, 22), (14, -9, 17), (-4, 9, 19))):
    """An auspicious cloud about 200 by 70: curled puffs (x, y, radius), back to front, over a drifting tail."""
    tail = "M-96 16C-76 20 -70 4 -48 6L40 2C62 -2 66 14 82 10C92 8 98 2 102 -4C100 18 80 24 62 21C44 19 40 30 14 28"
    tail += "C-10 34 -30 24 -50 25C-68 27 -84 26 -96 16Z"
    shapes = [
        path(tail, linear(*tone), edge, 1.5),
        line("M50 12Q64 18 80 16M-80 21Q-66 20 -56 15", edge, 1, opacity=0.6),
    ]
    for x, y, r in puffs:
        shapes.append(circle(x, y, r, linear(*tone), edge, 1.5))
        shapes.append(line(spiral(x, y, r * 0.86, 1.6, 90, 1 if x < 0 else -1), edge, 1.4, opacity=0.75))
    return shapes


def corner_mount(metal=GILT):
    """A cast fitting for a frame's top left corner, 64 wide."""
    plate = (
        "M0 6Q0 0 6 0H52Q62 0 64 8Q56 6 54 12Q52 20 43 18Q44 28 33 28Q36 36 28 33"
        "Q28 44 18 43Q20 52 12 54Q6 56 8 64Q0 62 0 52Z"
    )
    curls = spiral(35, 13, 9, 1.4, 200) + spiral(13, 35, 9, 1.4, 250, -1) + spiral(50, 7, 4, 1, 180)
    curls += spiral(7, 50, 4, 1, 270, -1)
    return [
        embossed(plate, metal, width=2.4),
        place(0.5, 0.8, line(curls, GLEAM, 1.2, opacity=0.7)),
        line(curls, UMBER, 1.5),
        jewel(14, 14, 6),
    ]


def faceted_star(radius, light, dark, points=5):
    facets = [through([(0, 0), polar(radius, -90), polar(radius * 0.5, -90 + way * 180 / points)]) for way in (-1, 1)]
    return [
        embossed(starred(points, radius, radius * 0.5), dark, drop=1),
        around(points, path(facets[0], light), path(facets[1], dark)),
    ]


def tassel(length, tone=RED):
    """Hangs from the origin."""
    skirt = f"M-2.5 9Q-6 {length * 0.6} -6 {length}Q0 {length + 3} 6 {length}Q6 {length * 0.6} 2.5 9Z"
    return [
        line("M0 0V8", tone[2], 2),
        solid(skirt, shaded(tone), 1.2),
        line(f"M-1 13L-2.5 {length}M1 13L2.5 {length}", tone[2], 0.8),
        rect(-3.5, 6, 7, 5, GOLD, OUTLINE, 1, r=2),
    ]
