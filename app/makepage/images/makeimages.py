#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the make page (copies buttons,
# zoom buttons, the hidden-elements and all-plates icons). Not part of the
# build:
#   python3 makeimages.py   (run in this folder)
# The wrong-blade animation machineCalibration/bladeSetError.gif (two frames,
# a blade moving beside a flashing mark) is made with ImageMagick:
#   convert -size 120x120 xc:white -fill '#3c3c3c' -draw "polygon 20,90 60,30 70,38 30,98" \
#     -fill '#d04040' -draw "circle 88,80 88,64" \( -size 120x120 xc:white -fill '#3c3c3c' \
#     -draw "polygon 30,95 70,35 80,43 40,103" -fill '#ffffff' -draw "circle 88,80 88,64" \) \
#     -set delay 50 -loop 0 machineCalibration/bladeSetError.gif
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, disc, fill_rect, frame_rect, save_png  # noqa: E402

DARK = (60, 60, 60, 255)
WHITE = (255, 255, 255, 255)
HOVER = (44, 210, 219, 255)
PRESSED = (20, 150, 160, 255)
GREY = (170, 170, 170, 255)


def sign(w, h, colour, plus, ring=None):
    img = blank(w, h)
    if ring:
        disc(img, w // 2, h // 2, w // 2 - 1, ring)
    t = max(2, w // 10)
    fill_rect(img, w // 5, h // 2 - t // 2, w - w // 5, h // 2 - t // 2 + t, colour)
    if plus:
        fill_rect(img, w // 2 - t // 2, h // 5, w // 2 - t // 2 + t, h - h // 5, colour)
    return img


def eye(w, h, colour):
    img = blank(w, h)
    frame_rect(img, 2, h // 4, w - 2, h - h // 4, colour, 2)
    disc(img, w // 2, h // 2, 3, colour)
    fill_rect(img, 2, h - 4, w - 2, h - 2, colour)
    return img


def grid(w, h, colour):
    img = blank(w, h)
    cw, ch = (w - 6) // 2, (h - 6) // 2
    for col in range(2):
        for row in range(2):
            x, y = 2 + col * (cw + 2), 2 + row * (ch + 2)
            frame_rect(img, x, y, x + cw, y + ch, colour, 2)
    return img


PICTURES = {
    "Make_icon/sub_count.png": sign(24, 24, DARK, False, (235, 235, 235, 255)),
    "Make_icon/add_count.png": sign(24, 24, DARK, True, (235, 235, 235, 255)),
    "Make_icon/hideOpt.png": eye(20, 20, WHITE),
    "Make_icon/zoom_in.png": sign(20, 20, WHITE, True),
    "Make_icon/zoom_in_hover.png": sign(20, 20, HOVER, True),
    "Make_icon/zoom_in_pressed.png": sign(20, 20, PRESSED, True),
    "Make_icon/zoom_in_disabled.png": sign(20, 20, GREY, True),
    "Make_icon/zoom_out.png": sign(20, 20, WHITE, False),
    "Make_icon/zoom_out_hover.png": sign(20, 20, HOVER, False),
    "Make_icon/zoom_out_pressed.png": sign(20, 20, PRESSED, False),
    "Make_icon/zoom_out_disabled.png": sign(20, 20, GREY, False),
    "upload_page/distribute.png": grid(30, 40, DARK),
}

if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, img in PICTURES.items():
        save_png(img, os.path.join(here, name))
    with open(os.path.join(here, "makepage.qrc"), "w") as f:
        f.write('<RCC>\n    <qresource prefix="/images">\n')
        # the animation made with ImageMagick (above) is listed as it is
        for name in sorted(list(PICTURES) + ["machineCalibration/bladeSetError.gif"]):
            f.write("        <file>%s</file>\n" % name)
        f.write("    </qresource>\n</RCC>\n")
