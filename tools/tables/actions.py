"""actions.json: what each skill plays on the battlefield."""

from skills import ALWAYS, DAMAGE, HEAL, all_skills

EFFECT, ANIMATION = 1, 2
NOBODY, CASTERS, ENEMIES = 0, 1, 4
ABSOLUTE = 2


def _row(kind, extra, master, start, duration, position_type=0):
    return {
        "actionType": kind,
        "actionExtra": extra,
        "actionMasterType": master,
        "actionMaster": "",
        "isGroup": 1,
        "isClone": 0,
        "scaleSize": 1,
        "startPositionType": position_type,
        "startPosition": "0,0,0",
        "aimPositionType": 0,
        "aimPosition": "0,0,0",
        "startTime": start,
        "overTime": str(duration),
    }


def _rows(skill):
    """One "hit" row at most: each of them takes the report's whole damage off the life bar."""
    plain = skill.probability == ALWAYS
    rows = [_row(ANIMATION, "attack" if plain else "skill", CASTERS, "0,0", 700)]
    if not plain:
        rows.append(_row(EFFECT, "mz", NOBODY, "0,0", 900, ABSOLUTE))
    if skill.effect != HEAL:
        rows.append(_row(ANIMATION, "hit", ENEMIES, "1,400", 500))
    if skill.effect != DAMAGE:
        rows.append(_row(EFFECT, "tongyong_huixue", CASTERS, "1,400", 700))
    return [{"indexId": index, **row} for index, row in enumerate(rows, 1)]


def tables():
    return {"actions": {skill.id: _rows(skill) for skill in all_skills()}}
