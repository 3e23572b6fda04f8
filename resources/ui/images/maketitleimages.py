#!/usr/bin/env python3
"""Draws the neutral placeholder pictures of the canvas and manual title tabs
(main_title/canvas.png, main_title/manual.png): white line art, 32 x 32, like
the other tab icons. Not part of the build; run it from this folder and
commit its output."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from placeholderpng import blank, fill_rect, frame_rect, save_png  # noqa: E402

WHITE = (255, 255, 255, 255)


def canvas():
    # A sheet with a pencil across it.
    img = blank(32, 32)
    frame_rect(img, 5, 4, 23, 28, WHITE, 2)
    for i in range(12):
        fill_rect(img, 14 + i, 22 - i, 17 + i, 25 - i, WHITE)
    return img


def manual():
    # An open book: two pages and the spine.
    img = blank(32, 32)
    frame_rect(img, 3, 7, 16, 26, WHITE, 2)
    frame_rect(img, 16, 7, 29, 26, WHITE, 2)
    for y in (12, 16, 20):
        fill_rect(img, 6, y, 13, y + 1, WHITE)
        fill_rect(img, 19, y, 26, y + 1, WHITE)
    return img


if __name__ == "__main__":
    save_png(canvas(), "main_title/canvas.png")
    save_png(manual(), "main_title/manual.png")
