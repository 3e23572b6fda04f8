#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the layer panel (PNG) and the
# animations of its tooltips (GIF). Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, disc, fill_rect, frame_rect, save_gif, save_png  # noqa: E402

INK = (70, 72, 78, 255)
GREY = (190, 192, 196, 255)
WARN = (230, 140, 20, 255)


def boxes(rects):
    return lambda img, c: [frame_rect(img, *r, c) for r in rects]


def bars(rects):
    return lambda img, c: [fill_rect(img, *r, c) for r in rects]


def eye(crossed):
    def mark(img, c):
        frame_rect(img, 2, 6, 18, 14, c)
        disc(img, 10, 10, 2, c)
        if crossed:
            for i in range(16):
                fill_rect(img, 2 + i, 2 + i, 4 + i, 3 + i, c)
    return mark


def cross(lo, hi):
    # Two diagonal strokes, two pixels thick, from (lo, lo) to (hi, hi).
    def mark(img, c):
        for i in range(hi - lo - 1):
            fill_rect(img, lo + i, lo + i, lo + i + 2, lo + i + 2, c)
            fill_rect(img, hi - i - 2, lo + i, hi - i, lo + i + 2, c)
    return mark


def arrow(right):
    def mark(img, c):
        for i in range(6):
            if right:
                fill_rect(img, 7 + i, 4 + i, 8 + i, 16 - i, c)
            else:
                fill_rect(img, 4 + i, 7 + i, 16 - i, 8 + i, c)
    return mark


# name: (mark, has a disabled variant)
PICTURES = {
    "delete": (bars([(4, 4, 16, 6), (6, 7, 14, 17)]), True),
    "group": (boxes([(2, 2, 12, 12), (8, 8, 18, 18)]), True),
    "ungroup": (boxes([(1, 1, 9, 9), (11, 11, 19, 19)]), False),
    "copy": (boxes([(3, 3, 13, 13), (7, 7, 17, 17)]), True),
    "undo": (bars([(4, 8, 16, 10), (4, 4, 6, 12)]), True),
    "redo": (bars([(4, 8, 16, 10), (14, 4, 16, 12)]), True),
    "slice": (bars([(9, 2, 11, 18), (3, 9, 17, 11)]), True),
    "merge": (lambda img, c: (disc(img, 7, 10, 5, c), disc(img, 13, 10, 5, c)), True),
    "attach": (bars([(3, 9, 17, 11), (3, 4, 5, 16), (15, 4, 17, 16)]), True),
    "unattach": (bars([(3, 4, 5, 16), (15, 4, 17, 16)]), False),
    "flat": (bars([(2, 12, 18, 16)]), True),
    "unflat": (bars([(2, 4, 18, 8), (2, 12, 18, 16)]), False),
    "display": (eye(False), False),
    "undisplay": (eye(True), False),
    "open": (arrow(False), False),
    "right": (arrow(True), False),
    "drag": (bars([(4, 5, 16, 7), (4, 9, 16, 11), (4, 13, 16, 15)]), False),
    "close10x10": (cross(6, 14), False),
    # The merge menu's rows.
    "weld": (lambda img, c: (disc(img, 7, 10, 5, c), disc(img, 13, 10, 5, c), fill_rect(img, 7, 8, 13, 12, c)),
             False),
    "unify": (lambda img, c: (disc(img, 7, 10, 5, c), disc(img, 13, 10, 5, c)), False),
    "sub": (lambda img, c: (disc(img, 7, 10, 5, c), fill_rect(img, 10, 3, 18, 17, (0, 0, 0, 0))), False),
    "intersect": (lambda img, c: fill_rect(img, 8, 6, 12, 14, c), False),
    "difference": (boxes([(2, 5, 12, 15), (8, 5, 18, 15)]), False),
    "merge_merge": (boxes([(3, 3, 17, 17)]), False),
    # The warning card's close button.
    "close": (cross(4, 16), False),
}

# The kind picture of a distortion row.
DISTORT_SVG = (
    '<svg xmlns="http://www.w3.org/2000/svg" width="28" height="28" viewBox="0 0 28 28">'
    '<path d="M4 8 Q14 2 24 8 L24 20 Q14 26 4 20 Z" fill="none" stroke="#46484e" stroke-width="2"/>'
    '</svg>\n'
)


# Tooltip animations: 96 x 64 frames in palette indices (0 white, 1 grey,
# 2 blue), six steps of a few shapes each.
PALETTE = [(255, 255, 255), (150, 156, 166), (0, 120, 214)]


def frame():
    return [[0] * 96 for _ in range(64)]


def square(f, x0, y0, x1, y1, v):
    for y in range(max(0, y0), min(64, y1)):
        for x in range(max(0, x0), min(96, x1)):
            f[y][x] = v


def sliding_together(step):
    # Two squares meeting in the middle (the merge operations).
    f = frame()
    off = step * 4
    square(f, 8 + off, 16, 40 + off, 48, 1)
    square(f, 56 - off, 16, 88 - off, 48, 2)
    return f


def slicing(step):
    # A bar sweeping down a square, the part above cut off.
    f = frame()
    square(f, 24, 8, 72, 56, 1)
    y = 8 + step * 8
    square(f, 24, 8, 72, y, 2)
    square(f, 16, y, 80, y + 2, 2)
    return f


def attaching(step):
    # A small square moving onto a large one.
    f = frame()
    square(f, 40, 12, 88, 52, 1)
    x = 4 + step * 8
    square(f, x, 24, x + 16, 40, 2)
    return f


def flattening(step):
    # Three stacked layers pressed into one.
    f = frame()
    gap = (5 - step) * 4
    for i, v in enumerate((1, 2, 1)):
        y = 28 + (i - 1) * gap
        square(f, 16, y, 80, y + 8, v)
    return f


ANIMATIONS = {
    "layer_merge": sliding_together,
    "layer_slice": slicing,
    "layer_attach": attaching,
    "layer_flat": flattening,
    "layer_merge_weld": sliding_together,
    "layer_merge_unify": sliding_together,
    "layer_merge_sub": sliding_together,
    "layer_merge_intersect": sliding_together,
    "layer_merge_diffrenceSet": sliding_together,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, (mark, disabled) in PICTURES.items():
        img = blank(20, 20)
        mark(img, INK)
        save_png(img, os.path.join(here, "Layer_icon", name + ".png"))
        if disabled:
            img = blank(20, 20)
            mark(img, GREY)
            save_png(img, os.path.join(here, "Layer_icon", name + "_disable.png"))
    img = blank(16, 16)
    disc(img, 8, 8, 7, WARN)
    fill_rect(img, 7, 3, 9, 10, (255, 255, 255, 255))
    fill_rect(img, 7, 11, 9, 13, (255, 255, 255, 255))
    save_png(img, os.path.join(here, "Layer_icon", "warn.png"))
    with open(os.path.join(here, "Layer_icon", "distort.svg"), "w") as out:
        out.write(DISTORT_SVG)
    for name, draw in ANIMATIONS.items():
        save_gif([draw(step) for step in range(6)], PALETTE, os.path.join(here, "Layer_icon", name + ".gif"))


if __name__ == "__main__":
    main()
