"""fb.json, gates.json and npc_boss.json: the campaign's difficulty, income and rewards."""

import random

from chapters import CHAPTERS
from roster import BY_NAME, HEROES

GATES_PER_CHAPTER = 5
LAST_TUTORIAL_CHAPTER = 3
MOST_SLOTS = 25
BOSS_GROUP_SIZE = 4

# Chapter: the team power that opens it, with geometric growth between the entries. The tutorial's
# three heroes come to about 1100, which opens chapter 4; a full team at its peak is about 2.2 million.
_POWER_TO_OPEN = {
    1: 200, 2: 550, 3: 750, 4: 950, 5: 1500, 8: 7000, 12: 28_000,
    20: 110_000, 30: 330_000, 42: 850_000, 54: 1_700_000, 60: 2_200_000,
}  # fmt: skip

# Difficulty: (how many chapters ahead the enemy's power lies, factor on income).
_DIFFICULTY = {1: (0, 1), 2: (2, 1.25), 3: (5, 1.5)}

_ARMIES = {
    "tribes": ("蛮兵 巫祝 弓箭手 鼓手 山贼", "寨主"),
    "outlaws": ("山贼 死士 方士 弓箭手 刀盾兵", "寨主"),
    "army": ("刀盾兵 长枪兵 弓箭手 鼓手 铁骑", "校尉"),
    "nomads": ("游骑 铁骑 蛮兵 弓箭手 巫祝", "大将"),
}

# What the tutorial's next steps spend: level-ups, both draws and a strengthening.
_TUTORIAL_WINS = {
    10101: "1001:500,1002:3000",
    10102: "1001:300,1002:2000,1003:300",
    10103: "1001:400,1002:1000,1010:1",
    10201: "1001:600,1002:1500,1021:10",
}


def slots(chapter):
    """Formation slots once `chapter` is open."""
    return min(MOST_SLOTS, 5 + chapter * 7 // 12)


def _round_figure(value):
    return int(float(f"{value:.3g}"))


def _power_at(chapter):
    """`chapter` may be fractional, for a gate inside a chapter."""
    low = max(anchor for anchor in _POWER_TO_OPEN if anchor <= chapter)
    high = min(anchor for anchor in _POWER_TO_OPEN if anchor > chapter)
    ratio = _POWER_TO_OPEN[high] / _POWER_TO_OPEN[low]
    return _POWER_TO_OPEN[low] * ratio ** ((chapter - low) / (high - low))


def _enemy_power(chapter, gate, difficulty):
    # The tutorial cannot go on after a defeat, so its gates stay far below the player.
    ease = 0.55 if chapter <= LAST_TUTORIAL_CHAPTER else 0.7 if chapter == LAST_TUTORIAL_CHAPTER + 1 else 0.9
    return _round_figure(ease * _power_at(chapter + _DIFFICULTY[difficulty][0] + (gate - 1) / GATES_PER_CHAPTER))


def _enemy_count(chapter, gate):
    return min(slots(chapter), 1 + chapter + gate // 2)


def _difficulties(chapter):
    return range(1, 2 + (chapter >= 5) + (chapter >= 10))


def _periods(chapter):
    """Seconds of the gate lock, of the first chest and of each later one."""
    if chapter <= LAST_TUTORIAL_CHAPTER:
        return 2 + chapter, 3, 15 * chapter
    return 5 * (chapter - 2), 10 * chapter, 120 + 15 * chapter


def _materials(chapter):
    """The strengthening and the awakening material found in a chapter."""
    return 1021 + min(2, chapter // 15), 1024 + min(3, chapter // 13)


def _win_props(gate_id, chapter, gate, difficulty, exp):
    if gate_id in _TUTORIAL_WINS:
        return _TUTORIAL_WINS[gate_id]
    stone, elixir = _materials(chapter)
    count = 1 + difficulty
    extra = f"1003:{50 * difficulty},{elixir}:{count}" if gate == GATES_PER_CHAPTER else f"{stone}:{count}"
    return f"1001:{exp * 60},1002:{exp * 120},{extra}"


def _box_props(chapter, gate, difficulty):
    pouch = (1010, 1013)[gate % 2] + min(2, chapter // 15)
    material = _materials(chapter)[gate % 2 == 0]
    return f"{pouch}:1,{material}:{difficulty}"


def _gate_id(chapter, gate):
    return 10000 + 100 * chapter + gate


def _gate_row(chapter, gate, difficulty):
    number = chapter.number
    name, story = chapter.gates[gate - 1]
    passed = (number - 1) * GATES_PER_CHAPTER + gate - 1
    exp = round((5 + 0.9 * passed + 0.01 * passed**2) * _DIFFICULTY[difficulty][1])
    lock, first_box, later_box = _periods(number)
    return {
        "gate_level": difficulty,
        "gate_name": name,
        "second_exp": exp,
        "second_gold": 2 * exp,
        "gate_lock_time": lock * difficulty,
        "box_first_time": first_box,
        "box_other_time": later_box,
        "npc_id": _gate_id(number, gate),
        "npc_power": _enemy_power(number, gate, difficulty),
        "npc_count": _enemy_count(number, gate),
        "win_props": _win_props(_gate_id(number, gate), number, gate, difficulty, exp),
        "box_props": _box_props(number, gate, difficulty),
        "#gate_story": story,
    }


def _boss_row(chapter, gate):
    troops, officer = _ARMIES[chapter.foes]
    leaders = {3: [BY_NAME[officer]], GATES_PER_CHAPTER: [chapter.boss]}.get(gate, [])
    dice = random.Random(_gate_id(chapter.number, gate))
    group = leaders + [BY_NAME[name] for name in dice.sample(troops.split(), BOSS_GROUP_SIZE)]
    size = min(BOSS_GROUP_SIZE, _enemy_count(chapter.number, gate))
    return {"heros": ",".join(str(figure.id) for figure in group[:size])}


def _drop_heroes():
    """Three heroes a chapter, of rising quality; each quality's heroes take turns."""
    turns = dict.fromkeys(range(1, 7), 0)
    for chapter in CHAPTERS:
        lowest = 1 + (chapter.number - 1) // 14
        drops = []
        for quality in range(lowest, lowest + 3):
            pool = [hero for hero in HEROES if hero.quality == quality]
            drops.append(f"{pool[turns[quality] % len(pool)].id}:{(300, 100, 20)[quality - lowest]}")
            turns[quality] += 1
        yield ",".join(drops)


def _chapter_row(chapter, drops):
    power = 0 if chapter.number == 1 else _round_figure(_power_at(chapter.number))
    return {"dungeons_name": chapter.name, "power_condition": power, "heros": drops}


def tables():
    gates = {_gate_id(c.number, g): (c, g) for c in CHAPTERS for g in range(1, GATES_PER_CHAPTER + 1)}
    return {
        "fb": {100 + c.number: _chapter_row(c, drops) for c, drops in zip(CHAPTERS, _drop_heroes())},
        "gates": {key: [_gate_row(c, g, d) for d in _difficulties(c.number)] for key, (c, g) in gates.items()},
        "npc_boss": {key: _boss_row(c, g) for key, (c, g) in gates.items()},
    }
