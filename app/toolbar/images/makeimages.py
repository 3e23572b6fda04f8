#!/usr/bin/env python3
# Draws the neutral placeholder pictures of the property toolbar (PNG, and
# SVG for the few the toolbar names as .svg). Not part of the build:
#   python3 makeimages.py   (run in this folder)
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "design", "images"))
from makeimages import blank, disc, fill_rect, frame_rect, save_png  # noqa: E402

INK = (70, 72, 78, 255)
ACCENT = (30, 110, 220, 255)


def icon(mark, size=20):
    img = blank(size, size)
    mark(img, size)
    return img


def bars(rows):
    def mark(img, s):
        for y, x0, x1 in rows:
            fill_rect(img, x0, y, x1, y + 2, INK)
    return mark


def boxes(rects, colour=INK):
    def mark(img, s):
        for x0, y0, x1, y1 in rects:
            frame_rect(img, x0, y0, x1, y1, colour)
    return mark


def arrow(direction):
    def mark(img, s):
        for i in range(6):
            if direction == "up":
                fill_rect(img, 10 - i, 4 + i, 10 + i, 5 + i, INK)
            elif direction == "down":
                fill_rect(img, 10 - i, 15 - i, 10 + i, 16 - i, INK)
            elif direction == "left":
                fill_rect(img, 5 + i, 10 - i, 6 + i, 10 + i, INK)
            else:
                fill_rect(img, 14 - i, 10 - i, 15 - i, 10 + i, INK)
    return mark


def letter(strokes):
    def mark(img, s):
        for x0, y0, x1, y1 in strokes:
            fill_rect(img, x0, y0, x1, y1, INK)
    return mark


PICTURES = {
    "ToolBar_icon/copy.png": boxes([(3, 3, 13, 13), (7, 7, 17, 17)]),
    "ToolBar_icon/paste.png": boxes([(4, 3, 16, 17), (7, 1, 13, 5)]),
    "ToolBar_icon/cut.png": lambda img, s: (disc(img, 6, 14, 3, INK), disc(img, 14, 14, 3, INK),
                                            fill_rect(img, 9, 2, 11, 12, INK)),
    "ToolBar_icon/delete.png": boxes([(5, 6, 15, 18), (3, 3, 17, 5)]),
    "ToolBar_icon/alignLeft.png": bars([(4, 3, 17), (9, 3, 12), (14, 3, 15)]),
    "ToolBar_icon/alignCenter.png": bars([(4, 3, 17), (9, 6, 14), (14, 4, 16)]),
    "ToolBar_icon/alignRight.png": bars([(4, 3, 17), (9, 8, 17), (14, 5, 17)]),
    "ToolBar_icon/fontSize.png": letter([(4, 4, 16, 6), (9, 4, 11, 17)]),
    "ToolBar_icon/fontSpacing.png": letter([(2, 4, 4, 16), (16, 4, 18, 16), (6, 9, 14, 11)]),
    "ToolBar_icon/fontStyle.png": letter([(6, 3, 8, 17), (8, 3, 14, 5), (8, 9, 13, 11), (8, 15, 14, 17)]),
    "ToolBar_icon/lineLeading.png": bars([(3, 3, 17), (9, 3, 17), (15, 3, 17)]),
    "ToolBar_icon/selectAll.png": boxes([(2, 2, 18, 18), (6, 6, 14, 14)], ACCENT),
    "ToolBar_icon/moveUp.png": arrow("up"),
    "ToolBar_icon/moveDown.png": arrow("down"),
    "ToolBar_icon/flip.png": lambda img, s: (arrow("left")(img, s), arrow("right")(img, s)),
    "ToolBar_icon/align.png": bars([(3, 3, 17), (8, 3, 11), (13, 3, 14)]),
    "ToolBar_icon/rotate.png": lambda img, s: (disc(img, 10, 10, 7, INK), disc(img, 10, 10, 5, (0, 0, 0, 0))),
    "ToolBar_icon/group.png": boxes([(2, 2, 10, 10), (10, 10, 18, 18)]),
    "ToolBar_icon/sizeW.png": letter([(2, 9, 18, 11), (2, 5, 4, 15), (16, 5, 18, 15)]),
    "ToolBar_icon/sizeH.png": letter([(9, 2, 11, 18), (5, 2, 15, 4), (5, 16, 15, 18)]),
    "ToolBar_icon/posX.png": letter([(4, 4, 7, 7), (7, 7, 10, 10), (10, 10, 13, 13), (13, 13, 16, 16),
                                     (13, 4, 16, 7), (4, 13, 7, 16)]),
    "ToolBar_icon/posY.png": letter([(4, 4, 7, 7), (7, 7, 10, 10), (13, 4, 16, 7), (10, 7, 13, 10),
                                     (9, 10, 11, 17)]),
    "ToolBar_icon/lock.png": lambda img, s: (boxes([(4, 9, 16, 18)])(img, s), boxes([(6, 2, 14, 10)])(img, s)),
    "ToolBar_icon/unlock.png": lambda img, s: (boxes([(4, 9, 16, 18)])(img, s), boxes([(10, 2, 18, 9)])(img, s)),
    "ToolBar_icon/offest.png": boxes([(2, 2, 18, 18), (6, 6, 14, 14)]),
    "ToolBar_icon/left.png": arrow("left"),
    "ToolBar_icon/right.png": arrow("right"),
    "ToolBar_icon/ft_common.png": bars([(9, 2, 18)]),
    "ToolBar_icon/ft_thick.png": lambda img, s: fill_rect(img, 2, 8, 18, 12, INK),
    "ToolBar_icon/left_circle.png": lambda img, s: (disc(img, 10, 10, 8, INK), disc(img, 10, 10, 6, (0, 0, 0, 0)),
                                                    fill_rect(img, 6, 9, 14, 11, INK)),
    "ToolBar_icon/right_circle.png": lambda img, s: (disc(img, 10, 10, 8, INK), disc(img, 10, 10, 6, (0, 0, 0, 0)),
                                                     fill_rect(img, 6, 9, 14, 11, INK), fill_rect(img, 9, 6, 11, 14, INK)),
    "ToolBar_icon/rounded.png": lambda img, s: disc(img, 10, 10, 7, INK),
    "ToolBar_icon/square.png": boxes([(3, 3, 17, 17)]),
    "ToolBar_icon/checkedbox.png": lambda img, s: (disc(img, 10, 10, 8, ACCENT), disc(img, 10, 10, 3, (255, 255, 255, 255))),
    "ToolBar_icon/uncheckedbox.png": lambda img, s: (disc(img, 10, 10, 8, INK), disc(img, 10, 10, 6, (255, 255, 255, 255))),
    "ToolBar_icon/weld_checked.png": lambda img, s: fill_rect(img, 3, 3, 17, 17, ACCENT),
    "ToolBar_icon/weld_unchecked.png": boxes([(3, 3, 17, 17)]),
    "settingpage/concave@2x.png": bars([(14, 3, 17), (12, 6, 14)]),
    "settingpage/concave_select@2x.png": lambda img, s: (fill_rect(img, 3, 14, 17, 16, ACCENT),
                                                         fill_rect(img, 6, 12, 14, 14, ACCENT)),
    "settingpage/bulge@2x.png": bars([(4, 3, 17), (6, 6, 14)]),
    "settingpage/bulge_seleced@2x .png": lambda img, s: (fill_rect(img, 3, 4, 17, 6, ACCENT),
                                                          fill_rect(img, 6, 6, 14, 8, ACCENT)),
    "settingpage/close_black_white.png": letter([(4, 4, 7, 7), (7, 7, 10, 10), (10, 10, 13, 13), (13, 13, 16, 16),
                                                 (13, 4, 16, 7), (4, 13, 7, 16)]),
    "elementDistortion/restore.png": lambda img, s: (disc(img, 10, 10, 7, (255, 71, 55, 255)),
                                                     disc(img, 10, 10, 5, (0, 0, 0, 0))),
    "elementDistortion/restore_hovered.png": lambda img, s: (disc(img, 10, 10, 7, (219, 49, 41, 255)),
                                                             disc(img, 10, 10, 5, (0, 0, 0, 0))),
    "elementDistortion/restore_graying.png": lambda img, s: (disc(img, 10, 10, 7, (180, 184, 196, 255)),
                                                             disc(img, 10, 10, 5, (0, 0, 0, 0))),
    "machineCalibration/select.png": lambda img, s: (fill_rect(img, 4, 10, 8, 14, ACCENT),
                                                     fill_rect(img, 8, 6, 16, 10, ACCENT)),
}

