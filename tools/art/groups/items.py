"""Currencies, packs, materials and tokens, each named by its item id."""

from arms import dragon
from ornament import faceted_star, jewel, key_fret, medallion, rounded, shaded, solid, sparkle, tassel, wire
from palette import AMBER, BLUE, GILT, GLEAM, GOLD, GREEN, GREY, INK, OUTLINE, PAPER, RED, SOOT, UMBER, VIOLET, WHITE, WOOD
from props import beast_mask, coin, flame, ingot, inscribed, standard, sword, turned
from svg import Sprite, around, circle, diagonal, ellipse, glow, line, linear, mirrored, path, place, rect, spiral, through

FOLDER = "Items"

RUBY = ("#ff9d94", "#e0202f", "#780a1c")
ROSE = ("#ffd3dc", "#f0718f", "#a82a52")
ICE = ("#e6fbff", "#5cc4ee", "#2456a6")


def facets(tone, outline, centre):
    """A cut stone: a triangle from `centre` to each edge, lit from the upper left."""
    shades = (tone[1], tone[2], tone[1], tone[2], tone[1], tone[0], tone[0])
    edges = zip(outline, outline[1:] + outline[:1])
    return [
        solid(through(outline), tone[1], 3.5),
        [path(through([a, b, centre]), shade, tone[0], 0.6) for (a, b), shade in zip(edges, shades)],
    ]


def diamond():
    return [
        solid("M-22 -28H22L39 -8L0 38L-39 -8Z", shaded(RUBY), 2.4),
        path("M-22 -27L-13 -8H-37ZM0 -27L13 -8H-13Z", RUBY[0]),
        path("M13 -8H38L0 36ZM22 -27L38 -8H13Z", RUBY[2], opacity=0.6),
        path("M-13 -8H13L0 36Z", "#ff5560"),
        line("M-37 -8H37M-22 -27L-13 -8L0 -27L13 -8L22 -27M-13 -8L0 35L13 -8", "#ffd0c8", 1, opacity=0.8),
        sparkle(-20, -24, 12),
    ]


def orb(tone, radius):
    r = radius
    return [circle(0, 0, r, rounded(tone), OUTLINE, 2), place(-r * 0.42, -r * 0.52, ellipse(0, 0, r * 0.28, r * 0.14, WHITE, opacity=0.75), turn=-38)]


def friendship():
    heart = "M0 26C-52 -6 -26 -48 0 -21C26 -48 52 -6 0 26Z"
    knot = around(4, rect(1, 1, 11, 11, "none", GLEAM, 2.6, r=4), start=45)
    return [mirrored(0, place(-3, 20, tassel(24, AMBER), turn=24)), solid(heart, rounded(ROSE)), place(0, -3, knot), sparkle(-20, -22, 7)]


def summons(tone, character):
    """A tally that calls a hero."""
    return [
        glow(0, 0, 46, tone[0], 0.55),
        place(
            0, 0,
            wire("M0 -38Q22 -46 29 -24", RED[1], 1.8),
            place(29, -26, tassel(30)),
            solid("M0 -42L23 -28L19 34L0 42L-19 34L-23 -28Z", GILT),
            path("M0 -35L18 -25L14.5 30L0 36L-14.5 30L-18 -25Z", shaded(tone), UMBER, 1.2),
            place(0, -23, beast_mask(), scale=0.5),
            inscribed(character, 0, 7, 31, edge=tone[2]),
            turn=-10,
        ),
    ]


def calling_card(tone, character):
    return place(
        0, 0,
        place(6, 0, rect(-23, -35, 46, 70, shaded(PAPER), OUTLINE, 1.8, r=2), turn=12),
        rect(-29, -37, 50, 74, shaded(tone), OUTLINE, 2, r=3),
        rect(-25, -33, 42, 66, "none", GOLD, 1.2),
        rect(-19, -27, 30, 42, shaded(PAPER), UMBER, 1),
        inscribed(character, -4, -6, 28, INK, PAPER[1]),
        line(key_fret(-20, 21, 32, 7), GLEAM, 1.1, cap="square"),
        turn=-6,
    )


def edict():
    roller = [wire("M-34 -33V33", WOOD[2], 4), rect(-40, -27, 12, 54, turned(AMBER), OUTLINE, 1.8, r=3), jewel(-34, -34, 3, GREEN), jewel(-34, 34, 3, GREEN)]
    return [
        glow(0, 0, 48, "#ffb347", 0.9),
        rect(-32, -24, 64, 48, linear("#fff2a8", "#f5b93a"), OUTLINE, 1.8),
        line("M-30 -19H30M-30 19H30", RED[1], 2.5),
        inscribed("诏", 0, 0, 32, RED[1], GLEAM),
        mirrored(0, roller),
        sparkle(14, -33, 9),
        sparkle(-12, 34, 6),
    ]


