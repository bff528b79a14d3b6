"""StandIn/Shop.json: what the stand-in's two shops sell, in the order shown, and at what price for one."""

# (item, price): the diamond shop's goods, priced in diamonds.
_DIAMOND = (
    (1021, 20), (1022, 60), (1023, 150), (1024, 40), (1025, 120), (1026, 300),
    (1010, 10), (1013, 10), (1016, 90), (1007, 200), (1008, 600), (1017, 100),
)  # fmt: skip

# The friendship shop's, priced in friendship points.
_FRIEND = ((1021, 50), (1010, 20), (1013, 20), (1024, 100), (1028, 200), (1029, 500), (1018, 300), (1019, 300))


def tables():
    rows = {}
    for shop, goods in (("diamond", _DIAMOND), ("friend", _FRIEND)):
        for item, price in goods:
            rows[str(len(rows) + 1)] = {"shop": shop, "propId": item, "price": price}
    return {"StandIn/Shop": rows}
