"""The kit's small marks, lights, clouds and medals, and the logo."""

import random

from glyphs import glyph
from ornament import cloud, embossed, faceted_star, medallion, rounded, shaded, solid, sparkle, wire
from palette import (
    AMBER,
    BLACK,
    BLUE,
    COPPER,
    GILT,
    GLEAM,
    GOLD,
    GREEN,
    INK,
    OUTLINE,
    PAPER,
    PARCHMENT,
    RED,
    SILVER,
    UMBER,
    WHITE,
    mix,
)
from svg import (
    Sprite,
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
    smooth,
    through,
)

FOLDER = "Kit"
CINNABAR = "#c22d20"
CLOUD_PUFFS = (
    ((-38, 4, 17), (34, 3, 18), (-12, -13, 22), (14, -9, 17), (-4, 9, 19)),
    ((-52, 10, 12), (42, 6, 14), (18, -10, 21), (-28, 0, 19), (0, 10, 17)),
    ((-30, 8, 15), (-6, -4, 20), (44, 9, 11), (22, 7, 17)),
)


def quiet_cloud():
    """A cloud between two rules, all in white, to tint into a panel with nothing in it."""
    rule = "M{0} 60H{1}"
    return Sprite(
        360,
        120,
        line(rule.format(18, 104), WHITE, 2.5, opacity=0.8),
        line(rule.format(256, 342), WHITE, 2.5, opacity=0.8),
        path("M10 60L18 54L26 60L18 66Z", WHITE),
        path("M334 60L342 54L350 60L342 66Z", WHITE),
        place(180, 58, cloud(fade(WHITE, 0.5, 0.2), WHITE, CLOUD_PUFFS[0]), scale=0.68),
    )


def stamp(size):
    """A seal's impression about the origin, with the ragged edge of ink on paper."""
    rng = random.Random(size)
    half = size / 2
    side = [(half * step / 6, -half + (abs(step) == 6) * size * 0.03) for step in range(-6, 7)]
    edge = [(x * 0.97, y) for x, y in side]
    ring = edge + [(-y, x) for x, y in edge] + [(-x, -y) for x, y in edge] + [(y, -x) for x, y in edge]
    worn = [(x + rng.uniform(-1, 1) * size / 110, y + rng.uniform(-1, 1) * size / 110) for x, y in ring]
    return [
        path(through(worn), radial("#d9412c", CINNABAR, "#9c1f18", reach=75)),
        rect(
            -half * 0.84, -half * 0.84, size * 0.84, size * 0.84, "none", PAPER[0], size / 45, r=size / 24, opacity=0.85
        ),
        [circle(x * 0.87, y * 0.87, rng.uniform(0.4, size / 50), CINNABAR) for x, y in rng.sample(ring, 14)],
    ]


def medal(digit, metal, tone):
    leaves = [
        place(*polar(31, angle), path("M0 0Q-7 -7 0 -15Q7 -7 0 0Z", metal, OUTLINE), turn=angle + 150)
        for angle in range(210, 100, -20)
    ]
    return Sprite(
        88,
        88,
        place(
            44,
            40,
            mirrored(0, solid("M-4 16L-8 46L-16 39L-26 43L-20 12Z", shaded(tone), 1.5), leaves),
            medallion(30, tone, metal),
            embossed(glyph(digit, 0, -1, 44), width=5, drop=1),
            path(glyph(digit, 0, -1, 44), GLEAM, GLEAM, 1.6),
            sparkle(17, -21, 8),
        ),
    )


def brush_sweep(rng):
    """One broad stroke of a half-dry brush, bristle by bristle."""
    bristles = []
    for index in range(46):
        y = 72 + index * 3.7
        slack = abs(index - 23) ** 2 / 7
        left, right = 14 + slack + rng.uniform(0, 34), 552 - slack - rng.uniform(0, 70)
        outline = f"M{left} {y + 22}Q260 {y - 24} {right} {y - 20}Q260 {y - 4} {left} {y + 22}Z"
        bristles.append(path(outline, mix(INK, "#4d120e", rng.random()), opacity=0.92))
    return bristles


def logo():
    letters = glyph("青", 172, 146, 224) + glyph("史", 362, 160, 228)
    face = linear("#fffdf0", (0.35, "#ffe596"), (0.6, "#e9ae42"), (1, "#b96e1c"))
    return Sprite(
        560,
        320,
        brush_sweep(random.Random(7)),
        glow(270, 150, 230, "#d8402a", 0.75, 110),
        place(440, 58, cloud(AMBER, UMBER), scale=0.75),
        place(0, 6, path(letters, OUTLINE, OUTLINE, 19)),
        path(letters, OUTLINE, OUTLINE, 19),
        path(letters, RED[2], RED[2], 11),
        place(0, 2.5, path(letters, UMBER, UMBER, 4)),
        path(letters, face, face, 2),
        place(92, 268, cloud(AMBER, UMBER), scale=(-0.8, 0.8)),
        place(
            502,
            176,
            stamp(70),
            [path(glyph(c, 0, y, 29), PAPER[0], PAPER[0], 0.6) for c, y in zip("千秋", (-13, 14))],
            turn=5,
        ),
        sparkle(232, 72, 20),
        sparkle(452, 246, 14),
    )


