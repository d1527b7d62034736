"""Runs perception on saved screenshots and writes copies with what it found drawn on them, for a person to look at.
    calibrate.py OUTPUT_FOLDER PICTURE...
"""

import os
import sys

import numpy as np

import screen
import see


def box(rgb, left, top, right, bottom, colour, thick=3):
    height, width, _ = rgb.shape
    left, right = max(0, left), min(width - 1, right)
    top, bottom = max(0, top), min(height - 1, bottom)
    rgb[top : top + thick, left:right] = colour
    rgb[bottom - thick : bottom, left:right] = colour
    rgb[top:bottom, left : left + thick] = colour
    rgb[top:bottom, right - thick : right] = colour


def annotate(rgb):
    notes = []
    the_hero = see.hero(rgb)
    if the_hero:
        box(rgb, the_hero.left, the_hero.top, the_hero.right, the_hero.bottom, (0, 120, 255))
        tip = the_hero.x + the_hero.facing * 80
        rgb[the_hero.top - 12 : the_hero.top - 4, min(the_hero.x, tip) : max(the_hero.x, tip) + 1] = (0, 120, 255)
        notes.append(f"hero x={the_hero.x} facing={the_hero.facing}")
    for foe in see.foes(rgb, the_hero):
        box(rgb, foe.left, foe.top, foe.right, foe.bottom, (255, 0, 255))
        notes.append(f"foe {foe.left}-{foe.right}")
    found = see.arrow(rgb)
    if found:
        (x, y), (dx, dy), length = found
        box(rgb, x - 10, y - 10, x + 10, y + 10, (0, 255, 0))
        notes.append(f"arrow at {x},{y} pointing {dx},{dy} length {length}")
    bar = see.hp_bar_extent(rgb)
    notes.append(f"hp bar {bar} battle={see.is_battle(rgb)} brightness={see.brightness(rgb):.0f}")
    for kind in ("green", "red"):
        for x, y in see.wide_buttons(rgb, kind):
            box(rgb, x - 30, y - 15, x + 30, y + 15, (255, 255, 0))
            notes.append(f"{kind} button at {x},{y}")
    close = see.close_button(rgb)
    if close:
        box(rgb, close[0] - 20, close[1] - 20, close[0] + 20, close[1] + 20, (255, 255, 0))
        notes.append(f"close at {close}")
    return notes


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for path in sys.argv[2:]:
        rgb = screen.load_png_via_convert(path)
        notes = annotate(rgb)
        screen.save_png(rgb, os.path.join(out, os.path.basename(path)))
        print(os.path.basename(path) + ": " + "; ".join(notes))


if __name__ == "__main__":
    main()