def pouch(tone, emblem):
    return [
        solid("M-10 -16L-21 -35Q-12 -40 -6 -34Q0 -42 7 -34Q14 -40 21 -35L10 -16Z", shaded(tone)),
        solid("M-10 -19C-40 -4 -46 39 0 39C46 39 40 -4 10 -19Z", rounded(tone)),
        line("M-8 -14Q-16 -8 -19 0M8 -14Q16 -8 19 0M-5 -22l-4 -9M5 -22l4 -9", tone[2], 1.4),
        wire("M-12 -18H12Q28 -20 33 -8", AMBER[0], 3),
        place(33, -10, tassel(22, AMBER)),
        place(0, 15, emblem),
    ]


def treasure_bowl():
    return [
        glow(0, -8, 44, AMBER[0], 0.8),
        [place(x, y, ingot(), scale=0.46, turn=turn) for x, y, turn in ((0, -25, 0), (-19, -9, -16), (19, -9, 16))],
        [place(x, y, coin(8)) for x, y in ((-28, 0), (28, 0), (0, -4))],
        rect(-19, 31, 38, 9, GILT, OUTLINE, 1.8, r=3),
        solid("M-38 6H38Q36 34 0 35Q-36 34 -38 6Z", turned(RED)),
        rect(-42, 1, 84, 8, GILT, OUTLINE, 1.8, r=4),
        inscribed("宝", 0, 21, 21, edge=RED[2]),
        sparkle(24, -30, 8),
    ]


def writing(columns, top, bottom):
    strokes = (f"M{x - 3} {y}h6M{x + (x + y) % 3 - 1} {y - 3}v5l{(x + y) % 5 - 2} 2" for x in columns for y in range(top, bottom, 11))
    return line("".join(strokes), INK, 1.3)


def torn_page():
    page = solid("M-28 -37H20L17 -28L29 -22V22L20 25L22 35L6 32L-2 39L-12 33L-28 37L-25 12L-30 4Z", diagonal(*PAPER))
    return place(0, 0, page, line("M-11 -32V28M1 -32V28M13 -24V26", RED[0], 0.8), writing((-17, -5, 7, 19), -18, 20), turn=8)


def book(tone, character):
    return [
        rect(-24, -32, 54, 70, shaded(PAPER), OUTLINE, 1.8, r=3),
        line("M27 -28V35H-20", PAPER[2], 1),
        rect(-29, -37, 54, 70, diagonal(*tone), OUTLINE, 2, r=3),
        line("M-20 -36V32" + "".join(f"M-28 {y}h8" for y in (-27, -10, 7, 24)), GLEAM, 1.4),
        rect(-10, -30, 28, 40, PAPER[0], UMBER, 1.2),
        inscribed(character, 4, -10, 25, INK, PAPER[0]),
        line(spiral(4, 21, 7, 1.4, 60) + "M7 27Q14 26 19 20", tone[0], 1.5),
    ]


def collected_works():
    volumes = [place(x, 0, book(tone, "武"), scale=0.86, turn=turn) for x, turn, tone in ((-9, -14, GREEN), (10, 13, VIOLET), (0, 0, RED))]
    return [glow(0, 0, 48, AMBER[0], 0.7), volumes, sparkle(27, -30, 9)]


def gift_box(tone, character):
    return [
        mirrored(0, solid("M0 -20C-8 -46 -36 -38 -22 -20Z", GOLD, 1.8), path("M-7 -22Q-15 -35 -20 -28Z", AMBER[2])),
        rect(-33, -8, 66, 46, shaded(tone), OUTLINE, 2, r=3),
        rect(-32, -6, 64, 6, tone[2], opacity=0.7),
        rect(-38, -21, 76, 16, shaded(tone), OUTLINE, 2, r=3),
        rect(-6, -21, 12, 59, GOLD, UMBER, 1.2),
        mirrored(0, line("M-29 24v10h10M-29 10V3h8", GLEAM, 1.4)),
        circle(0, 14, 17, rounded(tone), GILT, 3),
        inscribed(character, 0, 14, 22, edge=tone[2]),
    ]


