#!/usr/bin/env python3
"""Writes the pictures under assets/Sprites: every group, or those named on the command line.

A group is a module in groups/ with a FOLDER and a function sprites() that yields (name, Sprite).
"""

import argparse
import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SPRITES = HERE.parent.parent / "assets" / "Sprites"


def write_group(group):
    module = importlib.import_module(f"groups.{group}")
    folder = SPRITES / module.FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    taken = {file.stem: file for file in SPRITES.rglob("*.svg") if file.parent != folder}
    count = 0
    for name, sprite in module.sprites():
        if name in taken:
            sys.exit(f"{group}: the name {name} is taken by {taken[name]}")
        taken[name] = folder / f"{name}.svg"
        taken[name].write_text(sprite.document(), encoding="utf-8")
        count += 1
    print(f"{group}: {count} sprites in {module.FOLDER}")


def main():
    known = sorted(file.stem for file in (HERE / "groups").glob("[!_]*.py"))
    parser = argparse.ArgumentParser(description="Writes the pictures under assets/Sprites.")
    parser.add_argument("group", nargs="*", help=f"any of {', '.join(known)} (default: all)")
    for group in parser.parse_args().group or known:
        if group not in known:
            parser.error(f"no group named {group}")
        write_group(group)


if __name__ == "__main__":
    main()
