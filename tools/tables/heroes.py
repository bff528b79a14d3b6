"""heros.json and hero_level.json: what a hero is worth and what growing one costs."""

import random

from roster import EVERYONE, HEROES, ROLES
from skills import skills_of

LEVELS_PER_STAGE = 30
LAST_STAGE = 5
LAST_STRENGTHENING = 30

# quality: (base power, growth)
_BY_QUALITY = {1: (100, 100), 2: (160, 130), 3: (260, 170), 4: (420, 220), 5: (680, 290), 6: (1100, 380)}
_ROLE_POWER = (300, 240)

# How a kind spreads its property points over (xg, fy, sb, wz).
_LEANING = {
    "swordsman": (3, 2, 2, 3),
    "spearman": (3, 4, 1, 2),
    "warrior": (2, 5, 1, 2),
    "assassin": (5, 0, 4, 1),
    "archer": (5, 1, 3, 1),
    "rider": (4, 3, 1, 2),
    "horse_archer": (4, 1, 3, 2),
    "strategist": (2, 1, 2, 5),
    "healer": (1, 4, 3, 2),
    "musician": (2, 1, 4, 3),
    "dancer": (2, 1, 5, 2),
    "drummer": (3, 3, 1, 3),
}


def _power_and_growth(figure, dice):
    if figure in ROLES:
        return _ROLE_POWER
    spread = dice.uniform(0.95, 1.08) if figure in HEROES else 1
    return tuple(round(value * spread) for value in _BY_QUALITY[figure.quality])


def _properties(figure, dice):
    """A role's properties come from the equipment alone."""
    points = 0 if figure in ROLES else 2 + 2 * figure.quality
    names = ("xg", "fy", "sb", "wz")
    drawn = dice.choices(names, _LEANING[figure.kind], k=points)
    return {name: drawn.count(name) for name in names}


def _hero_row(figure):
    dice = random.Random(figure.id)
    power, growth = _power_and_growth(figure, dice)
    return {
        "hero_name": figure.name,
        "quality": figure.quality,
        "#prefab_name": figure.skin,
        "power": power,
        "grown": growth,
        **_properties(figure, dice),
        "skill_id": ":".join(str(skill.id) for skill in skills_of(figure)),
        "#desc": figure.epithet,
        "#content": figure.story,
    }


def _level_row(level):
    gained = level - 1
    return {
        "type": 1,
        "exp": round(10 * gained**1.7),
        "base_power": 10 * gained + gained * gained // 4,
        "#lv_show": gained % LEVELS_PER_STAGE + 1,
        "#wise_show": gained // LEVELS_PER_STAGE,
    }


def _strengthening_row(level):
    """The cost is that of reaching `level`, the rate that of leaving it."""
    costs = {1021: 2 * level, 1022: level - 9, 1023: level - 19}
    return {
        "type": 2,
        "base_power": 3 * level + level * level // 15,
        "probility": 100 * max(20, min(100, 106 - 3 * level)),
        "props": ",".join(f"{item}:{count}" for item, count in costs.items() if count > 0),
    }


def _awakening_row(stage):
    gold, power, props = (
        (0, 0, ""),
        (20_000, 150, "1024:5"),
        (120_000, 400, "1024:15,1025:5"),
        (500_000, 800, "1024:30,1025:15,1026:3"),
        (1_500_000, 1400, "1025:30,1026:10,1027:2"),
        (4_000_000, 2200, "1025:50,1026:25,1027:8"),
    )[stage]
    return {"type": 3, "gold": gold, "base_power": power, "props": props}


def _growth_rows(key):
    rows = [_level_row(key)] if key > 0 else []
    if key <= LAST_STRENGTHENING:
        rows.append(_strengthening_row(key))
    if key <= LAST_STAGE:
        rows.append(_awakening_row(key))
    return rows


def tables():
    top_level = LEVELS_PER_STAGE * (LAST_STAGE + 1)
    return {
        "heros": {figure.id: _hero_row(figure) for figure in EVERYONE},
        "hero_level": {key: _growth_rows(key) for key in range(top_level + 1)},
    }
