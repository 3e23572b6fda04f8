#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the calibration wizard (PNG and
# animated GIF) with the standard library only. Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, disc, fill_rect, frame_rect, save_gif, save_png  # noqa: E402

INK = (61, 61, 61, 255)
GREY = (190, 194, 194, 255)
ACCENT = (35, 208, 216, 255)
WHITE = (255, 255, 255, 255)
GREEN = (40, 170, 90, 255)


def card(w, h, marks):
    img = blank(w, h)
    fill_rect(img, 0, 0, w, h, (247, 247, 247, 255))
    frame_rect(img, 0, 0, w, h, GREY, 2)
    for x0, y0, x1, y1, colour in marks:
        fill_rect(img, x0, y0, x1, y1, colour)
    return img


def sheet(w, h, lines):
    marks = [(10, 10, 20, 20, INK), (w - 20, 10, w - 10, 20, INK), (10, h - 20, 20, h - 10, INK),
             (w - 20, h - 20, w - 10, h - 10, INK)]
    for i in range(lines):
        y = 40 + i * (h - 80) // max(1, lines)
        marks.append((w // 4, y, w - w // 4, y + 2, GREY))
    img = card(w, h, marks)
    return img


def icon(size, draw):
    img = blank(size, size)
    draw(img, size)
    return img


def cross(img, s):
    for i in range(8, s - 8):
        fill_rect(img, i, i, i + 2, i + 2, INK)
        fill_rect(img, s - i - 2, i, s - i, i + 2, INK)


def back(img, s):
    for i in range(6):
        fill_rect(img, 9 + i, s // 2 - i, 11 + i, s // 2 - i + 2, INK)
        fill_rect(img, 9 + i, s // 2 + i - 1, 11 + i, s // 2 + i + 1, INK)


def check(fill):
    def draw(img, s):
        disc(img, s // 2, s // 2, s // 2 - 1, GREY)
        disc(img, s // 2, s // 2, s // 2 - 3, WHITE)
        if fill:
            disc(img, s // 2, s // 2, s // 2 - 5, INK)
    return draw


def key(img, s):
    disc(img, s // 2, s // 2, s // 2 - 4, INK)
    disc(img, s // 2, s // 2, s // 4, ACCENT)


def look(img, s):
    # a white magnifier
    c = s * 2 // 5
    disc(img, c, c, s // 3, WHITE)
    disc(img, c, c, s // 3 - 2, (0, 0, 0, 0))
    for i in range(s // 4):
        fill_rect(img, c + s // 5 + i, c + s // 5 + i, c + s // 5 + i + 3, c + s // 5 + i + 3, WHITE)


def spinner(size, steps):
    frames = []
    offsets = [(0, -1), (0.7, -0.7), (1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7)]
    for step in range(steps):
        img = [[0] * size for _ in range(size)]
        for i, (dx, dy) in enumerate(offsets):
            cx = size // 2 + int(size // 3 * dx)
            cy = size // 2 + int(size // 3 * dy)
            r = max(1, size // 12)
            for y in range(max(0, cy - r), min(size, cy + r + 1)):
                for x in range(max(0, cx - r), min(size, cx + r + 1)):
                    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                        img[y][x] = 1 if i == step else 2
        frames.append(img)
    return frames


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    mc = os.path.join(here, "machineCalibration")
    save_png(icon(28, back), os.path.join(mc, "back.png"))
    save_png(icon(28, cross), os.path.join(mc, "close.png"))
    save_png(icon(20, check(False)), os.path.join(mc, "check.png"))
    save_png(icon(20, check(True)), os.path.join(mc, "checked.png"))
    save_png(icon(178, key), os.path.join(mc, "startKey.png"))
    save_png(icon(48, key), os.path.join(mc, "startKey1.png"))
    for name, colour in (("KB", INK), ("KB_blade", ACCENT), ("pen", (230, 140, 40, 255))):
        save_png(card(178, 178, [(84, 20, 94, 140, colour), (80, 140, 98, 158, colour)]), os.path.join(mc, name + ".png"))
    for name, colour in (("KBPlateGuide", INK), ("KBPlateGuide_T7", ACCENT), ("PCPlateGuide", (230, 140, 40, 255))):
        save_png(card(178, 178, [(20, 60, 158, 118, colour), (30, 70, 148, 108, WHITE)]), os.path.join(mc, name + ".png"))
    save_png(card(178, 178, [(60, 60, 118, 118, INK), (74, 74, 104, 104, ACCENT)]), os.path.join(mc, "paperKey.png"))
    save_png(sheet(178, 178, 7), os.path.join(mc, "calibraView.png"))
    save_png(sheet(178, 178, 16), os.path.join(mc, "T7_calibraView.png"))
    save_png(sheet(178, 178, 0), os.path.join(mc, "paper.png"))
    save_png(sheet(170, 225, 7), os.path.join(mc, "calibraView1.png"))
    save_png(sheet(198, 225, 16), os.path.join(mc, "tobeprint.png"))
    save_png(sheet(198, 225, 16), os.path.join(mc, "T7_calibrapreview.png"))
    save_png(sheet(170, 225, 16), os.path.join(mc, "cutResult_T7.png"))
    save_png(card(170, 225, [(45, 70, 125, 150, INK), (47, 72, 123, 148, WHITE)]), os.path.join(mc, "cutResult2_T7.png"))
    save_png(sheet(240, 282, 7), os.path.join(mc, "cutResult_zh.png"))
    end = blank(264, 220)
    disc(end, 132, 110, 80, GREEN)
    for i in range(30):
        fill_rect(end, 92 + i, 110 + i // 2, 98 + i, 116 + i // 2, WHITE)
    for i in range(50):
        fill_rect(end, 122 + i, 125 - i, 128 + i, 131 - i, WHITE)
    save_png(end, os.path.join(mc, "end.png"))
    bg = blank(32, 32)
    fill_rect(bg, 0, 0, 32, 32, WHITE)
    save_png(bg, os.path.join(mc, "bg.png"))
    save_png(card(164, 99, [(62, 30, 102, 70, GREY)]), os.path.join(here, "calication", "placehold.png"))
    save_png(icon(24, look), os.path.join(here, "calication", "look.png"))
    palette = [(255, 255, 255), (35, 208, 216), (210, 210, 210)]
    save_gif(spinner(60, 8), palette, os.path.join(here, "calication", "loadinggif.gif"), delay=10)


if __name__ == "__main__":
    main()
