"""explore_map.json, explore_prop.json and explore_produce.json."""

import random

from items import FIRST_RELIC

WIDTH, HEIGHT = 31, 40
RELICS_PER_TERRAIN = 3
REGIONS = 70

# A terrain's digit is also its cost in supply.
_TERRAINS = (1, 2, 3, 4, 5)

# Name, and the weight of each terrain.
_MAPS = (
    ("中原故地", (8, 4, 2, 0, 0)),
    ("江南水乡", (4, 5, 4, 1, 0)),
    ("巴山蜀道", (2, 3, 4, 4, 1)),
    ("塞外大漠", (1, 2, 3, 4, 4)),
)


def _terrain_text(level, weights):
    """Each square takes the terrain of the nearest of some scattered points."""
    dice = random.Random(level)
    points = [(dice.randrange(WIDTH), dice.randrange(HEIGHT), t) for t in dice.choices(_TERRAINS, weights, k=REGIONS)]

    def terrain(x, y):
        return min(points, key=lambda point: (point[0] - x) ** 2 + (point[1] - y) ** 2)[2]

    return "".join(str(terrain(x, y)) for x in range(WIDTH) for y in range(HEIGHT))


def _relic_rows(terrain):
    ranks = range((terrain - 1) * RELICS_PER_TERRAIN, terrain * RELICS_PER_TERRAIN)
    return [{"prop_id": FIRST_RELIC + rank, "supply": terrain, "prop_second": 10 + 5 * rank * rank} for rank in ranks]


def tables():
    maps = dict(enumerate(_MAPS, 1))
    return {
        "explore_map": {n: {"#map_name": name, "map_poins": _terrain_text(n, mix)} for n, (name, mix) in maps.items()},
        "explore_prop": {terrain: _relic_rows(terrain) for terrain in _TERRAINS},
        "explore_produce": {n: {"relic_count": 100 + 20 * n} for n in maps},
    }
