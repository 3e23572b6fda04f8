#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the upload image editor (tool
# tiles, slider handle, zoom buttons, crop cursors) with the standard library
# only. Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from placeholderpng import blank, fill_rect, frame_rect, save_png  # noqa: E402

TEAL = (0x30, 0xCC, 0xD8, 255)
GREY = (0x6C, 0x70, 0x70, 255)
LIGHT = (0xB2, 0xB2, 0xB2, 255)
DARK = (0x17, 0x17, 0x17, 255)
WHITE = (255, 255, 255, 255)


def disc(img, cx, cy, r, rgba):
    for y in range(len(img)):
        for x in range(len(img[0])):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                img[y][x] = rgba


def line(img, x0, y0, x1, y1, rgba, t=2):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1) * 2
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        fill_rect(img, int(x - t / 2), int(y - t / 2), int(x + t / 2) + 1, int(y + t / 2) + 1, rgba)


def ratio_tile(rw, rh):
    img = blank(24, 24)
    s = 20 / max(rw, rh)
    w, h = int(rw * s), int(rh * s)
    frame_rect(img, 12 - w // 2, 12 - h // 2, 12 - w // 2 + w, 12 - h // 2 + h, GREY)
    return img


def main():
    up = "upload_page"
    img = blank(20, 20)
    disc(img, 10, 10, 9, TEAL)
    disc(img, 10, 10, 6, WHITE)
    save_png(img, f"{up}/handle.png")

    img = blank(24, 24)
    line(img, 6, 4, 6, 20, GREY)
    line(img, 6, 4, 18, 14, GREY)
    save_png(img, f"{up}/chose.png")
    img = blank(16, 16)
    line(img, 1, 1, 1, 13, DARK)
    line(img, 1, 1, 11, 9, DARK)
    save_png(img, f"{up}/mouse_chose.png")

    img = blank(24, 24)
    line(img, 5, 17, 15, 7, GREY, 5)
    line(img, 4, 20, 20, 20, GREY)
    save_png(img, f"{up}/erase.png")
    img = blank(24, 24)
    disc(img, 12, 12, 8, GREY)
    disc(img, 12, 12, 6, (0, 0, 0, 0))
    line(img, 12, 4, 16, 8, GREY)
    save_png(img, f"{up}/restore.png")

    img = blank(24, 24)
    line(img, 6, 2, 6, 18, GREY)
    line(img, 2, 18, 20, 18, GREY)
    line(img, 18, 6, 18, 22, GREY)
    line(img, 6, 6, 22, 6, GREY)
    save_png(img, f"{up}/freeCrop.png")
    for rw, rh in ((1, 1), (2, 3), (3, 2), (3, 4), (4, 3)):
        save_png(ratio_tile(rw, rh), f"{up}/crop{rw}x{rh}.png")

    img = blank(24, 24)
    line(img, 4, 12, 10, 18, TEAL, 3)
    line(img, 10, 18, 20, 6, TEAL, 3)
    save_png(img, f"{up}/OKCrop.png")
    img = blank(24, 24)
    line(img, 5, 5, 19, 19, DARK, 3)
    line(img, 19, 5, 5, 19, DARK, 3)
    save_png(img, f"{up}/close24x24.png")

    img = blank(20, 20)
    disc(img, 10, 10, 8, WHITE)
    disc(img, 10, 10, 4, (0, 0, 0, 255))
    save_png(img, f"{up}/viewOrig.png")

    for name, colour in (("", WHITE), ("_hover", (0xDE, 0xE0, 0xE0, 255)),
                         ("_active", TEAL), ("_unenable", (0xA0, 0xA3, 0xA3, 255))):
        img = blank(20, 20)
        line(img, 4, 10, 16, 10, colour)
        line(img, 10, 4, 10, 16, colour)
        save_png(img, f"{up}/in{name}.png")
        img = blank(20, 20)
        line(img, 4, 10, 16, 10, colour)
        save_png(img, f"{up}/out{name}.png")

    with open(f"{up}/auto.svg", "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
                '<path d="M12 2 L14 9 L21 12 L14 15 L12 22 L10 15 L3 12 L10 9 Z" fill="#6C7070"/></svg>\n')

    tb = "ToolBar_icon"
    img = blank(24, 24)
    line(img, 3, 12, 21, 12, DARK)
    line(img, 3, 12, 7, 8, DARK)
    line(img, 3, 12, 7, 16, DARK)
    line(img, 21, 12, 17, 8, DARK)
    line(img, 21, 12, 17, 16, DARK)
    save_png(img, f"{tb}/left_right.png")
    img = [list(row) for row in zip(*img)]
    save_png(img, f"{tb}/top_bottom.png")
    img = blank(24, 24)
    line(img, 4, 4, 20, 20, DARK)
    line(img, 4, 4, 10, 4, DARK)
    line(img, 4, 4, 4, 10, DARK)
    line(img, 20, 20, 14, 20, DARK)
    line(img, 20, 20, 20, 14, DARK)
    save_png(img, f"{tb}/right_bottom.png")
    img = [row[::-1] for row in img]
    save_png(img, f"{tb}/right_top.png")

    # The upload settings' radio marks: a grey ring, a teal ring with its dot.
    img = blank(20, 20)
    disc(img, 10, 10, 9, LIGHT)
    disc(img, 10, 10, 7.5, WHITE)
    save_png(img, f"{tb}/uploadunchecked.png")
    img = blank(20, 20)
    disc(img, 10, 10, 9, TEAL)
    disc(img, 10, 10, 7.5, WHITE)
    disc(img, 10, 10, 4.5, TEAL)
    save_png(img, f"{tb}/checkedbox2.png")


main()