def food_box():
    def tier(y):
        return [rect(-31, y, 62, 17, turned(RED), OUTLINE, 1.8, r=6), line(key_fret(-24, y + 5, 48, 7), AMBER[0], 1, cap="square")]

    return [
        [tier(y) for y in (22, 6)],
        ellipse(0, 4, 31, 6, SOOT[1], OUTLINE, 1.8),
        [[solid(f"M{x - 12} 4Q{x - 15} -10 {x} -17Q{x + 15} -10 {x + 12} 4Z", linear(ROSE[1], PAPER[0], PAPER[1]), 1.6), line(f"M{x} -15q-4 7 -1 13", ROSE[2], 1)] for x in (-16, 16, 0)],
        wire("M-35 30V-20Q-35 -36 -18 -36H18Q35 -36 35 -20V30", WOOD[0], 4),
        rect(-9, -40, 18, 8, GOLD, OUTLINE, 1.4, r=3),
    ]


def rough_stone():
    rock = facets(("#c3ccd4", "#7f8c9b", "#48525f"), [(2, -34), (30, -20), (38, 14), (14, 35), (-26, 30), (-38, -2), (-22, -27)], (-4, -3))
    crack = "M4 -26L-6 -8L8 0L-2 14L2 26M8 0L22 -4M-6 -8L-22 0"
    return [rock, glow(2, 0, 26, "#ff9d3a", 0.7), line(crack, "#e2562a", 5), line(crack, GLEAM, 2)]


def crystals():
    shard = facets(ICE, [(0, -44), (14, -27), (11, 22), (0, 30), (-11, 22), (-14, -27)], (-2, -22))
    return [glow(0, 0, 46, ICE[1], 0.6), place(-20, 13, shard, scale=0.68, turn=-30), place(21, 12, shard, scale=0.74, turn=28), place(0, 5, shard, scale=1.05), sparkle(-8, -22, 9)]


def sky_stone():
    outline = "M4 -40C26 -34 40 2 31 23C22 42 -24 42 -33 20C-40 -2 -18 -42 4 -40Z"
    return [
        glow(0, 0, 48, "#ffd0f0", 0.8),
        solid(outline, diagonal("#ff5a5a", "#ff7a5a", "#ffe066", "#5fd9a0", "#4f8ff0", "#8146b4")),
        path("M2 -34L-22 -10L-26 16L-6 -4Z", WHITE, opacity=0.4),
        line("M2 -36L-6 -4L14 12L30 4M-6 -4L-28 18M14 12L6 35", WHITE, 1.3, opacity=0.7),
        sparkle(-6, -4, 12),
        sparkle(32, -28, 7),
    ]


def elixir(tone, stand):
    return [
        glow(0, -8, 42, tone[0], 0.75),
        solid("M-13 32H13L17 40H-17Z", stand[2], 1.6),
        place(0, -6, orb(tone, 26), line(spiral(2, 3, 16, 1.6, 200), GLEAM, 2.2, opacity=0.8)),
        solid("M-38 13Q0 25 38 13Q32 35 0 35Q-32 35 -38 13Z", turned(stand)),
        line("M-30 21Q0 31 30 21", GOLD, 1.6),
        sparkle(28, -28, 7),
    ]


def pill_flask():
    return [
        glow(0, 4, 44, BLUE[0], 0.6),
        solid("M-13 -28L-16 -40Q-6 -45 4 -40L1 -28Z", shaded(RED), 1.6),
        solid("M-15 -30H3Q-1 -18 4 -14C32 0 22 32 8 38H-20C-34 32 -44 0 -16 -14Q-11 -18 -15 -30Z", rounded((WHITE, "#dfeaf2", "#8ba4bd"))),
        line(spiral(-6, 11, 13, 1.7, 60) + "M-20 -9Q-6 -4 8 -9M-24 30Q-6 35 12 30", BLUE[1], 2.4),
        place(31, 16, orb(ICE, 9)),
        place(23, 30, orb(ICE, 11)),
    ]


def dragon_pearl():
    return [
        glow(0, 0, 48, VIOLET[0], 0.9),
        circle(0, -3, 34, rounded(VIOLET), OUTLINE, 2),
        place(0, -3, dragon(AMBER), scale=0.6),
        line("M-27 -13Q-22 -29 -6 -32", WHITE, 2.5, opacity=0.8),
        mirrored(0, solid("M0 33Q-22 33 -33 12Q-39 32 -19 37L-23 42H0", GILT, 1.6)),
        sparkle(30, -30, 8),
    ]


