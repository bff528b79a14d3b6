"""positions.json: where the figures of a side stand, for every head count."""

import math

from campaign import MOST_SLOTS


def _layout(count, front_x):
    """Ranks of up to five, the first nearest the middle of the field."""
    per_rank = min(5, math.ceil(math.sqrt(2 * count)))
    for index in range(count):
        rank, place = divmod(index, per_rank)
        offset = place - (min(per_rank, count - rank * per_rank) - 1) / 2
        x, y = front_x - 52 * rank + 8 * offset, -110 + 82 * offset
        yield {"number": count, "posID": index + 1, "posX": round(x), "posY": round(y)}


def _area(front_x):
    return [row for count in range(1, MOST_SLOTS + 1) for row in _layout(count, front_x)]


def tables():
    return {"positions": {1: _area(-80), 2: _area(-20)}}
