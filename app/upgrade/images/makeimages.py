#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the firmware cards (PNG) with the
# standard library only. Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, disc, fill_rect, frame_rect, save_png  # noqa: E402

ACCENT = (48, 204, 216, 255)
INK = (23, 23, 23, 255)
WHITE = (255, 255, 255, 255)


def firmware_logo(size):
    # A chip on a round badge: the card's logo above the version.
    img = blank(size, size)
    disc(img, size // 2, size // 2, size // 2 - 1, ACCENT)
    body = size // 4
    fill_rect(img, body, body, size - body, size - body, WHITE)
    frame_rect(img, body, body, size - body, size - body, INK, 2)
    for i in range(3):
        at = body + 6 + i * ((size - 2 * body - 12) // 2)
        fill_rect(img, body - 5, at, body, at + 3, WHITE)
        fill_rect(img, size - body, at, size - body + 5, at + 3, WHITE)
    fill_rect(img, size // 2 - 6, size // 2 - 6, size // 2 + 6, size // 2 + 6, ACCENT)
    return img


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    save_png(firmware_logo(76), os.path.join(here, "connectpage", "firmware", "logo.png"))


if __name__ == "__main__":
    main()
