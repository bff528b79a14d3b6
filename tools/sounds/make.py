#!/usr/bin/env python3
"""Synthesises the music and the effects into assets/Sounds. Needs oggenc (package vorbis-tools)."""

import struct
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from instruments import RATE
from pieces import PIECES

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "Sounds"


def _encode(samples, peak, file):
    gain = 32767 * peak / max(map(abs, samples))
    data = struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples))
    # A fixed serial number keeps the file the same from run to run.
    options = ["--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=2", "--serial=1"]
    subprocess.run(["oggenc", *options, f"--output={file}", "-"], input=data, check=True)


def main():
    for piece, peak in PIECES.items():
        _encode(piece(), peak, SOUNDS / f"{piece.__name__}.ogg")


if __name__ == "__main__":
    main()
