"""StandIn/Events.json and StandIn/GiftCodes.json: the events that the stand-in runs, and the gift codes it knows."""

# The tabs' order. 11 is a kind that the client leaves out.
_ORDER = (1, 4, 2, 3, 9, 10, 6, 7, 8, 12, 5, 11)

# Ladders: targets with their rewards, as (id, count) pairs.
_LADDERS = {
    1: ((1, ((1003, 50), (1002, 20000))), (2, ((1021, 5),)), (3, ((1003, 80), (1013, 2))), (4, ((1024, 3),)),
        (5, ((1003, 120), (1007, 1))), (6, ((1022, 5), (1002, 50000))), (7, ((15059, 1),))),
    12: ((1, ((1003, 30),)), (3, ((1008, 1),)), (5, ((14049, 1), (1003, 100)))),
    2: ((1, ((1062, 10),)), (3, ((1062, 20), (1002, 30000))), (5, ((1062, 40),)), (10, ((1003, 150),)),
        (20, ((15062, 1),))),
    3: ((1, ((1003, 20),)), (5, ((1007, 1),)), (10, ((1008, 1), (1003, 50))), (30, ((1028, 1),)),
        (50, ((15063, 1),))),
    9: ((1, ((1005, 50),)), (5, ((1005, 150), (1002, 20000))), (10, ((1003, 100),)), (20, ((14048, 1),))),
    10: ((1, ((1010, 2),)), (3, ((1011, 2),)), (5, ((1012, 2), (1003, 60))), (10, ((15058, 1),))),
}  # fmt: skip

# The hero exchange: (token, hero); rows 1 to 3 take the first token and 4 to 6 the second.
_EXCHANGES = ((2064, 14040), (2064, 14041), (2064, 14044), (2065, 15056), (2065, 15061), (2065, 15065))
EXCHANGE_PRICE = 30

COLLECTED = (14042, 14043, 14045, 14046)
COLLECTION_REWARD = 15064

_GIFT_CODES = {
    "QINGSHI2024": "1003:200,1002:100000",
    "XINSHOU888": "1007:2,1021:10",
    "CHUNJIE": "2001:1,1003:88",
}


def _values(pairs):
    return ";".join(f"{item}={count}" for item, count in pairs)


def _ladder(rows):
    return ",".join(f"{step}:{target}:{_values(rewards)}" for step, (target, rewards) in enumerate(rows))


def _configs():
    configs = {kind: _ladder(rows) for kind, rows in _LADDERS.items()}
    configs[6] = ",".join(f"{step}:{token}:{hero}=1" for step, (token, hero) in enumerate(_EXCHANGES))
    configs[8] = f"0:0:{_values((hero, 1) for hero in COLLECTED)}:{COLLECTION_REWARD}=1"
    return configs


def tables():
    configs = _configs()
    events = {kind: {"config": configs.get(kind, ""), "price": EXCHANGE_PRICE * (kind == 6)} for kind in _ORDER}
    codes = {code: {"reward": reward} for code, reward in _GIFT_CODES.items()}
    return {"StandIn/Events": events, "StandIn/GiftCodes": codes}
