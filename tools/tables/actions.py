"""actions.json: what each skill plays on the battlefield.

Each skill has a list of its own, keyed by its id, and a plain attack a second one for a dodged blow. A list holds one
"hit" row at most: each of them takes the report's whole damage off the life bar. Times are milliseconds.
"""

from skills import ALWAYS, DAMAGE, HEAL, PROPERTIES, all_skills

EFFECT, ANIMATION, BONE, ACTOR_EFFECT, ACTOR_CTRL, NUMBER, SPECIAL = range(1, 8)
NOBODY, CASTERS, BYSTANDERS, OWN_TEAM, ENEMIES = range(5)
RELATIVE, ABSOLUTE, CUSTOM = 1, 2, 3
HIDE, SHOW, SCALE = 1, 2, 3
CREATE, REMOVE = 1, 2
MISS = 3
DELAY, BLACK_SCREEN = 1, 2
HERO_AREA, CLONE_AREA = 1, 2

# Styles whose blow throws the target back, and those that are shot from afar.
KNOCK_BACK = {"smash", "charge", "fury", "thunder", "dragon"}
SHOT = {"arrow", "volley", "fire", "frost", "water", "wind", "poison"}
CHARGING = {"charge"}
# Pushed away from the middle; the right side's figures are mirrored, so one value serves both.
KNOCK_BACK_AIM = "-40,0,0"
DODGE_AIM = "-36,0,0"
# From the casters toward the other side, in the casting side's space.
SHOT_START, SHOT_AIM = "-120,40,0", "170,-50,0"
CHARGE = 150


class Rows:
    """Numbers rows from 1 in the order they are added; each returns its index."""

    def __init__(self):
        self.rows = []

    def add(self, kind, extra, master=NOBODY, start="0,0", over="0", **more):
        row = {
            "indexId": len(self.rows) + 1,
            "actionType": kind,
            "actionExtra": str(extra),
            "actionMasterType": master,
            "actionMaster": more.get("borrow", ""),
            "isGroup": more.get("group", 1),
            "isClone": more.get("clone", 0),
            "scaleSize": more.get("scale", 1),
            "startPositionType": more.get("start_type", 0),
            "startPosition": more.get("start_at", "0,0,0"),
            "aimPositionType": more.get("aim_type", 0),
            "aimPosition": more.get("aim_at", "0,0,0"),
            "startTime": start,
            "overTime": str(over),
        }
        self.rows.append(row)
        return row["indexId"]


def _blow(rows, after, style, delay):
    """The style's effect on the other side and the one hit, `delay` after `after` begins."""
    if style in SHOT:
        rows.add(EFFECT, "{1}", CASTERS, f"{after},{delay - 250}", 0, start_type=ABSOLUTE, start_at=SHOT_START,
                 aim_type=ABSOLUTE, aim_at=SHOT_AIM)
    else:
        rows.add(EFFECT, "{1}", ENEMIES, f"{after},{delay}", 0)
    knock = {"aim_type": RELATIVE, "aim_at": KNOCK_BACK_AIM} if style in KNOCK_BACK else {}
    return rows.add(ANIMATION, "hit", ENEMIES, f"{after},{delay}", 200 if knock else 450, **knock)


def _healing(rows, after, skill, delay):
    if skill.effect != DAMAGE:
        rows.add(EFFECT, "tongyong_huixue", CASTERS if skill.effect == HEAL else OWN_TEAM, f"{after},{delay}", 800)


def _plain(skill):
    rows = Rows()
    if skill.style in CHARGING:
        run = rows.add(ANIMATION, "run", CASTERS, "0,0", CHARGE, aim_type=RELATIVE, aim_at=f"{CHARGE},0,0")
        attack = rows.add(ANIMATION, "attack", CASTERS, f"{run},-1", 0)
        wait = rows.add(SPECIAL, DELAY, NOBODY, f"{attack},-1", 100)
        rows.add(ANIMATION, "run", CASTERS, f"{wait},-1", CHARGE, aim_type=RELATIVE, aim_at=f"-{CHARGE},0,0")
    else:
        attack = rows.add(ANIMATION, "attack", CASTERS, "0,0", 0)
    _blow(rows, attack, skill.style, 300)
    return rows.rows