def time_shards():
    tone = ("#e9dcff", "#8f7cf0", "#3d2f9c")
    shard = facets(tone, [(8, -40), (22, -6), (10, 22), (-8, 39), (-20, 6), (-13, -20)], (-2, -4))
    return [
        glow(0, 0, 47, "#8fd8ff", 0.7),
        place(0, 0, ellipse(0, 0, 42, 15, "none", "#bff0ff", 2), turn=-24),
        shard,
        place(-31, -20, shard, scale=0.32, turn=-40),
        place(30, 22, shard, scale=0.38, turn=30),
        sparkle(-2, -4, 12),
    ]


def medal():
    ribbon = [solid("M-28 -41H-8L9 -8H-11Z", shaded(RED), 1.8), line("M-18 -40L-2 -9", AMBER[0], 3)]
    return [mirrored(0, ribbon), place(0, 13, medallion(28, BLUE), faceted_star(19, GLEAM, AMBER[1]))]


def royal_chest():
    return [
        glow(0, 0, 48, AMBER[0], 0.85),
        rect(-38, 0, 76, 36, shaded(RED), OUTLINE, 2, r=3),
        solid("M-39 2V-10Q-38 -27 -22 -27H22Q38 -27 39 -10V2Z", shaded(RED)),
        mirrored(0, rect(-30, -27, 9, 63, GILT, OUTLINE, 1.3), [circle(-25.5, y, 1.5, UMBER) for y in (-18, -9, 14, 26)]),
        rect(-41, -2, 82, 7, GILT, OUTLINE, 1.5, r=2),
        place(0, 9, beast_mask(), scale=0.8),
        solid("M-14 -26L-19 -41L-8 -35L0 -45L8 -35L19 -41L14 -26Z", GOLD, 1.6),
        sparkle(35, -30, 8),
    ]


def red_packet():
    packet = [rect(-26, -38, 52, 76, shaded(("#f5563e", "#d12a22", "#8f1512")), OUTLINE, 2, r=5), solid("M-26 -33Q-26 -38 -21 -38H21Q26 -38 26 -33V-22Q0 -4 -26 -22Z", RED[0], 1.5)]
    return place(0, 0, packet, place(0, -14, coin(8)), inscribed("福", 0, 15, 32, edge=RED[2]), turn=10)


def ginkgo():
    veins = "".join(f"M0 16Q{x * 0.15} -4 {x} {y}" for x, y in ((-33, -10), (-25, -21), (-12, -27), (12, -27), (25, -21), (33, -10)))
    leaf = solid("M0 20Q-8 4 -40 -4Q-41 -16 -33 -20Q-30 -30 -20 -30Q-12 -38 -4 -33L0 -17L4 -33Q12 -38 20 -30Q30 -30 33 -20Q41 -16 40 -4Q8 4 0 20Z", linear("#ffe96e", "#e9c22e", "#8fb53a"))
    return place(0, 0, wire("M0 16Q0 32 -8 41", "#a5a53a", 2.6), leaf, line(veins, "#b58a1a", 1.1), turn=14)


def peony():
    petal = solid("M0 0C-22 -10 -22 -32 -8 -32Q0 -39 8 -32C22 -32 22 -10 0 0Z", linear("#fff6c8", "#f7c23e", "#d9651a"), 1.4)
    leaf = [solid("M0 0Q-18 -34 0 -56Q18 -34 0 0Z", shaded(GREEN), 1.6), line("M0 -20V-50", GREEN[2], 1.2)]
    rings = [place(0, 0, around(6, petal, start=start), scale=size) for size, start in ((1.05, 0), (0.74, 30), (0.45, 0))]
    return [around(4, leaf, start=45), rings, circle(0, 0, 5, RED[1], UMBER), around(6, circle(0, -6, 1.5, GLEAM))]


def brush():
    tip = solid("M-6 22C-14 36 -4 46 1 58C4 46 14 36 6 22Z", linear(WHITE, PAPER[1], INK, INK), 1.6)
    stem = [rect(-4, -52, 8, 70, turned(("#e6d08a", "#b9964a", "#6f5526")), OUTLINE, 1.6, r=3), line("M-4 -30h8M-4 -8h8", UMBER, 1.6)]
    caps = [rect(-7, 14, 14, 10, turned(RED), OUTLINE, 1.5, r=3), rect(-5, -54, 10, 7, turned(RED), OUTLINE, 1.5, r=2)]
    return [glow(0, 0, 42, PAPER[0], 0.5), path("M-38 39Q-4 24 36 33Q0 33 -38 42Z", INK), place(1, -3, tip, stem, caps, turn=43)]


