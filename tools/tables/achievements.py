"""Achievement.json: families of tiers; the campaign's family unlocks the role's equipment."""

from items import tables as item_tables

GATES_FAMILY = 7

# The tutorial points at achievement 22, the first of these: (gate, equipment).
_FIRST_GATE_ACHIEVEMENT = 22
_GATE_TIERS = (
    (10105, 5007), (10305, 5002), (10505, 5008), (10805, 5003),
    (11105, 5009), (12005, 5004), (13005, 5005), (14505, 5006),
)  # fmt: skip

# Family: its text and its three tiers of (target, reward).
_FAMILIES = {
    1: ("拥有{}名英雄", ((5, "1003:50"), (20, "1003:150"), (50, "1008:1"))),
    2: ("任一英雄达到{}级", ((10, "1013:3"), (30, "1024:5"), (90, "1003:300"))),
    3: ("任一英雄强化到{}级", ((3, "1021:10"), (10, "1022:10"), (20, "1023:10"))),
    4: ("招募英雄{}次", ((10, "1003:100"), (50, "1007:1"), (200, "1009:1"))),
    5: ("在竞技场获胜{}次", ((3, "1062:10"), (30, "1062:50"), (100, "1003:500"))),
    6: ("挖出{}件古物", ((3, "1010:3"), (30, "1011:3"), (100, "1012:3"))),
    8: ("结交{}位好友", ((1, "1003:20"), (10, "1003:100"), (30, "1030:1"))),
}


def _row(family, target, text, props="0", equipment="0", reward=""):
    rewards = {"prop_ids": props, "equi_id": equipment, "#desc_reward": reward}
    return {"#show_type": family, "target": target, "#desc_honor": text, **rewards}


def _gate_row(gate, equipment):
    name = item_tables()["equips"][equipment]["equi_name"]
    text = f"通关{gate // 100 - 100}-{gate % 100}"
    return _row(GATES_FAMILY, gate, text, equipment=str(equipment), reward=f"解锁{name}")


def tables():
    counted = [
        _row(family, target, text.format(target), props)
        for family, (text, tiers) in _FAMILIES.items()
        for target, props in tiers
    ]
    assert len(counted) < _FIRST_GATE_ACHIEVEMENT
    gates = enumerate((_gate_row(*tier) for tier in _GATE_TIERS), _FIRST_GATE_ACHIEVEMENT)
    return {"Achievement": {**dict(enumerate(counted, 1)), **dict(gates)}}
