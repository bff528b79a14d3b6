"""The kit's frames, plaques and resident bars. Ornament stays in the corners and ends, which do not stretch."""

from ornament import (
    cloud,
    corner_mount,
    embossed,
    fret_corner,
    inner_shadow,
    jewel,
    key_fret,
    scroll,
    soft_shadow,
    solid,
    sparkle,
    wire,
)
from palette import (
    AMBER,
    BLACK,
    BRONZE,
    GILT,
    GLEAM,
    GOLD,
    GREEN,
    INK,
    LACQUER,
    OLD_BRONZE,
    OUTLINE,
    PARCHMENT,
    QUALITIES,
    RED,
    SILVER,
    SOOT,
    UMBER,
    WHITE,
    mix,
)
from svg import (
    Sprite,
    across,
    around,
    chamfered,
    circle,
    cornered,
    diagonal,
    fade,
    glow,
    line,
    linear,
    mirrored,
    notched,
    path,
    place,
    radial,
    rect,
)

FOLDER = "Kit"
SHEET = linear("#f8eed5", PARCHMENT, "#e7d5ad")
STAIN = "#9a6a2a"


def square(size, margin, *shapes):
    return Sprite(size, size, shapes, slices=(margin,) * 4)


def dialog():
    return square(
        320,
        76,
        soft_shadow(8, 9, 304, 304, 8),
        rect(7, 7, 306, 306, GILT, OUTLINE, 2, r=7),
        rect(11, 11, 298, 298, linear("#a8382a", "#7c211b", "#621712"), OUTLINE, r=4),
        rect(15, 15, 290, 290, "none", RED[0], 1.5, r=3, opacity=0.4),
        rect(22, 22, 276, 276, GILT, OUTLINE, 1.2, r=2),
        rect(25, 25, 270, 270, SHEET, UMBER),
        inner_shadow(25, 25, 270, 270, 26, STAIN, 0.3),
        line(notched(32, 32, 256, 256, 16), STAIN, 1, opacity=0.45),
        cornered(320, 320, place(3, 3, corner_mount())),
    )


def panel():
    return square(
        192,
        44,
        soft_shadow(4, 4, 184, 184, 6, 4),
        rect(3, 3, 186, 186, GILT, OUTLINE, 1.5, r=6),
        rect(6, 6, 180, 180, linear("#43302a", (0.2, "#2f221e"), (1, "#1d1513")), OUTLINE, 1.2, r=4),
        inner_shadow(6, 6, 180, 180, 16),
        line("M40 12H152M40 180H152M12 40V152M180 40V152", BRONZE, 1, opacity=0.45),
        cornered(192, 192, line(fret_corner(12, 12, 4), BRONZE, 1.7, cap="square")),
    )


def paper():
    return square(
        192,
        40,
        soft_shadow(4, 5, 184, 184, 4, 3, strength=0.08),
        rect(3, 3, 186, 186, SHEET, UMBER, 1.6, r=4),
        inner_shadow(4, 4, 184, 184, 20, STAIN, 0.3),
        line("M36 11H156M36 181H156M11 36V156M181 36V156", LACQUER, 1.2, opacity=0.55),
        cornered(192, 192, line(fret_corner(11, 11, 3.5), LACQUER, 1.5, cap="square", opacity=0.7)),
    )


def well(fill, edge, shadow, lip, trim):
    """A sunken ground, with a fine rule and a small fret in each corner so that an empty one still looks made."""
    return square(
        96,
        20,
        rect(1, 3, 94, 92, "none", lip, 1.5, r=9, opacity=0.5),
        rect(1, 1, 94, 93, fill, edge, 1.4, r=9),
        inner_shadow(1, 1, 94, 93, 10, shadow, r=7),
        rect(5.5, 5.5, 85, 84, "none", trim, 1.3, r=5, opacity=0.6),
        cornered(96, 95, line(fret_corner(8.5, 8.5, 1.55), trim, 1.4, cap="square", opacity=0.85)),
    )


def row(fill, metal, trim, *extra):
    return Sprite(
        240,
        104,
        path(chamfered(2, 6, 236, 98, 9), BLACK, opacity=0.28),
        path(chamfered(2, 2, 236, 98, 9), metal, OUTLINE, 1.3),
        path(chamfered(4.5, 4.5, 231, 93, 8), fill),
        line("M13 6H227", WHITE, 1.4, opacity=0.3),
        line(notched(9, 9, 222, 84, 7), trim, 1, opacity=0.4),
        extra,
        mirrored(240, place(22, 82, line(scroll(0.75), trim, 1.4, opacity=0.3))),
        slices=(50, 20, 50, 30),
    )


