#!/usr/bin/env python3
"""Writes the demonstration scenes into scenes/ from their pieces in scripts/demo_scenes/.

Run from the repository's root after changing a piece: python3 scripts/make_demo_scenes.py
The files it writes are kept in the repository; the build never runs this.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from demo_scenes import gravity, sticky  # noqa: E402
from demo_scenes.pieces import write_scene  # noqa: E402

SCENES = {
    "_MainMenu": lambda: gravity.main_menu(gravity.GRAVITY_DEMOS + sticky.STICKY_DEMOS),
    "gravity_gun": gravity.gravity_gun,
    "gravity_rockets": gravity.gravity_rockets,
    "gravity_align": gravity.gravity_align,
    "gravity_events": gravity.gravity_events,
    "gravity_2d": gravity.gravity_2d,
    "sticky_fps": sticky.sticky_fps,
    "sticky_2d": sticky.sticky_2d,
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenes")
    for name, make in SCENES.items():
        assets, objects = make()
        print(os.path.relpath(write_scene(folder, name, assets, objects)))


if __name__ == "__main__":
    main()
