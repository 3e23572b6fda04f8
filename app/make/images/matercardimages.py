#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the mat cards (the done mark of a
# cut mat, mirror icon, switch on and off). Not part of the build:
#   python3 matercardimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from placeholderpng import blank, disc, fill_rect, frame_rect, save_png  # noqa: E402

WHITE = (255, 255, 255, 255)
DARK = (60, 60, 60, 255)
GREY = (200, 200, 200, 255)
TEAL = (44, 210, 219, 255)


def done_mark(w, h):
    # a tick in a teal disc: the mat is cut
    img = blank(w, h)
    r = min(w, h) // 2 - 1
    disc(img, w // 2, h // 2, r, TEAL)
    thick = max(3, w // 14)

    def stroke(x0, y0, x1, y1):
        steps = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // max(1, steps)
            y = y0 + (y1 - y0) * i // max(1, steps)
            disc(img, x, y, thick // 2 + 1, WHITE)

    stroke(w * 27 // 100, h * 52 // 100, w * 43 // 100, h * 68 // 100)
    stroke(w * 43 // 100, h * 68 // 100, w * 73 // 100, h * 35 // 100)
    return img


def mirror(w, h):
    img = blank(w, h)
    fill_rect(img, w // 2 - 1, 1, w // 2 + 1, h - 1, DARK)
    for y in range(4, h - 4):
        half = (y - 4) * (w // 2 - 3) // max(1, h - 8)
        fill_rect(img, w // 2 - 3 - half, y, w // 2 - 2, y + 1, DARK)
    frame_rect(img, w // 2 + 2, 4, w - 1, h - 4, DARK, 1)
    return img


def switch(w, h, on):
    img = blank(w, h)
    fill_rect(img, h // 2, 0, w - h // 2, h, TEAL if on else GREY)
    disc(img, h // 2, h // 2, h // 2, TEAL if on else GREY)
    disc(img, w - h // 2 - 1, h // 2, h // 2, TEAL if on else GREY)
    knob = w - h // 2 - 1 if on else h // 2
    disc(img, knob, h // 2, h // 2 - 2, WHITE)
    return img


PICTURES = {
    "cut.png": done_mark(80, 81),
    "mirror.png": mirror(18, 18),
    "switch.png": switch(36, 20, True),
    "switch_close.png": switch(36, 20, False),
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, img in PICTURES.items():
        save_png(img, os.path.join(here, "Make_icon", name))
    with open(os.path.join(here, "matercard.qrc"), "w") as f:
        f.write('<RCC>\n    <qresource prefix="/images">\n')
        for name in sorted(PICTURES):
            f.write("        <file>Make_icon/%s</file>\n" % name)
        f.write("    </qresource>\n</RCC>\n")