def ink_stick():
    stick = [rect(-12, -38, 33, 79, SOOT[2], OUTLINE, 2, r=4), rect(-17, -40, 33, 79, diagonal("#5c5f6b", "#23242b", "#131317"), OUTLINE, 2, r=4)]
    gilding = [rect(-13, -36, 25, 71, "none", GOLD, 1.2, r=2), inscribed("墨", -0.5, -12, 22), line(spiral(-1, 17, 8, 1.6, 60), GOLD, 1.6)]
    return [glow(0, 0, 46, PAPER[0], 0.5), place(0, 0, stick, gilding, turn=24)]


def paper_rolls():
    roll = [rect(-10, -38, 20, 76, turned((WHITE, PAPER[0], PAPER[2])), OUTLINE, 1.7, r=4), ellipse(0, -36, 10, 5, PAPER[0], OUTLINE, 1.5), line("M5 -36q-5 -4 -10 0q4 3 7 0", UMBER, 1)]
    band = [rect(-28, -3, 56, 14, turned(RED), OUTLINE, 1.6, r=3), jewel(0, 4, 4, GREEN)]
    return place(0, 0, place(-17, 0, roll, scale=(1, 0.92)), place(17, 0, roll, scale=(1, 0.92)), place(0, 3, roll), band, turn=32)


def inkstone():
    stone = ("#a893ad", "#6b5675", "#382b42")
    return [
        glow(0, 4, 47, PAPER[0], 0.4),
        solid("M-41 19V29Q-41 34 -35 34H35Q41 34 41 29V19Z", linear(stone[1], stone[2])),
        solid("M-26 -20H26Q31 -20 32 -15L41 18Q42 23 36 23H-36Q-42 23 -41 18L-32 -15Q-31 -20 -26 -20Z", diagonal(*stone)),
        path("M-26 -14H26L33 17H-33Z", linear(stone[2], stone[1]), stone[0], 1.4),
        path("M-25 -13H25L28 -1Q14 6 0 0T-28 1Z", "#0e0c10"),
        line("M-19 -8h12", WHITE, 1.6, opacity=0.7),
        line(key_fret(-30, 26, 60, 5), GLEAM, 1, cap="square"),
        place(12, 9, rect(-6, -48, 12, 48, turned(SOOT), OUTLINE, 1.6, r=2), line("M0 -41V-16", AMBER[0], 2.4), turn=22),
    ]


def sprites():
    crossed_swords = mirrored(0, place(0, 2, sword(), turn=40, scale=0.92))
    pictures = {
        1001: [glow(0, 0, 48, GREEN[0], 0.8), orb(GREEN, 34), inscribed("经", 0, 1, 40, WHITE, GREEN[2]), sparkle(28, -27, 9)],
        1002: [place(-17, -14, coin(24)), place(19, -6, coin(22)), place(-3, 15, coin(26)), sparkle(-15, 0, 8)],
        1003: [glow(0, 0, 47, RUBY[0], 0.55), diamond()],
        1004: [flame(RED[0], RED[1]), crossed_swords],
        1005: friendship(),
        1006: standard(BLUE, "功"),
        1007: summons(BLUE, "杰"),
        1008: summons(VIOLET, "将"),
        1009: [summons(("#ffcf5a", "#e07f1a", "#8f3a0c"), "贤"), sparkle(-28, -26, 9)],
        1010: pouch(WOOD, coin(15)),
        1011: [place(0, 2, ingot()), sparkle(24, -26, 9)],
        1012: treasure_bowl(),
        1013: torn_page(),
        1014: place(0, 0, book(BLUE, "兵"), turn=-6),
        1015: collected_works(),
        1016: pouch(VIOLET, place(0, 0, diamond(), scale=0.48)),
        1017: gift_box(GREEN, "礼"),
        1018: gift_box(BLUE, "强"),
        1019: gift_box(VIOLET, "醒"),
        1020: food_box(),
        1021: rough_stone(),
        1022: crystals(),
        1023: sky_stone(),
        1024: elixir(RED, GREEN),
        1025: pill_flask(),
        1026: [elixir(("#fffbe0", "#f9c234", "#b5690f"), RED), sparkle(-30, -24, 9)],
        1027: dragon_pearl(),
        1028: calling_card(GREY, "勇"),
        1029: calling_card(GREEN, "侠"),
        1030: calling_card(VIOLET, "士"),
        1031: edict(),
        1061: time_shards(),
        1062: medal(),
        1069: royal_chest(),
        2001: red_packet(),
        2064: ginkgo(),
        2065: peony(),
        2066: brush(),
        2067: ink_stick(),
        2068: paper_rolls(),
        2069: inkstone(),
        2070: gift_box(RED, "文"),
    }
    for number, shapes in pictures.items():
        yield str(number), Sprite(96, 96, place(48, 48, shapes))
