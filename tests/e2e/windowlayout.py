"""The main window's geometry, read from src/window/layout.h, the one place it is written.

Scripts import this module instead of copying rectangles: read() gives a dictionary from each
constant's name to a tuple, (x, y, width, height) for a rectangle and (width, height) for a size.
"""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "window", "layout.h")

_CONSTANT = re.compile(r"^\s*inline constexpr Q(Rect|Size) (\w+)\{([\d,\s]+)\};", re.MULTILINE)


def read(header=HEADER):
    with open(header, encoding="utf-8") as f:
        source = f.read()
    layout = {}
    for kind, name, values in _CONSTANT.findall(source):
        numbers = tuple(int(v) for v in values.split(","))
        if len(numbers) != (4 if kind == "Rect" else 2):
            raise ValueError(f"{header}: {name} has {len(numbers)} values")
        layout[name] = numbers
    if not layout:
        raise ValueError(f"{header}: no rectangles found")
    return layout
