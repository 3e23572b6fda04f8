#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the make-page dialogs (PNG). Not
# part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, disc, fill_rect, frame_rect, save_png  # noqa: E402

INK = (70, 72, 78, 255)
LIGHT = (160, 164, 172, 255)
ACCENT = (48, 204, 216, 255)
WHITE = (240, 240, 240, 255)


def picture(size, draw):
    img = blank(size, size)
    draw(img, size)
    return img


def cross(colour):
    def draw(img, s):
        for i in range(4, s - 4):
            fill_rect(img, i, i, i + 2, i + 2, colour)
            fill_rect(img, s - i - 2, i, s - i, i + 2, colour)
    return draw


def question(colour):
    def draw(img, s):
        frame_rect(img, 2, 2, s - 2, s - 2, colour)
        fill_rect(img, s // 2 - 1, 6, s // 2 + 1, s - 9, colour)
        fill_rect(img, s // 2 - 1, s - 7, s // 2 + 1, s - 5, colour)
    return draw


def chevron(up):
    def draw(img, s):
        for i in range(5):
            y = (7 + i) if up else (12 - i)
            fill_rect(img, 5 + i, y, 7 + i, y + 2, INK)
            fill_rect(img, 13 - i, y, 15 - i, y + 2, INK)
    return draw


def tick(img, s):
    disc(img, s // 2, s // 2, s // 2 - 1, ACCENT)
    for i in range(4):
        fill_rect(img, 3 + i, 7 + i, 5 + i, 9 + i, WHITE)
    for i in range(5):
        fill_rect(img, 7 + i, 10 - i * 2, 9 + i, 12 - i * 2, WHITE)


def scene(marks):
    def draw(img, s):
        frame_rect(img, 10, 10, s - 10, s - 10, LIGHT, 3)
        for x0, y0, x1, y1 in marks:
            fill_rect(img, x0, y0, x1, y1, WHITE)
    return draw


PICTURES = {
    "common/close_normal.png": (28, cross(INK)),
    "common/close_hover.png": (28, cross(ACCENT)),
    "common/close_pressed.png": (28, cross(LIGHT)),
    "common/close_disabled.png": (28, cross(LIGHT)),
    "Make_icon/3d_print/connect_printer_tips_normal.png": (24, question(LIGHT)),
    "Make_icon/3d_print/connect_printer_tips_hover.png": (24, question(ACCENT)),
    "Make_icon/3d_print/combobox_open.png": (20, chevron(False)),
    "Make_icon/3d_print/combobox_close.png": (20, chevron(True)),
    "Make_icon/3d_print/connect_to_printer.png": (150, scene([(40, 60, 110, 100)])),
    "Make_icon/3d_print/connect_to_same_wifi.png": (150, scene([(50, 50, 100, 60), (60, 70, 90, 80)])),
    "Make_icon/3d_print/connect_by_usb.png": (150, scene([(65, 40, 85, 110)])),
    "connectpage/connect_success.png": (16, tick),
    "Make_icon/tool.png": (150, scene([(70, 30, 80, 120)])),
    "Make_icon/pen.png": (150, scene([(65, 30, 85, 110), (72, 110, 78, 125)])),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (size, draw) in PICTURES.items():
        path = os.path.join(here, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        save_png(picture(size, draw), path)


if __name__ == "__main__":
    main()
