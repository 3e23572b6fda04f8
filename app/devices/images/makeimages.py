#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the device connection views (PNG
# and animated GIF) with the standard library only. Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from placeholderpng import blank, disc, fill_rect, frame_rect, save_gif, save_png  # noqa: E402

INK = (61, 61, 61, 255)
GREY = (178, 178, 178, 255)
ACCENT = (35, 208, 216, 255)
GREEN = (40, 170, 90, 255)
LANGS = ["zh_CN", "en_US", "de", "es", "fr", "it", "ja", "ru"]


def machine(w, h, colour=INK):
    img = blank(w, h)
    frame_rect(img, w // 8, h // 4, w - w // 8, h - h // 4, colour, 3)
    fill_rect(img, w // 4, h // 2 - 2, w - w // 4, h // 2 + 2, colour)
    return img


# The program's name in a 5 x 7 pixel letter set, beside a blade mark.
LETTERS = {
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "o": ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    "w": ["00000", "00000", "10001", "10001", "10101", "10101", "01010"],
}


def word_logo():
    img = blank(102, 28)
    for i in range(10):
        fill_rect(img, 2 + i, 20 - i, 4 + i, 22 - i, ACCENT)
    x, scale = 20, 2
    for letter in "Ferrow":
        rows = LETTERS[letter]
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "1":
                    fill_rect(img, x + c * scale, 7 + r * scale, x + (c + 1) * scale, 7 + (r + 1) * scale, INK)
        x += 6 * scale + 1
    return img


def label_machine(w, h):
    # a label printer: a body with a strip of labels coming out of its slot
    img = blank(w, h)
    frame_rect(img, w // 5, h // 4, w - w // 5, h - h // 5, GREEN, 3)
    fill_rect(img, w // 3, h // 4 - 14, w - w // 3, h // 4, (255, 255, 255, 255))
    frame_rect(img, w // 3, h // 4 - 14, w - w // 3, h // 4 + 1, INK, 2)
    fill_rect(img, w // 3 + 6, h // 4 - 9, w - w // 3 - 6, h // 4 - 6, INK)
    return img


def spinner(size, steps, lit):
    frames = []
    for step in range(steps):
        img = [[0] * size for _ in range(size)]
        for i in range(steps):
            cx = size // 2 + int((size // 3) * [0, 0.7, 1, 0.7, 0, -0.7, -1, -0.7][i % 8])
            cy = size // 2 + int((size // 3) * [-1, -0.7, 0, 0.7, 1, 0.7, 0, -0.7][i % 8])
            r = max(1, size // 12)
            for y in range(size):
                for x in range(size):
                    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                        img[y][x] = lit if i == step else 2
        frames.append(img)
    return frames


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    cp = os.path.join(here, "connectpage")
    common = os.path.join(here, "common")
    save_png(machine(133, 90), os.path.join(cp, "device_icon.png"))
    # one colour per family, so the pictures tell the families apart
    for family, colour in ((6, ACCENT), (7, (230, 140, 40, 255)), (8, (120, 90, 200, 255))):
        save_png(machine(133, 90, colour), os.path.join(common, "T%d.png" % family))
    save_png(word_logo(), os.path.join(common, "LOGO.png"))
    save_png(label_machine(133, 90), os.path.join(common, "N8.png"))
    panel = blank(48, 48)
    fill_rect(panel, 0, 0, 48, 48, (255, 255, 255, 255))
    frame_rect(panel, 0, 0, 48, 48, (222, 224, 224, 255), 1)
    save_png(panel, os.path.join(common, "deviceSelection.png"))
    none = blank(16, 16)
    disc(none, 8, 8, 6, GREY)
    save_png(none, os.path.join(cp, "connect_none.png"))
    ok = blank(16, 16)
    disc(ok, 8, 8, 7, GREEN)
    save_png(ok, os.path.join(cp, "connect_success.png"))
    dot = blank(8, 8)
    disc(dot, 4, 4, 3, INK)
    save_png(dot, os.path.join(cp, "circle_black.png"))
    save_png(machine(50, 43, GREY), os.path.join(cp, "no_connected_device.png"))
    for name in ("device_power_on", "device_connection", "device_nearby", "device_match"):
        img = blank(16, 18)
        frame_rect(img, 2, 3, 14, 15, INK, 2)
        save_png(img, os.path.join(cp, name + ".png"))
    for lang in LANGS:
        for kind, size in (("win", (292, 177)), ("mac", (299, 187))):
            img = blank(*size)
            frame_rect(img, 0, 0, size[0], size[1], GREY, 2)
            fill_rect(img, 20, 20, 20 + 8 * (LANGS.index(lang) + 1), 30, ACCENT)
            save_png(img, os.path.join(cp, "open_bluetooth_%s_%s.png" % (kind, lang)))
    for state, colour in (("normal", INK), ("hover", ACCENT), ("pressed", (23, 23, 23, 255)), ("disabled", GREY)):
        img = blank(22, 22)
        for i in range(5, 17):
            fill_rect(img, i, i, i + 2, i + 2, colour)
            fill_rect(img, 21 - i - 2, i, 21 - i, i + 2, colour)
        save_png(img, os.path.join(common, "close_%s.png" % state))
    palette = [(255, 255, 255), (35, 208, 216), (210, 210, 210)]
    save_gif(spinner(92, 8, 1), palette, os.path.join(cp, "searching.gif"), delay=12)
    save_gif(spinner(36, 8, 1), palette, os.path.join(cp, "loading.gif"), delay=10)


if __name__ == "__main__":
    main()
