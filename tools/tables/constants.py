"""gameConfig.json and gameDrop.json: named constants and the drop lists that they name."""

from campaign import slots
from chapters import CHAPTERS

_CONSTANTS = (
    ("Team_Hero_Call_Gold", 2000, "当天第一次金币招募的价格"),
    ("Team_Hero_Call_Diamonds", 200, "一次血钻招募的价格"),
    ("Team_Hero_Call_Time", 5, "祭坛每天刷新的钟点"),
    ("Max_Hero_Count", 200, "最多拥有的英雄数"),
    ("Team_Hero_fire_White_Piece", 1, "解雇白色英雄所得的碎片"),
    ("Team_Hero_fire_Green_Piece", 3, "解雇绿色英雄所得的碎片"),
    ("Team_Hero_fire_Blue_Piece", 10, "解雇蓝色英雄所得的碎片"),
    ("Team_Hero_fire_Violet_Piece", 30, "解雇紫色英雄所得的碎片"),
    ("Team_Hero_fire_Golden_Piece", 100, "解雇金色英雄所得的碎片"),
    ("Team_Hero_fire_GoldenFlash_Piece", 300, "解雇闪金英雄所得的碎片"),
    ("Explore_BuJiAddTime", 59, "恢复一点补给的秒数"),
)

# Days signed in a month: {item: count}.
_SIGN_IN_TOTALS = {
    2: {1003: 50, 1010: 3},
    5: {1003: 100, 1018: 1},
    10: {1003: 200, 1007: 1},
    17: {1003: 300, 1008: 1},
    26: {1003: 500, 1009: 1},
}
_SIGN_IN_DROPS = 9000


def _constant(key, value, remark, unlock=""):
    return {"key": key, "value": value, "remark": remark, "#unlock": unlock}


def _slot_constant(chapter):
    more = [later.number for later in CHAPTERS if slots(later.number) > slots(chapter)]
    unlock = f"第{more[0]}章开放" if more else ""
    return _constant(f"Hero_Count_{100 + chapter}", slots(chapter), f"第{chapter}章的上阵人数", unlock)


def _drop(drop_id, item, count, remark):
    amount = {"min_num": count, "max_num": count}
    return {"drop_id": drop_id, "drop_type": 1, "prop_id": item, **amount, "probaility": 10000, "remark": remark}


def tables():
    constants = [_constant(*row) for row in _CONSTANTS]
    drops = []
    for tier, (days, rewards) in enumerate(_SIGN_IN_TOTALS.items(), 1):
        remark = f"累计签到{days}天"
        constants.append(_constant(f"Sign_Total_Gift_{tier}_Drop", _SIGN_IN_DROPS + tier, remark))
        drops += [_drop(_SIGN_IN_DROPS + tier, item, count, remark) for item, count in rewards.items()]
    constants += [_slot_constant(chapter.number) for chapter in CHAPTERS]
    return {"gameConfig": {row["key"]: row for row in constants}, "gameDrop": dict(enumerate(drops, 1))}
