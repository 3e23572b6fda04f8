#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the font panel. Not part of the
# build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, disc, fill_rect, frame_rect, save_png  # noqa: E402

INK = (23, 23, 23, 255)
GREY = (200, 200, 204, 255)
LIGHT = (238, 240, 242, 255)


def arrow(up):
    img = blank(7, 4)
    for i in range(4):
        y = 3 - i if up else i
        fill_rect(img, i, y, 7 - i, y + 1, INK)
    return img


def close(colour):
    img = blank(22, 22)
    for i in range(12):
        fill_rect(img, 5 + i, 5 + i, 7 + i, 7 + i, colour)
        fill_rect(img, 15 - i, 5 + i, 17 - i, 7 + i, colour)
    return img


def funnel():
    img = blank(14, 14)
    for i in range(6):
        fill_rect(img, 1 + i, 2 + i, 13 - i, 3 + i, INK)
    fill_rect(img, 6, 8, 8, 13, INK)
    return img


def dots():
    img = blank(16, 16)
    for x in (3, 8, 13):
        disc(img, x, 8, 1.6, INK)
    return img


def picture(w, h):
    img = blank(w, h)
    fill_rect(img, 0, 0, w, h, LIGHT)
    frame_rect(img, 0, 0, w, h, GREY)
    disc(img, w // 3, h // 3, min(w, h) // 8, GREY)
    return img


PICTURES = {
    "font/arrow_up.png": lambda: arrow(True),
    "font/arrow_down.png": lambda: arrow(False),
    "font/font_filter.png": funnel,
    "font/font_style_more.png": dots,
    "font/font_pic_empty.png": lambda: picture(120, 40),
    "font/empty.png": lambda: picture(150, 116),
    "font/font_loading_bk.png": lambda: picture(460, 300),
    "common/close_normal.png": lambda: close(INK),
    "common/close_hover.png": lambda: close((90, 90, 96, 255)),
    "common/close_pressed.png": lambda: close((0, 0, 0, 255)),
    "common/close_disabled.png": lambda: close(GREY),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, make in PICTURES.items():
        path = os.path.join(here, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        save_png(make(), path)
    with open(os.path.join(here, "fontpanel.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/images">\n')
        for n in sorted(PICTURES):
            f.write("    <file>%s</file>\n" % n)
        f.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