def sprites():
    yield "white", Sprite(4, 4, rect(0, 0, 4, 4, WHITE))
    yield "red_dot", Sprite(
        28,
        28,
        circle(14, 14, 12.5, GOLD, OUTLINE, 1.2),
        circle(14, 14, 10, rounded(("#ff9a78", "#ee2a1c", "#9a0f0c"))),
        ellipse(12, 9.5, 4.5, 2.6, WHITE, opacity=0.6),
    )
    # The markers of the mail list: not yet opened, and opened with something still to claim.
    yield "greenBiger", Sprite(
        40,
        40,
        circle(20, 20, 18, GOLD, OUTLINE, 1.4),
        circle(20, 20, 14.5, rounded(("#a6f0c4", "#3f8a6e", "#1d4d3a"))),
        ellipse(16, 13, 6, 3.4, WHITE, opacity=0.55),
    )
    yield "mailExtra", Sprite(
        40,
        40,
        circle(20, 20, 18, GOLD, OUTLINE, 1.4),
        rect(10, 17, 20, 14, rounded(("#ff9a78", "#c22d20", "#7a120c")), OUTLINE, 1, r=2),
        rect(8.5, 12.5, 23, 6, rounded(("#ff9a78", "#c22d20", "#7a120c")), OUTLINE, 1, r=2),
        rect(18, 12.5, 4, 18.5, GILT),
        path("M20 12.5Q13 4 11 10Q12 13 20 12.5Q27 13 29 10Q27 4 20 12.5Z", GILT, OUTLINE, 0.8),
    )
    yield "lock", Sprite(
        56,
        56,
        wire("M17 28V17A11 11 0 0 1 39 17V28", SILVER, 5),
        embossed("M12 24H44Q52 26 50 35Q53 46 42 48Q35 49 28 53Q21 49 14 48Q3 46 6 35Q4 26 12 24Z", GILT),
        mirrored(56, line(smooth([(20, 29), (10, 28), (10, 44), (20, 44), (19, 35), (14, 37)]), UMBER, 1.3)),
        circle(28, 34, 4, OUTLINE),
        path("M27 35H29L31 45H25Z", OUTLINE),
    )
    yield "star", Sprite(40, 40, place(20, 21, faceted_star(18, "#fff0a0", "#f0a81f")))
    yield "star_empty", Sprite(40, 40, place(20, 21, faceted_star(18, "#70655a", "#4d443c")))
    yield "seal", Sprite(96, 96, place(48, 48, stamp(90)))
    yield "glow", Sprite(128, 128, glow(64, 64, 64, GLEAM))
    yield "shadow", Sprite(
        128, 40, place(64, 20, circle(0, 0, 64, radial(*fade(BLACK, 0.55, 0.5, 0.3, 0))), scale=(1, 0.31))
    )
    # Laid over the lower edge of a list whose content runs on below it.
    yield "edge_fade", Sprite(96, 64, rect(0, 0, 96, 64, linear(*fade(INK, 0, 0.35, 0.75, 0.92))))
    # The same over a list on paper.
    yield "edge_fade_light", Sprite(96, 64, rect(0, 0, 96, 64, linear(*fade(PARCHMENT, 0, 0.4, 0.8, 0.95))))
    beam = linear(*fade("#ffe9a0", 0, 0.4, 0.9))
    yield "rays", Sprite(
        320,
        320,
        place(
            160, 160, around(12, path("M0 0L-19 -158H19Z", beam), place(0, 0, path("M0 0L-5 -126H5Z", beam), turn=15))
        ),
        glow(160, 160, 90, GLEAM),
    )
    beads = [
        circle(*polar(28, 30 * i - 90), 2.2 + 0.36 * i, GOLD, UMBER, 0.8, opacity=0.2 + i / 13.8) for i in range(12)
    ]
    yield "spinner", Sprite(
        72,
        72,
        place(36, 36, beads, circle(0, 0, 11, "none", OUTLINE, 11), circle(0, 0, 11, "none", shaded(GREEN), 8.5)),
    )
    for index, puffs in enumerate(CLOUD_PUFFS, 1):
        yield f"cloud{index}", Sprite(
            260, 100, place(126, 52, cloud((WHITE, "#fdf3df", "#ecd2b0"), "#c39a62", puffs), scale=1.25)
        )
    yield "quiet_cloud", quiet_cloud()
    for digit, metal, tone in (("1", GILT, RED), ("2", SILVER, BLUE), ("3", COPPER, GREEN)):
        yield f"rank_{digit}", medal(digit, metal, tone)
    yield "logo", logo()