def _dodged(skill):
    """The blow misses: the target steps aside and "m" shows over it."""
    rows = Rows()
    attack = rows.add(ANIMATION, "attack", CASTERS, "0,0", 0)
    step = rows.add(ANIMATION, "run", ENEMIES, f"{attack},300", 180, aim_type=RELATIVE, aim_at=DODGE_AIM)
    rows.add(NUMBER, MISS, ENEMIES, f"{step},0", 1200)
    return rows.rows


def _signature(skill, enemy):
    rows = Rows()
    cast = rows.add(ANIMATION, "skill", CASTERS, "0,0", 0)
    rows.add(EFFECT, "mz", NOBODY, f"{cast},0", 1300, start_type=ABSOLUTE)
    if enemy:
        # An enemy's power grows with each skill it shows.
        rows.add(ACTOR_EFFECT, SCALE, CASTERS, f"{cast},0", 0, scale=1.15)
    else:
        rows.add(BONE, "fx_aura", CASTERS, f"{cast},0", 0, start_type=RELATIVE, start_at="0,10,0")
    if skill.effect != HEAL:
        _blow(rows, cast, skill.style, 800)
    _healing(rows, cast, skill, 800)
    return rows.rows


def _joint(skill):
    """The partners step out of line as larger clones, strike together, and come back."""
    rows = Rows()
    cast = rows.add(ANIMATION, "skill", CASTERS, "0,0", 0)
    rows.add(EFFECT, "mz", NOBODY, f"{cast},0", 1500, start_type=ABSOLUTE, start_at="0,120,0")
    rows.add(SPECIAL, BLACK_SCREEN, NOBODY, f"{cast},0", 1600)
    hide = rows.add(ACTOR_EFFECT, HIDE, CASTERS, f"{cast},300", 200)
    create = rows.add(ACTOR_CTRL, CREATE, CASTERS, f"{hide},-1", 0, clone=1, scale=1.2, start_type=CUSTOM,
                      start_at=f"{CLONE_AREA},0,0")
    strike = rows.add(ANIMATION, "attack", NOBODY, f"{create},-1", 0, borrow=str(create))
    if skill.effect != HEAL:
        rows.add(EFFECT, "{1}", ENEMIES, f"{strike},250", 0, start_type=CUSTOM, start_at=f"{HERO_AREA},0,0")
        rows.add(ANIMATION, "hit", ENEMIES, f"{strike},300", 450, aim_type=RELATIVE, aim_at=KNOCK_BACK_AIM)
    _healing(rows, strike, skill, 300)
    remove = rows.add(ACTOR_CTRL, REMOVE, NOBODY, f"{strike},-1", 0, borrow=str(create))
    rows.add(ACTOR_EFFECT, SHOW, CASTERS, f"{remove},-1", 200)
    return rows.rows


def _bond(skill):
    """Never played in a fight: it only lifts the team's properties."""
    rows = Rows()
    cast = rows.add(ANIMATION, "skill", CASTERS, "0,0", 0)
    rows.add(EFFECT, "mz", NOBODY, f"{cast},0", 1300, start_type=ABSOLUTE)
    rows.add(BONE, "fx_aura", CASTERS, f"{cast},0", 0)
    return rows.rows


def lists_of(skill):
    """The skill's lists by action id: its own and, for a plain attack, the dodged one."""
    if skill.effect == PROPERTIES:
        return {str(skill.id): _bond(skill)}
    if skill.probability == ALWAYS:
        return {str(skill.id): _plain(skill), dodged_id(skill): _dodged(skill)}
    if len(skill.partners) > 1:
        return {str(skill.id): _joint(skill)}
    return {str(skill.id): _signature(skill, enemy=200000 < skill.id < 300000)}


def dodged_id(skill):
    return f"{skill.id}m"


def tables():
    actions = {}
    for skill in all_skills():
        actions.update(lists_of(skill))
    return {"actions": actions}