# The nine distortion kinds: a frame bent a little more each time.
for _n in range(1, 10):
    PICTURES["elementDistortion/%d@2x.png" % _n] = (
        lambda n: lambda img, s: (frame_rect(img, 3, 3 + n // 3, 17, 17 - n // 3, INK),
                                  fill_rect(img, 3 + n, 9, 5 + n, 11, ACCENT)))(_n)

SVGS = {
    "ToolBar_icon/Fine.svg": '<line x1="2" y1="10" x2="18" y2="10" stroke="#46484e" stroke-width="1"/>',
    "Layer_icon/distort.svg": '<path d="M3 6 Q10 0 17 6 L17 14 Q10 20 3 14 Z" fill="none" stroke="#46484e" stroke-width="2"/>',
    "settingpage/curvedText.svg": '<path d="M3 14 Q10 2 17 14" fill="none" stroke="#46484e" stroke-width="2"/>',
}


# Pictures of the offset panel and the scroll arrows have no disabled look.
PLAIN = ("left.png", "right.png", "left_circle.png", "right_circle.png", "rounded.png", "square.png",
         "checkedbox.png", "uncheckedbox.png", "weld_checked.png", "weld_unchecked.png")


def has_disabled_look(name):
    return name.startswith("ToolBar_icon/") and name[len("ToolBar_icon/"):] not in PLAIN


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for name, mark in PICTURES.items():
        path = os.path.join(here, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        save_png(icon(mark), path)
        if has_disabled_look(name):
            # The disabled look: the same mark, lighter.
            img = icon(mark)
            img = [[(180, 182, 186, a) if a else p for (r, g, b, a), p in zip(row, row)] for row in img]
            save_png(img, path.replace(".png", "_disable.png"))
    for name, body in SVGS.items():
        path = os.path.join(here, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">'
                    + body + "</svg>\n")
    names = sorted(list(PICTURES) + list(SVGS) +
                   [n.replace(".png", "_disable.png") for n in PICTURES if has_disabled_look(n)])
    with open(os.path.join(here, "toolbar.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/images">\n')
        for n in names:
            f.write("    <file>%s</file>\n" % n)
        f.write("</qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