def plaque():
    board = "M66 8H334Q346 8 348 20Q364 22 366 42Q364 62 348 64Q346 76 334 76H66Q54 76 52 64Q36 62 34 42Q36 22 52 20Q54 8 66 8Z"
    return Sprite(
        400,
        88,
        mirrored(400, place(50, 48, cloud(AMBER, UMBER), scale=(-0.47, 0.62))),
        embossed(board, GILT, drop=3),
        place(
            200,
            42,
            place(-200, -42, solid(board, linear("#c8503a", (0.4, LACQUER), (1, "#571210")), 1.4)),
            scale=(0.968, 0.85),
        ),
        path(notched(62, 17, 276, 22, 5), linear(*fade(WHITE, 0.18, 0))),
        line(notched(60, 18, 280, 48, 7), BRONZE, 1, opacity=0.7),
        mirrored(400, jewel(47, 42, 5.5, GREEN), place(74, 56, line(scroll(0.6), BRONZE, 1.2, opacity=0.55))),
        slices=(100, 0, 100, 0),
    )


def ribbon():
    return Sprite(
        400,
        64,
        mirrored(
            400,
            solid("M56 16H26Q14 16 3 12L17 37L3 60Q30 62 56 60Z", linear(RED[1], RED[2]), 1.5),
            line("M14 20Q24 21 40 21M14 55H44", BRONZE, 1.2),
            solid("M36 50L56 60V50Z", "#3a0c0a", 1),
        ),
        rect(36, 4, 328, 46, linear("#dc5f42", (0.4, RED[1]), (1, "#7d1d17")), OUTLINE, 1.5, r=3),
        line("M38 9H362M38 45H362", "#f0cd7a", 1.6),
        mirrored(
            400, rect(37, 5, 26, 44, across(*fade(BLACK, 0.35, 0))), place(54, 27, line(scroll(0.7), BRONZE, 1.4))
        ),
        slices=(82, 0, 82, 0),
    )


def divider():
    return Sprite(
        480,
        20,
        mirrored(
            480,
            path("M0 10.5L200 11V14Z", across(*fade(BRONZE, 0.2, 1, 1))),
            place(220, 9, line(scroll(0.75), "#b98c3c", 1.8), scale=(-1, 1)),
        ),
        path("M240 2L248 10L240 18L232 10Z", GOLD, UMBER),
        circle(240, 10, 2.4, LACQUER),
    )


def veil(width, height, strength):
    """A dark band between gilt threads that fades out at both ends."""
    thread = across(*fade(BRONZE, 0, 0.8, 1, 0.8, 0))
    body = across((0, INK, 0), (0.12, INK, strength), (0.88, INK, strength), (1, INK, 0))
    return [
        rect(0, 2, width, height - 4, body),
        rect(0, 1, width, 1.6, thread),
        rect(0, height - 2.6, width, 1.6, thread),
    ]


def resident_bar(height):
    """A lacquer beam whose trimmed edge is at the bottom."""
    edge = height - 8
    return [
        rect(0, edge, 640, 8, linear(*fade(BLACK, 0.5, 0))),
        rect(0, 0, 640, edge, linear("#17100e", (0.6, "#33211c"), (1, "#452a21"))),
        glow(320, edge / 2, 320, LACQUER, 0.3, edge / 2),
        [place(x, y, line(scroll(1.5), BRONZE, 1.6, opacity=0.1)) for x, y in zip(range(24, 600, 76), (26, 64) * 4)],
        rect(0, edge - 19, 640, 17, linear("#8c2820", "#541310")),
        line(key_fret(0, edge - 15, 640, 9), BRONZE, 1.1, cap="square", opacity=0.75),
        rect(-2, edge - 21, 644, 2.5, GILT, OUTLINE, 0.6),
        rect(-2, edge - 3, 644, 4.5, GILT, OUTLINE, 0.8),
        mirrored(640, place(20, edge - 10, cloud(AMBER, UMBER), scale=0.5)),
    ]


def card(quality):
    light, body, dark = tone = QUALITIES[quality - 1]
    metal = GILT if quality >= 5 else SILVER if quality == 1 else diagonal(mix(light, WHITE, 0.6), body, light, body)
    beams = around(12, path("M0 0L-6 -49H6Z", light, opacity=0.12 + 0.03 * quality)) if quality >= 4 else ""
    bracket = "M1 5Q1 1 5 1H25L20 7Q13 6 13 13Q6 13 7 20L1 25Z"
    return Sprite(
        112,
        112,
        rect(1, 1, 110, 110, metal, OUTLINE, 2, r=7),
        rect(6.5, 6.5, 99, 99, radial(mix(light, body, 0.25), body, dark, at=(50, 42), reach=78), OUTLINE, 1.4, r=4),
        place(
            56,
            56,
            beams,
            circle(0, 0, 38, "none", light, 3, opacity=0.18),
            circle(0, 0, 43, "none", light, opacity=0.2),
        ),
        mirrored(112, place(20, 92, line(scroll(0.8), light, 1.4, opacity=0.35))),
        inner_shadow(7, 7, 98, 98, 8),
        cornered(112, 112, solid(bracket, GOLD if quality >= 4 else metal, 1.1), circle(6.5, 6.5, 2.2, tone[2])),
        [jewel(56, y, 3.4) for y in (5, 107)] if quality >= 5 else "",
        [sparkle(*spot, GLEAM) for spot in ((98, 14, 13), (12, 96, 10), (8, 38, 7), (104, 76, 7))]
        if quality == 6
        else "",
    )


