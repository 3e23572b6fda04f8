#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the design window's menus (PNG and
# animated GIF) with the standard library only. Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from placeholderpng import blank, fill_rect, frame_rect, save_png  # noqa: E402


DARK = (37, 42, 51, 255)
GREY = (150, 156, 166, 255)
BLUE = (0, 120, 214, 255)


def menu_icon(colour):
    img = blank(32, 32)
    frame_rect(img, 6, 6, 26, 26, colour)
    fill_rect(img, 12, 12, 20, 20, colour)
    return img


def right_arrow():
    img = blank(16, 16)
    for i in range(5):
        fill_rect(img, 6 + i, 3 + i, 8 + i, 5 + i, DARK)
        fill_rect(img, 6 + i, 11 - i, 8 + i, 13 - i, DARK)
    return img


if __name__ == "__main__":
    for name in ("new", "project", "shape", "image", "phrase", "text"):
        save_png(menu_icon(DARK), f"Menu_icon/{name}_black.png")
        save_png(menu_icon(GREY), f"Menu_icon/{name}_unhover.png")
    save_png(menu_icon(BLUE), "Menu_icon/load_hover.png")
    save_png(right_arrow(), "Layer_icon/right.png")
