#!/usr/bin/env python3
"""Writes the generated tables into assets/Configs. See docs/DATA.md."""

import importlib
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parents[1] / "assets"
CONFIGS = ASSETS / "Configs"


def _compact(value):
    return json.dumps(value, ensure_ascii=False)


def _entry(value):
    if not isinstance(value, list):
        return _compact(value)
    return "[\n" + ",\n".join(f"    {_compact(row)}" for row in value) + "\n  ]"


def _text(table):
    """One row a line, so that a change to a row is a change to a line."""
    return "{\n" + ",\n".join(f'  "{key}": {_entry(value)}' for key, value in table.items()) + "\n}\n"


def main():
    """Every module of this folder that has a `tables()` gives a mapping of table name to table. A name with a folder
    ("StandIn/Events") is a path below the assets, as the stand-in reads it."""
    for source in sorted(HERE.glob("*.py")):
        tables = getattr(importlib.import_module(source.stem), "tables", dict)
        for name, table in tables().items():
            file = (ASSETS if "/" in name else CONFIGS) / f"{name}.json"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(_text(table), encoding="utf-8")


if __name__ == "__main__":
    main()
