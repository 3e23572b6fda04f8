#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the mat view and the plate cards
# (family marks, grips, card-mat backgrounds). Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, fill_rect, frame_rect, save_png  # noqa: E402

WHITE = (255, 255, 255, 230)
GREY = (200, 200, 200, 255)
BLUE = (30, 110, 220, 255)


def arrow(w, h, colour=WHITE):
    img = blank(w, h)
    for y in range(h):
        half = int((w / 2) * y / max(1, h - 1))
        fill_rect(img, w // 2 - half, y, w // 2 + half + 1, y + 1, colour)
    return img


def bar(w, h, colour=WHITE):
    img = blank(w, h)
    fill_rect(img, 0, 0, w, h, colour)
    return img


def card(w, h, step):
    img = blank(w, h)
    fill_rect(img, 0, 0, w, h, GREY)
    frame_rect(img, 0, 0, w, h, BLUE, 3)
    for x in range(step, w, step):
        fill_rect(img, x, 0, x + 1, h, BLUE)
    return img


def glyph(w, h, colour, kind):
    img = blank(w, h)
    if kind == "rotate":
        frame_rect(img, 4, 4, w - 4, h - 4, colour, 2)
        fill_rect(img, w // 2, 0, w - 2, 8, colour)
    elif kind == "hide":
        fill_rect(img, 2, h // 2 - 3, w - 2, h // 2 + 3, colour)
        fill_rect(img, 3, 3, 6, h - 3, colour)
    else:
        fill_rect(img, w // 2 - 1, 2, w // 2 + 2, h - 2, colour)
        fill_rect(img, 2, h // 2 - 1, w - 2, h // 2 + 2, colour)
    return img


DARK = (60, 60, 60, 255)
CYAN = (44, 210, 219, 255)


def plus(w, h, colour):
    img = blank(w, h)
    frame_rect(img, 0, 0, w, h, colour, 2)
    fill_rect(img, w // 2 - 2, 8, w // 2 + 2, h - 8, colour)
    fill_rect(img, 8, h // 2 - 2, w - 8, h // 2 + 2, colour)
    return img


def tick(w, h):
    img = blank(w, h)
    for x in range(w):
        y = h // 2 + x if x < w // 3 else h // 2 + w // 3 - (x - w // 3)
        fill_rect(img, x, max(0, y - 2), x + 1, min(h, y + 2), CYAN)
    return img

def star(w, h, colour, filled):
    img = blank(w, h)
    cx, cy = w // 2, h // 2
    for y in range(h):
        half = (w // 2 - 4) - abs(y - cy)
        if half < 0:
            continue
        if filled:
            fill_rect(img, cx - half, y, cx + half + 1, y + 1, colour)
        else:
            fill_rect(img, cx - half, y, cx - half + 2, y + 1, colour)
            fill_rect(img, cx + half - 1, y, cx + half + 1, y + 1, colour)
    return img


def right_arrow(w, h, colour):
    img = blank(w, h)
    for x in range(w // 3, 2 * w // 3):
        half = (2 * w // 3 - x) * (h // 3) // max(1, w // 3)
        fill_rect(img, x, h // 2 - half, x + 1, h // 2 + half + 1, colour)
    return img


PICTURES = {
    "rotate.png": glyph(24, 24, DARK, "rotate"),
    "rotate_clicked.png": glyph(48, 48, BLUE, "rotate"),
    "hide.png": glyph(24, 24, DARK, "hide"),
    "hide_clicked.png": glyph(24, 24, BLUE, "hide"),
    "move.png": glyph(24, 24, DARK, "move"),
    "move_clicked.png": glyph(24, 24, BLUE, "move"),
    "top_T6.png": arrow(24, 12),
    "top.png": arrow(30, 22),
    "plate_icon.png": arrow(28, 14),
    "plate_icon_1.png": bar(6, 18),
    "JT_t7.png": arrow(25, 38),
    "ferrow_T7.png": bar(80, 20),
    "FeatherHold_top.png": bar(90, 12),
    "FeatherHold_bottom.png": bar(90, 12),
    "text.png": bar(170, 20),
    "CardPlate_inch1.png": card(120, 160, 18),
    "CardPlate_cm1.png": card(120, 160, 14),
    "CardPlate_inch2.png": card(140, 160, 18),
    "CardPlate_cm2.png": card(140, 160, 14),
    "CardPlate_inch_T7.png": card(130, 160, 18),
    "CardPlate_cm_T7.png": card(130, 160, 14),
    "new.png": plus(48, 48, DARK),
    "new_hover.png": plus(48, 48, CYAN),
    "select_item.png": tick(24, 24),
    "unstore.png": star(32, 32, GREY, False),
    "store.png": star(32, 32, BLUE, True),
    "store_unable.png": star(32, 32, GREY, True),
    "rightOpen.png": right_arrow(32, 32, BLUE),
    "rightOpen1_1.png": right_arrow(24, 24, BLUE),
    "sub.png": bar(24, 4, BLUE),
    "multi.png": glyph(24, 24, BLUE, "plus"),
    "add.png": plus(32, 32, WHITE),
    "gray.png": bar(8, 8, GREY),
    "search.png": glyph(44, 44, WHITE, "rotate"),
    "materOpen.png": arrow(30, 30, BLUE),
    "tool.png": card(180, 150, 30),
    "machine.png": card(180, 150, 45),
    "pen.png": bar(180, 150, BLUE),
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, img in PICTURES.items():
        save_png(img, os.path.join(here, "Make_icon", name))
    with open(os.path.join(here, "make.qrc"), "w") as f:
        f.write('<RCC>\n    <qresource prefix="/images">\n')
        for name in sorted(PICTURES):
            f.write("        <file>Make_icon/%s</file>\n" % name)
        f.write("    </qresource>\n</RCC>\n")