def sprites():
    yield "frame_dialog", dialog()
    yield "frame_panel", panel()
    yield "frame_paper", paper()
    yield "frame_inset", well(linear("#1e1612", "#30241e"), "#0b0807", BLACK, BRONZE, BRONZE)
    yield "frame_inset_light", well(linear("#d9c598", "#e5d5af"), "#a98a55", STAIN, WHITE, STAIN)
    yield "frame_row", row(linear("#fbf3dd", PARCHMENT, "#dfca9d"), OLD_BRONZE, STAIN)
    yield "frame_row_dark", row(linear("#4a3830", "#33261f", "#251b17"), OLD_BRONZE, BRONZE)
    yield "frame_row_on", row(
        linear("#fff6d2", "#fbe3a0", "#efc46c"),
        GOLD,
        LACQUER,
        cornered(240, 102, path("M2 11L11 2H26L2 19Z", LACQUER, OUTLINE)),
    )
    yield "frame_tip", square(
        128,
        28,
        soft_shadow(4, 4, 120, 120, 6, 4),
        path(notched(3, 3, 122, 122, 8), linear("#2c3440", "#161a20"), GILT, 2, opacity=0.97),
        line(notched(8, 8, 112, 112, 8), BRONZE, 0.8, opacity=0.4),
        cornered(128, 128, circle(5, 5, 2.6, GOLD, OUTLINE, 0.8)),
    )
    yield "frame_input", Sprite(
        200,
        60,
        solid(chamfered(1, 1, 198, 58, 8), OLD_BRONZE, 1.4),
        solid(chamfered(4, 4, 192, 52, 7), linear("#0e0a09", (0.3, "#221a16"), (1, "#33271f")), 1),
        line("M12 57.5H188", GLEAM, 1, opacity=0.4),
        slices=(16, 16, 16, 16),
    )
    yield "frame_pill", Sprite(
        128,
        40,
        rect(1, 1, 126, 38, OLD_BRONZE, OUTLINE, 1.2, r=19),
        rect(3, 3, 122, 34, linear("#0b0807", "#30231d"), r=17),
        rect(4.5, 4.5, 119, 31, "none", BRONZE, 0.8, r=15.5, opacity=0.25),
        slices=(20, 0, 20, 0),
    )
    yield "frame_select", square(
        128,
        36,
        soft_shadow(9, 9, 110, 110, 8, 9, "#ffcf4a", 0.17),
        rect(9, 9, 110, 110, "none", GLEAM, 2.5, r=8),
        cornered(128, 128, wire("M6 30V12Q6 6 12 6H30", GOLD, 4, UMBER)),
    )
    yield "plaque_title", plaque()
    yield "ribbon", ribbon()
    yield "divider", divider()
    yield "banner_message", Sprite(
        560,
        72,
        veil(560, 72, 0.9),
        mirrored(560, place(52, 36, line(scroll(), BRONZE, 1.6, opacity=0.6), scale=(-1, 1))),
        slices=(70, 8, 70, 8),
    )
    yield "strip_broadcast", Sprite(640, 36, veil(640, 36, 0.72), slices=(80, 6, 80, 6))
    yield "bar_top", Sprite(640, 120, resident_bar(120))
    yield "bar_bottom", Sprite(640, 130, place(0, 130, resident_bar(130), scale=(1, -1)))
    yield "slot", Sprite(
        112,
        112,
        rect(1, 1, 110, 110, OLD_BRONZE, OUTLINE, 2, r=7),
        rect(5, 5, 102, 102, radial(*SOOT, reach=70), OUTLINE, 1.4, r=4),
        inner_shadow(5, 5, 102, 102, 12),
        cornered(112, 112, line(fret_corner(11, 11, 2.8), BRONZE, 1.2, cap="square", opacity=0.4)),
        place(55, 57, cloud(("#4d3c33", "#3a2d27"), "#695239"), scale=0.38),
    )
    for quality in range(1, len(QUALITIES) + 1):
        yield f"class{quality}", card(quality)
